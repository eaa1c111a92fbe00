#include "story_encoding.h"

namespace roz {

std::string EncodeStory(std::string_view story) {
    std::string line;
    line.reserve(story.size());
    for (std::size_t i = 0; i < story.size(); ++i) {
        const char c = story[i];
        if (c == '\r') {
            line.push_back('#');
            if (i + 1 < story.size() && story[i + 1] == '\n')
                ++i;  // CR LF is one line break
        } else if (c == '\n') {
            // A bare line feed would end the line in the file and shift
            // every following line; it is a line break like CR.
            line.push_back('#');
        } else {
            line.push_back(c);
        }
    }
    return line;
}

std::string DecodeStory(std::string_view line) {
    std::string story(line);
    for (char& c : story)
        if (c == '#')
            c = '\r';
    return story;
}

}  // namespace roz
