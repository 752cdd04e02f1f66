// The changelog dialect: release headers in their three separators and three
// date forms, paragraphs into features with bold or first-word leads, the
// keyword categories, one current release, and the file errors (missing
// file, bytes that are not UTF-8). Windows line ends parse like Unix ones.
#include "ChangelogStore/ChangelogParser.h"
#include "testing/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace ChangelogStore;

// Midnight in UTC, the form in which the parser gives a release date, so comparisons do not depend
// on the machine's time zone.
QDateTime utcDay(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC);
}

// Text sources are not expected to give an error, so the result is unwrapped directly; value()
// throws if there is one, which fails the calling test.
QList<ChangelogEntry> parse(const QString& text) {
    return ChangelogParser::entries(ChangelogText{text}).value();
}

// Shared by the release, line-end and file tests. It holds an em dash and an en dash, so it must
// be read as UTF-8. Of its four second-level headings three are releases, because the undated one
// does not match; the last header has neither a body nor a readable date.
const char* const sampleChangelog = R"(# Changelog

All notable changes. Text before the first release is not a release.

## [Unreleased]

- Work in progress that must not appear.

## [2.1.0] — 2025-03-02

**Sidebar redesign** The sidebar groups sections by task.

**CSV import** Bring fills in from a broker's export file.

### Fixes

Restored the quote panel after a
reconnect, and kept the last
prices on screen.

## [2.0.0-beta+7] - 2024/12/31

The admin area now has a theme picker of its own.

## [1.9] – 03/02/2025
)";

TEST(ChangelogParser, ReadsReleasesInTextOrderWithTheirFeatures) {
    const auto entries = parse(QString::fromUtf8(sampleChangelog));
    // An assertion and not an expectation, because the lines below index into the list and must
    // not run when it is shorter.
    ASSERT_EQ(entries.size(), 3);

    EXPECT_EQ(entries[0].version, QStringLiteral("2.1.0"));
    EXPECT_EQ(entries[0].date, utcDay(2025, 3, 2));
    EXPECT_TRUE(entries[0].isCurrent);
    // Changelog text gives neither a build number nor a headline, so both stay unset.
    EXPECT_FALSE(entries[0].buildNumber.has_value());
    EXPECT_FALSE(entries[0].headline.has_value());
    // The whole list is compared, which also fixes the number and the order of the features. A
    // bold lead is taken out of the body, while a lead made from first words stays in it.
    const QList<ChangelogFeature> expected{
        {QStringLiteral("Sidebar redesign"), QStringLiteral("The sidebar groups sections by task."),
         ChangelogCategory::ui},
        {QStringLiteral("CSV import"), QStringLiteral("Bring fills in from a broker's export file."),
         ChangelogCategory::data},
        // A third-level heading below a release is ordinary body text.
        {QStringLiteral("### Fixes"), QStringLiteral("### Fixes"), ChangelogCategory::general},
        // Lines without a blank line between them join with spaces.
        {QStringLiteral("Restored the quote panel after"),
         QStringLiteral("Restored the quote panel after a reconnect, and kept the last prices on screen."),
         ChangelogCategory::general},
    };
    EXPECT_EQ(entries[0].features, expected);

    // The version is the text between the brackets taken whole, so the hyphen and plus sign inside
    // it are not mistaken for the separator.
    EXPECT_EQ(entries[1].version, QStringLiteral("2.0.0-beta+7"));
    EXPECT_EQ(entries[1].date, utcDay(2024, 12, 31));
    EXPECT_FALSE(entries[1].isCurrent);
    ASSERT_EQ(entries[1].features.size(), 1);
    // The admin group is tested before the theme keyword of the ui group.
    EXPECT_EQ(entries[1].features[0].category, ChangelogCategory::admin);

    // Month first matches the header but no date format: the distant past,
    // and the release keeps its place. A header at the end has no features.
    EXPECT_EQ(entries[2].version, QStringLiteral("1.9"));
    EXPECT_EQ(entries[2].date, ChangelogEntry::distantPast());
    EXPECT_TRUE(entries[2].features.isEmpty());
}

// The six headers share one version and one date, so a single set of expectations fits them all.
// They also vary the spacing: none around the separator, several spaces after the number signs,
// and spaces at the line's end.
TEST(ChangelogParser, HeadersAcceptThreeSeparatorsAndThreeDateForms) {
    const QStringList headers{
        QStringLiteral("## [1.4.0] - 2025-03-02"),       QStringLiteral("## [1.4.0] \u2013 2025-03-02"),
        QStringLiteral("## [1.4.0] \u2014 2025-03-02"),  QStringLiteral("## [1.4.0]-2025-03-02"),
        QStringLiteral("## [1.4.0]\u20142025.03.02"),    QStringLiteral("##   [1.4.0] - 2025/03/02   "),
    };
    for (const auto& header : headers) {
        SCOPED_TRACE(header.toStdString());
        // The line put in front makes the header start on the second line, so a match that works
        // only at the very start of the text would fail.
        const auto entries = parse(QStringLiteral("intro\n") + header + QStringLiteral("\n\nA change.\n"));
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0].version, QStringLiteral("1.4.0"));
        EXPECT_EQ(entries[0].date, utcDay(2025, 3, 2));
    }
}

// Apart from the empty text, each case lacks one part of a valid header: the date, the right
// heading level, the brackets or the separator. The result is an empty list and not an error,
// since parse would throw on an error.
TEST(ChangelogParser, TextWithoutAValidHeaderHasNoReleases) {
    const QStringList texts{
        QString(),
        QStringLiteral("# Changelog\n\n## [Unreleased]\n\nSoon.\n"),
        QStringLiteral("### [1.0.0] - 2025-01-01\n\nA third-level heading.\n"),
        QStringLiteral("## 1.0.0 - 2025-01-01\n\nNo brackets.\n"),
        QStringLiteral("## [1.0.0] 2025-01-01\n\nNo separator.\n"),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(parse(text).isEmpty());
    }
}

// Comparing whole entry lists means that a carriage return left in a version, lead or body shows
// up as a difference. The sample also has a paragraph wrapped over three lines, so joining lines
// is covered too.
TEST(ChangelogParser, WindowsLineEndsParseLikeUnixOnes) {
    QString crlf = QString::fromUtf8(sampleChangelog);
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(parse(crlf), parse(QString::fromUtf8(sampleChangelog)));
}

// The text has two spaces between "two" and "three". The lead is rebuilt from the words with
// single spaces, while the body keeps the paragraph's own spacing and still contains the five lead
// words.
TEST(ChangelogParser, ParagraphsWithoutABoldLeadTakeTheirFirstFiveWords) {
    const auto entries =
        parse(QStringLiteral("## [1.0] - 2025-01-01\n\none two  three four five six seven eight\n"));
    ASSERT_EQ(entries.size(), 1);
    ASSERT_EQ(entries[0].features.size(), 1);
    EXPECT_EQ(entries[0].features[0].lead, QStringLiteral("one two three four five"));
    EXPECT_EQ(entries[0].features[0].body, QStringLiteral("one two  three four five six seven eight"));
}

// Where a text fits several groups, the earlier group wins, so "Onboarding and settings" is
// onboarding. Keywords can match inside a word: "important" contains "import" and counts as data.
// The word "data" is stricter: it counts in the middle of a sentence, but not at the start of the
// text or before a full stop. A text without any keyword is general.
TEST(ChangelogParser, CategoriesFollowTheKeywordTableInOrder) {
    const std::vector<std::pair<const char*, ChangelogCategory>> cases{
        {"A new welcome screen", ChangelogCategory::onboarding},
        {"Onboarding and settings", ChangelogCategory::onboarding},
        {"The AI assistant explains a chart", ChangelogCategory::ai},
        {"Runs on MLX", ChangelogCategory::ai},
        {"Permission checks in the admin area", ChangelogCategory::admin},
        {"New layout for charts", ChangelogCategory::ui},
        {"Correlation heat map", ChangelogCategory::analytics},
        {"An important fix", ChangelogCategory::data},
        {"Upload your fills", ChangelogCategory::data},
        {"Faster market data loading", ChangelogCategory::data},
        {"Loads market data.", ChangelogCategory::general},
        {"data first", ChangelogCategory::general},
        {"Preferences remember the window", ChangelogCategory::settings},
        {"Appcast moved", ChangelogCategory::update},
        {"Signed and notarized", ChangelogCategory::release},
        {"Faster quotes", ChangelogCategory::general},
    };
    for (const auto& [text, category] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ChangelogParser::categorize(QString::fromUtf8(text)), category);
    }
}

// Spaces inside the asterisks and around the rest are trimmed from both lead and body.
TEST(ChangelogParser, ABoldLeadCountsTowardTheCategory) {
    const auto entries =
        parse(QStringLiteral("## [1.0] - 2025-01-01\n\n**  Broker import  **   Fills arrive faster.  \n"));
    ASSERT_EQ(entries.size(), 1);
    ASSERT_EQ(entries[0].features.size(), 1);
    EXPECT_EQ(entries[0].features[0],
              (ChangelogFeature{QStringLiteral("Broker import"), QStringLiteral("Fills arrive faster."),
                                ChangelogCategory::data}));
    // The id is the trimmed lead and body joined by a bar, so changing either text changes the id.
    EXPECT_EQ(entries[0].features[0].id(), QStringLiteral("Broker import|Fills arrive faster."));
}

// Parsed text has no marks of its own, so the first release becomes current. Entries handed in by
// the caller may carry marks, and those go through the same rule.
TEST(ChangelogParser, OnlyOneReleaseIsCurrent) {
    const auto parsed = parse(QStringLiteral("## [3] - 2025-03-01\n\nA.\n\n## [2] - 2025-02-01\n\nB.\n\n"
                                             "## [1] - 2025-01-01\n\nC.\n"));
    ASSERT_EQ(parsed.size(), 3);
    EXPECT_TRUE(parsed[0].isCurrent);
    EXPECT_FALSE(parsed[1].isCurrent);
    EXPECT_FALSE(parsed[2].isCurrent);

    // The first entry is unmarked and the two after it are marked. The earliest mark must survive
    // and the later one be cleared, rather than the mark moving back to the top.
    auto known = parsed;
    known[0].isCurrent = false;
    known[1].isCurrent = true;
    known[2].isCurrent = true;
    const auto marked = ChangelogParser::entries(KnownEntries{known}).value();
    ASSERT_EQ(marked.size(), 3);
    EXPECT_FALSE(marked[0].isCurrent);
    EXPECT_TRUE(marked[1].isCurrent);
    EXPECT_FALSE(marked[2].isCurrent);
    // Changing the marks must leave the rest of an entry as it was.
    EXPECT_EQ(marked[1].version, known[1].version);
    EXPECT_EQ(marked[1].features, known[1].features);

    // An empty list has no first entry to mark and must come back empty, without an error.
    EXPECT_TRUE(ChangelogParser::entries(KnownEntries{}).value().isEmpty());
}

// The bytes on disk are those of the sample, so the file source must give the same entries as the
// text source.
TEST(ChangelogParser, ReadsAChangelogFile) {
    Testing::TemporaryFolder folder;
    ASSERT_TRUE(folder.writeFile(QStringLiteral("CHANGELOG.md"), QByteArray(sampleChangelog)));
    const auto entries = ChangelogParser::entries(MarkdownFile{folder.filePath(QStringLiteral("CHANGELOG.md"))});
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(*entries, parse(QString::fromUtf8(sampleChangelog)));
}

// The first path lies in a folder that does not exist; the second is the folder itself, which
// exists but cannot be read as a file. Both count as not found, and the message ends with the path
// as it was given.
TEST(ChangelogParser, AMissingFileIsNotFound) {
    Testing::TemporaryFolder folder;
    const auto path = folder.filePath(QStringLiteral("missing/CHANGELOG.md"));
    for (const auto& unreadable : {path, folder.path()}) {
        SCOPED_TRACE(unreadable.toStdString());
        const auto entries = ChangelogParser::entries(MarkdownFile{unreadable});
        ASSERT_FALSE(entries.has_value());
        EXPECT_EQ(entries.error().kind, ChangelogError::Kind::fileNotFound);
        EXPECT_EQ(entries.error().description(), QStringLiteral("CHANGELOG file not found at ") + unreadable);
    }
}

// In UTF-8 the byte E9 must be followed by continuation bytes, and here a space follows; FF and FE
// never occur at all. The header line is valid, so the test also shows that one bad byte rejects
// the whole file instead of giving a partial result.
TEST(ChangelogParser, BytesThatAreNotUtf8FailToDecode) {
    Testing::TemporaryFolder folder;
    ASSERT_TRUE(folder.writeFile(QStringLiteral("CHANGELOG.md"),
                                 QByteArray("## [1.0] - 2025-01-01\n\nCaf\xe9 prices \xff\xfe.\n")));
    const auto entries = ChangelogParser::entries(MarkdownFile{folder.filePath(QStringLiteral("CHANGELOG.md"))});
    ASSERT_FALSE(entries.has_value());
    EXPECT_EQ(entries.error().kind, ChangelogError::Kind::decoding);
    // Only the fixed start of the message is checked; the cause after it may be worded freely.
    EXPECT_TRUE(entries.error().description().startsWith(QStringLiteral("Failed to decode CHANGELOG: ")));
}

// Looking up a raw value gives an optional, and an empty one compares unequal to any category, so
// a missing name fails the loop. The lookup is case-sensitive: "ai" is known, "AI" is not.
TEST(ChangelogCategory, RawValuesRoundTripAndUnknownOnesAreRejected) {
    for (const auto category : allChangelogCategories) {
        EXPECT_EQ(changelogCategory(rawValue(category)), category);
    }
    EXPECT_EQ(rawValue(ChangelogCategory::ai), QStringLiteral("ai"));
    EXPECT_FALSE(changelogCategory(QStringLiteral("AI")).has_value());
    EXPECT_FALSE(changelogCategory(QStringLiteral("bugfix")).has_value());
}

} // namespace
