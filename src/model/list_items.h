#pragma once
// ";"-separated lists, the shape of every line of the scenario file and of
// the dialogs' boxes of age-group labels.
//
// Items are numbered from 1; the text is read as if one ";" were appended, so
// "a;b" and "a;b;" both hold a and b (the second also an empty third item). A
// k of 1 or less selects the first item.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace roz {

// Outcome of reading one list item as a number.
enum class ItemStatus {
    Found,    // present and converted
    Missing,  // the list has no such item; the value is 0
    Invalid,  // present but not a number (an empty item too); the value is 0
};

// Item k of a list. Returns the found flag; item is empty when not found.
bool ListItem(std::string_view list, int k, std::string& item);
std::string ListItemText(std::string_view list, int k);  // convenience: empty when missing

// Whole numbers: the item converted with DecimalSeparator and rounded to the
// nearest whole number, halves to even. Out of range is Invalid.
ItemStatus ListItemInteger(std::string_view list, int k, int16_t& value);
ItemStatus ListItemLong(std::string_view list, int k, int32_t& value);
// Decimal numbers: any single non-digit character is accepted as the decimal
// separator (its first occurrence is taken for DecimalSeparator).
ItemStatus ListItemNumber(std::string_view list, int k, double& value);

// All items of a list at once (item k is element k−1), for long data lines:
// the same items as ListItem finds one by one.
std::vector<std::string_view> SplitList(std::string_view list);

// Items 1 … count of a list as texts, the empty text for items the list does
// not have (what ListItemText gives for each): the state names or age-group
// labels that a line holds for `count` states or age groups. One pass over
// the list; items after the count are never copied.
std::vector<std::string> ListItemsOf(std::string_view list, std::size_t count);

// The items joined with ";" between them (none after the last): the list
// that SplitList takes apart into the same items again.
std::string JoinList(const std::vector<std::string>& items);

}  // namespace roz
