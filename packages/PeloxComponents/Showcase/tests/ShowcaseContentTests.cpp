// The showcase's content: the standard copy, the identities of its lists and
// the rich texts the masthead and section headers build from it.
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Showcase;

// Runs the texts together without a separator and drops their styling, so a test can compare what
// a reader sees apart from how it is split.
QString joined(const QList<ShowcaseRun>& runs) {
    QString text;
    for (const ShowcaseRun& run : runs) {
        text += run.text;
    }
    return text;
}

TEST(ShowcaseContent, TheStandardContentNumbersItsEightSectionsAndFourPrinciples) {
    const Content content = Content::standard();
    // Listed in page order, because the numbers gathered from this list are compared in order with
    // 01 to 08. A section that was moved or numbered twice would fail there.
    const QList<SectionIntro> intros{content.principles, content.color,      content.typography, content.spacing,
                                     content.iconography, content.components, content.patterns,   content.voice};
    QStringList numbers;
    for (const SectionIntro& intro : intros) {
        numbers << intro.number;
        EXPECT_FALSE(intro.heading.isEmpty()) << intro.number.toStdString();
        EXPECT_FALSE(intro.body.isEmpty()) << intro.number.toStdString();
    }
    EXPECT_EQ(numbers, (QStringList{"01", "02", "03", "04", "05", "06", "07", "08"}));
    EXPECT_EQ(content.spacing.label, QStringLiteral("Scale & surface"));
    // Asserted and not merely expected, since the next check reads the card at index 3.
    ASSERT_EQ(content.principleCards.size(), 4);
    EXPECT_EQ(content.principleCards[3].title, QStringLiteral("Motion with purpose"));
    EXPECT_EQ(content.voiceLines.size(), 4);
    EXPECT_EQ(content.metadata.lines.size(), 4);
    // The trailing spaces belong to the texts.
    EXPECT_EQ(content.hero.prefix, QStringLiteral("Private conference "));
    EXPECT_EQ(content.typographyPullQuote.prefix, QStringLiteral("A private conference at the bench. "));
    EXPECT_TRUE(content.typographyPullQuote.suffix.isEmpty());
    EXPECT_EQ(content.footer.trailing, QStringLiteral("macOS 26 · SwiftUI · Liquid Glass · April 2026"));
    // Every read hands out an equal copy; changing one leaves the next alone.
    Content changed = Content::standard();
    // Only the local copy is touched. If the copies shared their state, the comparison on the next
    // line would see the changed prefix.
    changed.hero.prefix = QStringLiteral("Changed");
    EXPECT_EQ(Content::standard(), content);
}

// The identity of a voice line is its first text followed directly by its second, so Say and Dont
// give SayDont and swapping them gives another identity. A principle is identified by its number:
// the two below differ in title, A and B, and still have equal ids.
TEST(ShowcaseContent, VoiceLinesAreIdentifiedByBothTextsRunTogether) {
    const Content::VoiceLine line{QStringLiteral("Say"), QStringLiteral("Dont")};
    EXPECT_EQ(line.id(), QStringLiteral("SayDont"));
    EXPECT_EQ(line.id(), (Content::VoiceLine{QStringLiteral("Say"), QStringLiteral("Dont")}.id()));
    EXPECT_NE(line.id(), (Content::VoiceLine{QStringLiteral("Dont"), QStringLiteral("Say")}.id()));
    const Content::Principle first{QStringLiteral("01"), QStringLiteral("A"), QString()};
    const Content::Principle again{QStringLiteral("01"), QStringLiteral("B"), QString()};
    EXPECT_EQ(first.id(), again.id());
}

TEST(ShowcaseContent, TheWordmarkColoursOnlyItsAccentAndDropsAMissingOne) {
    const Content::Identity identity = Content::standard().identity;
    // The wordmark comes in two runs that join to Marrowby. The first has no ink of its own and
    // the second carries the brand colour.
    const QList<ShowcaseRun> runs = wordmarkRuns(identity);
    EXPECT_EQ(joined(runs), QStringLiteral("Marrowby"));
    ASSERT_EQ(runs.size(), 2);
    EXPECT_FALSE(runs[0].ink.has_value());
    EXPECT_EQ(runs[1].ink, ShowcaseInk::of(PeloxComponents::ColorRole::brandPrimary));

    Content::Identity bare = identity;
    // Takes the accent away altogether, which differs from setting an empty text. The result is
    // then a single run, not a second run with nothing in it.
    bare.wordmarkAccent.reset();
    EXPECT_EQ(joined(wordmarkRuns(bare)), QStringLiteral("Marrow"));
    EXPECT_EQ(wordmarkRuns(bare).size(), 1);
}

TEST(ShowcaseContent, TheHeroBreaksTheLineAfterItsItalicEmphasis) {
    // The emphasis is the second run, italic and in the brand colour, and the last run is upright
    // again. The break is a Unicode line separator inside the text, so the title stays one
    // paragraph.
    const QList<ShowcaseRun> runs = heroRuns(Content::standard().hero);
    EXPECT_EQ(joined(runs), QStringLiteral("Private conference at the bench") + QChar(QChar::LineSeparator) +
                                QStringLiteral("— a design system for trial preparation."));
    // Guards the indexed reads below, which go up to run 3.
    ASSERT_EQ(runs.size(), 4);
    EXPECT_TRUE(runs[1].italic);
    EXPECT_EQ(runs[1].ink, ShowcaseInk::of(PeloxComponents::ColorRole::brandPrimary));
    EXPECT_FALSE(runs[3].italic);
}

TEST(ShowcaseContent, TheHeaderLabelKeepsItsSeparatorWhenTheLabelIsEmpty) {
    // Each row gives the number and label, with heading and body left empty because the label text
    // does not depend on them. With number 01 and no label the result is still \"01 · \", trailing
    // space included.
    const struct {
        SectionIntro intro;
        const char* label;
    } cases[] = {
        {{"01", "Principles", "", ""}, "01 · Principles"},
        {{"04", "Scale & surface", "", ""}, "04 · Scale & surface"},
        {{"01", "", "", ""}, "01 · "},
    };
    for (const auto& row : cases) {
        // The middle dot takes two bytes in UTF-8, so the expected text has to be decoded as UTF-8
        // and not as Latin-1.
        EXPECT_EQ(sectionHeaderLabel(row.intro), QString::fromUtf8(row.label));
    }
}

} // namespace
