/*
 * Cuts ";"-separated text into items and converts single items to numbers. ListItem walks from the
 * start of the list to one item, and the numeric readers build on it, so each such read copies the
 * whole list. SplitList and ListItemsOf make one pass instead, and JoinList goes the other way.
 */
#include "list_items.h"

#include <cmath>
#include <limits>

#include "number_symbols.h"
#include "number_text.h"
#include "numeric_helpers.h"

namespace roz {

namespace {

template <typename Int>
ItemStatus WholeItem(std::string_view list, int k, Int& value) {
    value = 0;
    std::string item;
    if (!ListItem(list, k, item))
        return ItemStatus::Missing;
    double number = 0;
    if (!ParseNumber(item, DecimalSeparator(), number))
        return ItemStatus::Invalid;
    const double rounded = RoundHalfEvenToDouble(number);
    // Rounding comes before the range test, and the test before the cast, since casting a double
    // that does not fit is undefined. For int16_t, 32767.4 becomes 32767 and is Found, while
    // 32767.5 rounds to 32768 and is Invalid.
    if (rounded < double(std::numeric_limits<Int>::min()) ||
        rounded > double(std::numeric_limits<Int>::max()))
        return ItemStatus::Invalid;
    value = static_cast<Int>(rounded);
    return ItemStatus::Found;
}

}  // namespace

bool ListItem(std::string_view list, int k, std::string& item) {
    item.clear();
    std::string extended(list);
    extended.push_back(';');
    std::size_t position = 0;
    bool valid = true;
    for (int counter = 1; counter < k && valid; ++counter) {
        const std::size_t next = extended.find(';', position);
        if (next == std::string::npos)
            valid = false;
        else
            position = next + 1;
    }
    // For "a;b" the extended text has 4 characters: k = 2 starts at 2 and gives b, k = 3 starts at
    // 4, past the end, and is not found.
    if (!valid || position >= extended.size())
        return false;
    item = extended.substr(position, extended.find(';', position) - position);
    return true;
}

std::string ListItemText(std::string_view list, int k) {
    std::string item;
    ListItem(list, k, item);
    return item;
}

ItemStatus ListItemInteger(std::string_view list, int k, int16_t& value) {
    return WholeItem(list, k, value);
}
ItemStatus ListItemLong(std::string_view list, int k, int32_t& value) {
    return WholeItem(list, k, value);
}

ItemStatus ListItemNumber(std::string_view list, int k, double& value) {
    value = 0;
    std::string item;
    if (!ListItem(list, k, item))
        return ItemStatus::Missing;
    return ParseNumberItem(item, value) ? ItemStatus::Found : ItemStatus::Invalid;
}

// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitList(std::string_view list) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t next = list.find(';', start);
        if (next == std::string_view::npos) {
            items.push_back(list.substr(start));
            return items;
        }
        items.push_back(list.substr(start, next - start));
        start = next + 1;
    }
}

std::vector<std::string> ListItemsOf(std::string_view list, std::size_t count) {
    std::vector<std::string> items(count);
    std::size_t start = 0;
    // start may equal the size: in "a;" the second item starts at 2 and is empty but present.
    // After the last item start is size + 1, which ends the loop.
    for (std::size_t k = 0; k < count && start <= list.size(); ++k) {
        const std::size_t next = list.find(';', start);
        const std::size_t end = next == std::string_view::npos ? list.size() : next;
        items[k] = std::string(list.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

std::string JoinList(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Tested by position, so an empty first item keeps its separator: "" and "b" give ";b".
        if (k > 0)
            list += ';';
        list += items[k];
    }
    return list;
}

}  // namespace roz
