#include "hints.h"

#include <array>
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
        switch (button3Tag) {
            case ViewKind::Pyramid:
                return "View population pyramids";
            case ViewKind::Totals:
                return "View total population graph";
            case ViewKind::Results:
                return "View result tables";
            case ViewKind::Indicators:
                return "View indicators";
        }
    }
    return std::nullopt;
}

}  // namespace roz
