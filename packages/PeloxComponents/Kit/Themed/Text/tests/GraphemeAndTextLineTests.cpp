// Length limits count user-perceived characters, and the text line's
// wrapping, line limit and cuts.
#include "PeloxComponents/Kit/Themed/Text/ThemedTextParts.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Kit;

// Limits count grapheme clusters, not UTF-16 code units, so a cut never falls between a letter and
// its accent or inside a joined emoji. A missing or negative limit keeps the whole text, while
// zero is a real limit and keeps nothing.
TEST(GraphemePrefix, KeepsWholeCharactersUpToTheLimit) {
    // Five code units but four characters. A limit of 3 therefore yields four code units, d, e,
    // the combining acute and f, and a limit of 4 returns the text whole.
    const QString accented = QStringLiteral("de\u0301fg");          // d, e + combining acute, f, g
    const QString flags = QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"); // two flags
    // Three surrogate pairs and two zero-width joiners make eight code units but one character.
    // The trailing x gives a limit of 1 something to drop.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467x");
    struct Case {
        const char* name;
        QString text;
        std::optional<int> limit;
        QString expected;
    };
    const Case cases[] = {
        {"no limit", QStringLiteral("abcdef"), std::nullopt, QStringLiteral("abcdef")},
        {"within", QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {"cut", QStringLiteral("abcdef"), 3, QStringLiteral("abc")},
        {"zero", QStringLiteral("abc"), 0, QString()},
        {"negative keeps all", QStringLiteral("abc"), -1, QStringLiteral("abc")},
        {"accent kept with its letter", accented, 3, QStringLiteral("de\u0301f")},
        {"accent at the edge", accented, 2, QStringLiteral("de\u0301")},
        {"a flag is one character", flags, 1, QStringLiteral("\U0001F1E9\U0001F1EA")},
        {"a family is one character", family, 1, QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467")},
        {"exactly at the limit", accented, 4, accented},
        {"empty", QString(), 3, QString()},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(graphemePrefix(sample.text, sample.limit), sample.expected);
    }
}

// The rows mix texts where code units and characters agree with texts where they differ. CR LF is
// the trap for a shortcut: both units are ASCII, yet they form one cluster, so "a\r\nb" counts 3
// and not 4.
TEST(ThemedCharacterCount, CountsClustersWithAndWithoutTheFastPath) {
    struct Case {
        const char* name;
        QString text;
        int count;
    };
    const Case cases[] = {
        {"ascii", QStringLiteral("abc def"), 7},
        {"latin-1", QStringLiteral("caf\u00e9"), 4},
        {"combining accent", QStringLiteral("cafe\u0301"), 4},
        {"CR LF is one", QStringLiteral("a\r\nb"), 3},
        {"LF alone", QStringLiteral("a\nb"), 3},
        {"flag", QStringLiteral("\U0001F1E9\U0001F1EAx"), 2},
        {"empty", QString(), 0},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(themedCharacterCount(sample.text), sample.count);
    }
}

TEST(ThemedTextLines, LineLimitCutsTheLastLineWithTheGivenMode) {
    const QFont font(QStringLiteral("Sans"), 12);
    const QString longText = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu");
    // The width is measured with the same font, so three words fit on a line whichever face the
    // system supplies for "Sans".
    const double width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("alpha beta gamma"));
    const QStringList unlimited = themedTextLines(longText, font, width, true, std::nullopt, Qt::ElideRight);
    // More than two lines are needed here, or the limit of two below would have nothing to cut.
    ASSERT_GT(unlimited.size(), 2);
    const QStringList two = themedTextLines(longText, font, width, true, 2, Qt::ElideRight);
    ASSERT_EQ(two.size(), 2);
    // Lines before the last keep their normal wrapping; the ellipsis (U+2026) goes into the last
    // allowed line.
    EXPECT_EQ(two[0], unlimited[0]);
    EXPECT_TRUE(two[1].endsWith(QChar(0x2026))) << two[1].toStdString();

    // The single line ends with "mu", the last word of the whole text, so the elision works on
    // everything left over and not just on the words that wrapped onto that line.
    const QStringList middle = themedTextLines(longText, font, width, true, 1, Qt::ElideMiddle);
    ASSERT_EQ(middle.size(), 1);
    EXPECT_TRUE(middle[0].startsWith(QStringLiteral("alpha")));
    EXPECT_TRUE(middle[0].endsWith(QStringLiteral("mu")));
    EXPECT_TRUE(middle[0].contains(QChar(0x2026)));

    const QStringList head = themedTextLines(longText, font, width, true, 1, Qt::ElideLeft);
    EXPECT_TRUE(head[0].startsWith(QChar(0x2026)));
    EXPECT_TRUE(head[0].endsWith(QStringLiteral("mu")));

    // A short text under a limit is left whole.
    EXPECT_EQ(themedTextLines(QStringLiteral("alpha"), font, width, true, 1, Qt::ElideRight),
              QStringList{QStringLiteral("alpha")});
}

} // namespace
