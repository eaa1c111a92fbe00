#pragma once
// The edit of the scenario's story, "Story" (line breaks are carriage
// returns, as the scenario keeps them).

#include <memory>
#include <string>

#include "document_edit.h"

namespace roz {

class StoryEdit final : public DocumentEdit {
  public:
    explicit StoryEdit(std::string story) : story_(std::move(story)) {}

    std::string Name() const override { return "Story"; }
    DocumentChanges Changes() const override { return DocumentPart::Story; }
    bool Alters(const Scenario& scenario) const override { return scenario.Header.StoryText != story_; }
    void Apply(Scenario& scenario) override { scenario.Header.StoryText.swap(story_); }
    void Revert(Scenario& scenario) override { scenario.Header.StoryText.swap(story_); }
    std::size_t Bytes() const override { return sizeof(*this) + story_.capacity(); }

  private:
    std::string story_;
};

inline std::unique_ptr<StoryEdit> MakeStoryEdit(std::string story) {
    return std::make_unique<StoryEdit>(std::move(story));
}

}  // namespace roz
