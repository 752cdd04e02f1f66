/*
 * Checks Base64 in both directions, and that decoding refuses missing or misplaced padding, line
 * breaks and foreign characters.
 */
#include "SettingsKit/Document/Base64Data.h"

#include <gtest/gtest.h>

namespace {

using SettingsKit::Base64Data;

TEST(Base64Data, EncodesWithPaddingAndDecodesOnlyTheStrictForm) {
    // The last entry gives its length of 3 because its first byte is zero, which would otherwise
    // end the text.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Data::encode(bytes), text);
        EXPECT_EQ(Base64Data::decode(text), bytes) << text;
    }
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v\n", "Zm=v", "Zg==Zg==", "Zm9*"}) {
        EXPECT_FALSE(Base64Data::decode(bad).has_value()) << bad;
    }
}

} // namespace
