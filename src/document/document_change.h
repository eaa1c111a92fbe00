#pragma once
// What a change of the scenario document touched: the one notice its
// listeners receive after every edit, undo, redo, replacement, save or
// change of the file name. A notice may name several parts at once (an undo
// of an import touches parameters and population together).

#include <cstdint>

#include "notice.h"

namespace roz {

enum class DocumentPart : std::uint8_t {
    Replaced = 1,      // a new or opened scenario (a new history)
    Parameters = 2,    // fertility, mortality, migration or transition arrays
    Population = 4,    // the starting population
    Presentation = 8,  // headers, age labels, state names, colours, legend columns, extent
    Story = 16,        // the story text
    FileState = 32,    // the file name, untitled or the saved/changed state
};

class DocumentChanges : public PartSet<DocumentPart, DocumentChanges> {
  public:
    using PartSet::PartSet;
    // The results of the projection were computed anew.
    constexpr bool Reprojected() const {
        return Has(DocumentPart::Replaced) || Has(DocumentPart::Parameters) || Has(DocumentPart::Population);
    }
};

constexpr DocumentChanges operator|(DocumentPart a, DocumentPart b) {
    return DocumentChanges(a) | DocumentChanges(b);
}

}  // namespace roz
