// Every code the broker's streamer lists, with its meaning and what the
// client does about it.
#include "SchwabKit/StreamerResponseCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using SchwabKit::StreamerCodeMeaning;
using enum SchwabKit::StreamerCodeSeverity;

// One row of the table: a code and the complete meaning, text and severity together, that the
// lookup must return for it.
struct CodeCase {
    std::int64_t code;
    StreamerCodeMeaning expected;
};

TEST(StreamerResponseCodes, ReadEveryCodeTheStreamerLists) {
    // The last two rows are not in the streamer's list. Both 17, which falls in a gap between
    // listed codes, and the negative -1 get the fallback: the number is put into the text and the
    // severity is transient. Code 9 has the same wording but without a number.
    const std::vector<CodeCase> cases{
        {0, {"success", success}},
        {3, {"login denied", severed}},
        {9, {"unknown failure", transient}},
        {11, {"service not available", transient}},
        {12, {"too many connections", severed}},
        {19, {"symbol limit reached", refused}},
        {20, {"no connection found", transient}},
        {21, {"bad command format", refused}},
        {22, {"SUBS command failed", transient}},
        {23, {"UNSUBS command failed", transient}},
        {24, {"ADD command failed", transient}},
        {25, {"VIEW command failed", transient}},
        {26, {"SUBS command succeeded", success}},
        {27, {"UNSUBS command succeeded", success}},
        {28, {"ADD command succeeded", success}},
        {29, {"VIEW command succeeded", success}},
        {30, {"streaming stopped by Schwab", severed}},
        {17, {"unknown failure (code 17)", transient}},
        {-1, {"unknown failure (code -1)", transient}},
    };
    for (const auto& c : cases) {
        // Adds the code to any failure message, since all rows share one assertion.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SchwabKit::streamerResponseCode(c.code), c.expected);
    }
}

} // namespace
