/*
 * Translates line breaks between the stored story and the text box, and replaces a story only when
 * the translated text differs from it.
 */
#include "story_text.h"

namespace roz {

std::string StoryToEditorText(std::string_view story) {
    std::string text;
    text.reserve(story.size());
    for (std::size_t i = 0; i < story.size(); ++i) {
        if (story[i] == '\r') {
            // Skips the line feed of a pair, so "a\r\nb" becomes "a\nb" and not two breaks.
            if (i + 1 < story.size() && story[i + 1] == '\n')
                ++i;
            text.push_back('\n');
        } else {
            text.push_back(story[i]);
        }
    }
    return text;
}

std::string EditorTextToStory(std::string_view text) {
    std::string story;
    story.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A carriage return without a line feed falls through to the last branch and is kept as it
        // is.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            story.push_back('\r');
            ++i;
        } else if (text[i] == '\n') {
            story.push_back('\r');
        } else {
            story.push_back(text[i]);
        }
    }
    return story;
}

bool ApplyEditedStory(std::string& story, std::string_view editorText) {
    std::string edited = EditorTextToStory(editorText);
    if (edited == story)
        return false;
    story = std::move(edited);
    return true;
}

}  // namespace roz
