#pragma once
// The story of a scenario keeps its line breaks as single carriage returns;
// the story dialog edits it as ordinary lines.

#include <string>
#include <string_view>

namespace roz {

// Every carriage return (and a carriage return + line feed pair) becomes a
// line feed, the line break of the text box.
std::string StoryToEditorText(std::string_view story);

// Every carriage return + line feed pair, and every lone line feed, becomes a
// single carriage return.
std::string EditorTextToStory(std::string_view text);

// The story dialog's confirmation: the story takes the edited text only when
// it differs; returns whether it changed.
bool ApplyEditedStory(std::string& story, std::string_view editorText);

}  // namespace roz
