// Line splitting and the carry-over buffer that follows a growing log.
#include "AlgorithmStudioKit/TextLines.h"

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioKit;
using Lines = std::vector<std::string>;

TEST(TextLinesTests, EveryNewlineCharacterBreaksAndEmptyLinesAreDropped) {
    EXPECT_EQ(splitLines("a\r\nb\rc\nd\ve\ff\xC2\x85g\xE2\x80\xA8h\xE2\x80\xA9i\n\n"),
              (Lines{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    // Here the CR LF pair counts as two breaks and the empty piece between them is kept, unlike in
    // splitLines.
    EXPECT_EQ(splitAtEveryNewline("a\r\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(lastLines("1\n\n2\n3\n", 2), (Lines{"2", "3"}));
}

TEST(TextLinesTests, AssemblerJoinsLinesCharactersAndPairsSplitAcrossReads) {
    struct Case {
        const char* name;
        std::vector<std::string> reads;
        Lines expected;
    };
    // The reads cut the text at awkward places: between CR and LF, and inside a multi-byte
    // character. The literal "\xA8" "b\n" is in two parts because b is a hex digit and would
    // otherwise join the escape.
    const std::vector<Case> cases = {
        {"line split across reads", {"{\"kind\":", "\"log\"}\nnext"}, {"{\"kind\":\"log\"}", "next"}},
        {"CR LF pair split", {"one\r", "\ntwo\n"}, {"one", "two"}},
        {"UTF-8 character cut", {"caf\xC3", "\xA9\n"}, {"caf\xC3\xA9"}},
        {"line separator cut", {"a\xE2\x80", "\xA8" "b\n"}, {"a", "b"}},
        {"empty lines dropped", {"\n\n", "x\n\n"}, {"x"}},
        {"invalid byte replaced, line kept", {"bad\xFFline\n"}, {"bad\xEF\xBF\xBDline"}},
    };
    for (const auto& c : cases) {
        LogLineAssembler assembler;
        Lines lines;
        for (const auto& read : c.reads) {
            auto got = assembler.feed(read);
            lines.insert(lines.end(), got.begin(), got.end());
        }
        // Text after the last newline comes out only here, such as "next" in the first case.
        auto rest = assembler.finish();
        lines.insert(lines.end(), rest.begin(), rest.end());
        EXPECT_EQ(lines, c.expected) << c.name;
    }
}

TEST(TextLinesTests, AssemblerHoldsAnUnfinishedLineUntilItsNewlineOrTheEnd) {
    LogLineAssembler assembler;
    EXPECT_TRUE(assembler.feed("partial").empty());
    EXPECT_EQ(assembler.pendingBytes(), 7u);
    EXPECT_EQ(assembler.feed(" line\nnext"), Lines{"partial line"});
    EXPECT_EQ(assembler.finish(), Lines{"next"});
    // The first finish emptied the buffer, so a second one has nothing to repeat.
    EXPECT_TRUE(assembler.finish().empty());
}

TEST(TextLinesTests, Utf8ValidityAndTrimming) {
    EXPECT_TRUE(isValidUtf8("plain \xE2\x80\xA8 text"));
    EXPECT_FALSE(isValidUtf8("\xC3"));
    // These bytes would encode the surrogate U+D800, which UTF-8 does not allow.
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));
    EXPECT_EQ(trimmed(" \t\nx y\r\n"), "x y");
    // The blank-only form strips spaces and tabs but leaves the newline.
    EXPECT_EQ(trimmedBlanks(" \tx\n"), "x\n");
}

} // namespace

#include "AlgorithmStudioKit/LogFileFollower.h"
#include "TempFolder.h"

#include <fstream>

namespace {

TEST(TextLinesTests, FollowerReadsOnlyNewBytesAndWaitsForAFileThatIsNotThereYet) {
    AlgorithmStudioKitTest::TempFolder folder;
    AlgorithmStudioKit::LogFileFollower follower(folder.path() + "/stdout.log");
    EXPECT_TRUE(follower.poll().empty());
    EXPECT_EQ(follower.offset(), 0u);
    std::ofstream log(folder.path() + "/stdout.log", std::ios::binary);
    // Flushing makes the bytes visible to the follower, which reads the file separately. "sec" has
    // no newline yet and is held back.
    log << "first\nsec" << std::flush;
    EXPECT_EQ(follower.poll(), Lines{"first"});
    log << "ond\n" << std::flush;
    EXPECT_EQ(follower.poll(), Lines{"second"});
    // "first" and "second" with their newlines take 6 + 7 bytes.
    EXPECT_EQ(follower.offset(), 13u);
    log << "tail" << std::flush;
    // Passing true also releases the unfinished last line.
    EXPECT_EQ(follower.poll(true), Lines{"tail"});
}

} // namespace
