// The redaction of a child's output on its way to the log: secrets whole or
// split over pieces, overlapping secrets, short secrets only as whole words,
// and what is held back until the end.
#include <gtest/gtest.h>

#include "ResearchProcess/LogRedactor.h"

// Readable bytes in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}
QT_END_NAMESPACE

namespace ResearchProcess {
namespace {

// Feeds the pieces in order and returns everything written, with the bytes
// written before the end (so what was held back shows).
std::pair<QByteArray, QByteArray> run(const std::vector<QByteArray>& secrets, const std::vector<QByteArray>& pieces) {
    LogRedactor redactor(secrets);
    QByteArray beforeTheEnd;
    for (const auto& piece : pieces) beforeTheEnd += redactor.take(piece);
    return {beforeTheEnd + redactor.finish(), beforeTheEnd};
}

TEST(LogRedactorTests, ReplacesSecretsWhetherTheyComeWholeOrInPieces) {
    struct Case {
        const char* name;
        std::vector<QByteArray> secrets;
        std::vector<QByteArray> pieces;
        QByteArray written;
    };
    const Case cases[] = {
        {"no secrets", {}, {"token rt-1\n"}, "token rt-1\n"},
        {"whole", {"rt-42"}, {"token rt-42 ok\n"}, "token [redacted] ok\n"},
        {"twice on a line", {"rt-42"}, {"rt-42/rt-42\n"}, "[redacted]/[redacted]\n"},
        {"split in two", {"rt-42-secret"}, {"a rt-4", "2-secret b\n"}, "a [redacted] b\n"},
        {"one byte a piece", {"abcdef"}, {"x", "a", "b", "c", "d", "e", "f", "y\n"}, "x[redacted]y\n"},
        {"a start that is not the secret", {"abcdef"}, {"abc", "xyz\n"}, "abcxyz\n"},
        {"the longer of two that start alike", {"key", "key-long"}, {"key-lo", "ng key\n"}, "[redacted] [redacted]\n"},
        {"a repeated start", {"aabbcc"}, {"aaa", "abbcc\n"}, "aa[redacted]\n"},
        {"empty secrets are dropped", {"", "s3"}, {"s3 x\n"}, "[redacted] x\n"},
        {"unfinished at the end", {"rt-42"}, {"rt-4"}, "rt-4"},
        {"several secrets", {"alpha-1", "beta-2"}, {"beta-2 alpha-1\n"}, "[redacted] [redacted]\n"},
        {"a short secret as a word", {"1234"}, {"pin 1234, again:1234\n"}, "pin [redacted], again:[redacted]\n"},
        {"a short secret inside a word or number", {"1234"}, {"12345 x1234 1234_\n"}, "12345 x1234 1234_\n"},
        {"a short secret decided by the next piece", {"pw1"}, {"a pw", "1", " b\n"}, "a [redacted] b\n"},
        {"a short secret that goes on in the next piece", {"pw1"}, {"a pw1", "2\n"}, "a pw12\n"},
        {"a short secret at the very end", {"pw1"}, {"a pw1"}, "a [redacted]"},
        {"split inside a character", {"\xc3\xa9t\xc3\xa9"}, {"\xc3", "\xa9t\xc3\xa9\n"}, "[redacted]\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.secrets, c.pieces).first, c.written) << c.name;
    }
}

TEST(LogRedactorTests, HoldsBackOnlyWhatCouldStillBecomeASecret) {
    // A line that ends is written whole at once: no secret starts with a line break.
    EXPECT_EQ(run({"rt-42"}, {"token rt-42\n", "next rt-"}).second, "token [redacted]\nnext ");
    EXPECT_EQ(run({"rt-42"}, {"plain text\n"}).second, "plain text\n");
    // Without secrets nothing waits.
    EXPECT_EQ(run({}, {"partial"}).second, "partial");
}

} // namespace
} // namespace ResearchProcess
