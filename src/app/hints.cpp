/*
 * Turns a tool button's object name into its hint text. Buttons with one fixed meaning are looked
 * up in a table first; the view buttons then choose their text by the tag passed in for them, so
 * the caller has to supply the current tags. Names must match exactly, and an unknown name or a
 * tag without a text gives nothing.
 */
#include "hints.h"

#include <array>
#include <iterator>
#include <utility>

namespace roz {

std::optional<std::string> ToolButtonHint(std::string_view name, ViewKind button1Tag, ViewKind button2Tag,
                                          ViewKind button3Tag) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kFixed{{
        {"ButtonOpen", "Open ROZ scenario"},
        {"ButtonSave", "Save ROZ scenario"},
        {"ButtonGraph", "Edit graph"},
        {"ButtonPrint", "Print graph"},
        {"ButtonStep", "Step one period forward"},
        {"ButtonBack", "Step one period back"},
        {"ButtonShow", "Step through all periods"},
        {"ButtonStop", "Stop animation"},
    }};
    for (const auto& [button, hint] : kFixed)
        if (button == name)
            return std::string(hint);
    if (name == "ButtonE1") {
        if (button1Tag == ViewKind::Pyramid)
            return "View population pyramids";
        if (button1Tag == ViewKind::Totals)
            return "View total population graph";
        return std::nullopt;
    }
    if (name == "ButtonE2") {
        if (button2Tag == ViewKind::Totals)
            return "View total population graph";
        if (button2Tag == ViewKind::Results)
            return "View result tables";
        return std::nullopt;
    }
    if (name == "ButtonE3") {
        // It leads to the indicators, or back to the view they were entered from.
        static constexpr std::string_view kViews[] = {"View population pyramids",
                                                      "View total population graph", "View result tables",
                                                      "View indicators"};
        // The tag is used as an index, so the order of kViews must agree with the values of
        // ViewKind. A value past the end falls through to the empty result instead of reading
        // outside the array.
        if (std::size_t(button3Tag) < std::size(kViews))
            return std::string(kViews[std::size_t(button3Tag)]);
    }
    return std::nullopt;
}

}  // namespace roz
