#include "story_encoding.h"

#include <gtest/gtest.h>

namespace roz {
namespace {

TEST(Story, CarriageReturnsTravelAsHashes) {
    EXPECT_EQ(EncodeStory("plain text"), "plain text");
    EXPECT_EQ(EncodeStory("one\rtwo"), "one#two");
    EXPECT_EQ(EncodeStory("one\r\ntwo\nthree"), "one#two#three");  // no line feed may reach the file line
    EXPECT_EQ(DecodeStory("#"), "\r");
    EXPECT_EQ(DecodeStory("a#b#"), "a\rb\r");
    EXPECT_EQ(DecodeStory(EncodeStory("x\ry")), "x\ry");
}

}  // namespace
}  // namespace roz
