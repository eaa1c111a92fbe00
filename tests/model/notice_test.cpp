// The notice kit: the parts a notice names, and its listeners told once per
// notice in the order they subscribed, a subscription ending by its number.

#include "notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roz {
namespace {

enum class Part : std::uint8_t { A = 1, B = 2, C = 4 };
class Parts : public PartSet<Part, Parts> {
  public:
    using PartSet::PartSet;
};

TEST(PartSet, NamesEveryPartItWasMadeOf) {
    const Parts none;
    const Parts ab = Parts(Part::A) | Parts(Part::B);
    EXPECT_TRUE(none.Empty());
    EXPECT_FALSE(ab.Empty());
    EXPECT_TRUE(ab.Has(Part::A));
    EXPECT_TRUE(ab.Has(Part::B));
    EXPECT_FALSE(ab.Has(Part::C));
    EXPECT_EQ(ab | Parts(Part::A), ab);
    EXPECT_NE(ab, Parts(Part::A));
}

TEST(Listeners, EachIsToldOnceInOrderUntilItUnsubscribes) {
    Listeners<Parts> listeners;
    std::vector<std::string> told;
    const int first =
        listeners.Subscribe([&](const Parts& p) { told.push_back(p.Has(Part::A) ? "1A" : "1"); });
    const int second = listeners.Subscribe([&](const Parts&) { told.push_back("2"); });
    EXPECT_NE(first, second);
    listeners.Notify(Part::A);
    EXPECT_EQ(told, (std::vector<std::string>{"1A", "2"}));
    listeners.Unsubscribe(first);
    listeners.Unsubscribe(first);  // twice: nothing more happens
    listeners.Notify(Part::B);
    EXPECT_EQ(told, (std::vector<std::string>{"1A", "2", "2"}));
    listeners.Unsubscribe(second);
    listeners.Notify(Part::C);
    EXPECT_EQ(told.size(), 3u);
}

}  // namespace
}  // namespace roz
