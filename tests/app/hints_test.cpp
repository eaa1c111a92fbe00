// The hint line's texts for the tool buttons.

#include "hints.h"

#include <gtest/gtest.h>

#include <utility>

namespace roz {
namespace {

// Checks which hint belongs to a tool button, looked up by the button's object name. Most buttons
// have one fixed text, while the view buttons take theirs from the view tags passed along with the
// name. A name or tag without a hint gives an empty result, which the caller can test like a bool.
TEST(ToolButtonHint, FixedButtons) {
    const std::pair<const char*, const char*> table[] = {
        {"ButtonOpen", "Open ROZ scenario"},
        {"ButtonSave", "Save ROZ scenario"},
        {"ButtonGraph", "Edit graph"},
        {"ButtonPrint", "Print graph"},
        {"ButtonStep", "Step one period forward"},
        {"ButtonBack", "Step one period back"},
        {"ButtonShow", "Step through all periods"},
        {"ButtonStop", "Stop animation"},
    };
    for (const auto& [button, hint] : table)
        EXPECT_EQ(ToolButtonHint(button, ViewKind::Totals, ViewKind::Results), hint) << button;
    EXPECT_FALSE(ToolButtonHint("EditFertility", ViewKind::Totals, ViewKind::Results));
}

TEST(ToolButtonHint, ViewButtonsNameTheViewOfTheirTag) {
    EXPECT_EQ(ToolButtonHint("ButtonE1", ViewKind::Pyramid, ViewKind::Results), "View population pyramids");
    EXPECT_EQ(ToolButtonHint("ButtonE1", ViewKind::Totals, ViewKind::Results), "View total population graph");
    // Each of the first two buttons knows two views: the first the pyramid and the totals, the
    // second the totals and the results. Any other tag tried here gives no hint.
    EXPECT_FALSE(ToolButtonHint("ButtonE1", ViewKind::Results, ViewKind::Results));
    EXPECT_EQ(ToolButtonHint("ButtonE2", ViewKind::Pyramid, ViewKind::Totals), "View total population graph");
    EXPECT_EQ(ToolButtonHint("ButtonE2", ViewKind::Pyramid, ViewKind::Results), "View result tables");
    EXPECT_FALSE(ToolButtonHint("ButtonE2", ViewKind::Pyramid, ViewKind::Pyramid));
    // The third button leads to the indicators, and from them back.
    EXPECT_EQ(ToolButtonHint("ButtonE3", ViewKind::Totals, ViewKind::Results), "View indicators");
    // The optional fourth argument is the view to go back to. Left out, as above, the button
    // offers the indicators.
    const std::pair<ViewKind, const char*> back[] = {{ViewKind::Pyramid, "View population pyramids"},
                                                     {ViewKind::Totals, "View total population graph"},
                                                     {ViewKind::Results, "View result tables"}};
    for (const auto& [tag, hint] : back)
        EXPECT_EQ(ToolButtonHint("ButtonE3", ViewKind::Totals, ViewKind::Results, tag), hint);
}

}  // namespace
}  // namespace roz
