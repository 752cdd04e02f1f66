/*
 * Checks how a typed idea is validated, how its tags and id are derived, and how it becomes a log
 * entry. The fixture pins the process's time zone around each test, because ids carry the local
 * day while the recorded time is in UTC. The cases mostly sit on either side of a limit, so
 * changing a limit or the order of trimming and counting shows up here.
 */
#include "ExperimentLogKit/IdeaDraft.h"

#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace ExperimentLogKit {
namespace {

// Runs the test in a fixed time zone, so the id's local day is known.
class IdeaDraftTest : public ::testing::Test {
protected:
    // Copies the old value into a string, since the pointer from getenv may not survive the setenv
    // below.
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            m_savedZone = zone;
        }
        setenv("TZ", "America/New_York", 1);
        // Makes the C library take up the new zone before any local time is computed.
        tzset();
    }
    void TearDown() override {
        // An empty optional means TZ wasn't set at all, which differs from being set to an empty
        // string, so it is unset again.
        if (m_savedZone) {
            setenv("TZ", m_savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static Clock::Instant at(const char* iso) { return *Coding::parseIso8601(iso, Coding::FractionalSeconds::forbidden); }

    std::optional<std::string> m_savedZone;
};

IdeaDraft draft(std::string title, std::string tags = {}) {
    IdeaDraft value;
    value.title = std::move(title);
    value.hypothesis = "It works.";
    value.tags = std::move(tags);
    return value;
}

// Title length counts after trimming: 160 letters with two spaces on each side pass, 161 letters
// don't. Tags are lower-cased before they are checked, so "Mean-Reversion" is fine, while an
// underscore, a leading hyphen or a 41st character is not.
TEST_F(IdeaDraftTest, ValidationMessages) {
    struct Case {
        IdeaDraft value;
        std::vector<std::string> expected;
    };
    auto noHypothesis = draft("  Title  ");
    noHypothesis.hypothesis = " \n ";
    const std::vector<Case> cases{
        {draft("   "), {"Give the idea a title."}},
        {draft(std::string(161, 't')), {"Keep the title to 160 characters."}},
        {draft("  " + std::string(160, 't') + "  "), {}},
        {noHypothesis, {"Say what you expect to happen, and why."}},
        {draft("t", "Mean-Reversion,,  0dte"), {}},
        {draft("t", "a_b"), {"\u201Ca_b\u201D isn't a usable tag. Use lowercase letters, numbers and hyphens."}},
        {draft("t", "-x"), {"\u201C-x\u201D isn't a usable tag. Use lowercase letters, numbers and hyphens."}},
        {draft("t", std::string(40, 'x')), {}},
        {draft("t", std::string(41, 'x')),
         {"\u201C" + std::string(41, 'x') + "\u201D isn't a usable tag. Use lowercase letters, numbers and hyphens."}},
    };
    // Compares the complete list of messages, so an extra message fails a case just as a missing
    // one does.
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value.validationMessages(), expected) << value.title.substr(0, 20) << " / " << value.tags;
    }
}

TEST_F(IdeaDraftTest, NormalizedTags) {
    EXPECT_EQ(draft("t", "Mean-Reversion,,  0dte").normalizedTags(),
              (std::vector<std::string>{"mean-reversion", "0dte"}));
    // Commas and spaces both separate tags, and the second "exits" is dropped once case is folded,
    // leaving the first occurrence's place in the order.
    EXPECT_EQ(draft("t", "Exits, meta exits").normalizedTags(), (std::vector<std::string>{"exits", "meta"}));
    EXPECT_TRUE(draft("t", " , ").normalizedTags().empty());
}

TEST_F(IdeaDraftTest, EntryIds) {
    const auto time = at("2025-03-14T18:05:09Z");
    const auto day = IdeaDraft::localDayStamp(time);
    EXPECT_EQ(day, "20250314");
    struct Case {
        std::string title;
        std::set<std::string> existing;
        std::string expected;
    };
    // A taken id gets the first free number from 2 up, so x with x-2 also taken becomes x-3. A
    // title without usable characters leaves the bare day with no trailing hyphen, and accented
    // letters lose their accents.
    const std::vector<Case> cases{
        {"Fade the 0DTE open?", {}, "idea-20250314-fade-the-0dte-open"},
        {"Fade the 0DTE open?", {"idea-20250314-fade-the-0dte-open"}, "idea-20250314-fade-the-0dte-open-2"},
        {"x", {"idea-20250314-x", "idea-20250314-x-2"}, "idea-20250314-x-3"},
        {"?!…", {}, "idea-20250314"},
        {"Écart résiduel", {}, "idea-20250314-ecart-residuel"},
        // 59 letters, a separator, then more: the cut at 60 leaves a trailing hyphen to strip.
        {std::string(59, 'a') + " bbbb", {}, "idea-20250314-" + std::string(59, 'a')},
    };
    for (const auto& [title, existing, expected] : cases) {
        EXPECT_EQ(IdeaDraft::makeEntryID(title, time, existing), expected) << title;
    }
}

TEST_F(IdeaDraftTest, LocalDayAndUtcRecordingCanDiffer) {
    // 23:30 in New York is already the next day in UTC.
    auto value = draft("Late idea");
    // New York is four hours behind UTC on this date, so 03:30 on the 15th is 23:30 on the 14th:
    // the id takes the local day, recordedAt the UTC time.
    const auto entry = value.makeEntry(at("2025-03-15T03:30:00Z"), {});
    EXPECT_EQ(entry.id, "idea-20250314-late-idea");
    EXPECT_EQ(entry.recordedAt, "2025-03-15T03:30:00Z");
}

TEST_F(IdeaDraftTest, MakeEntryFillsOnlyWhatWasTyped) {
    IdeaDraft full;
    full.title = "  Fade the open ";
    full.hypothesis = " Gaps fill.\n";
    full.change = "  ";
    full.kind = ExperimentLogEntry::Kind::statisticalScreen;
    full.symbols = " meta, TSLA ";
    full.parent = "idea-20250101-base";
    full.tradingRules = " Sell the gap. ";
    full.tags = "Gaps gaps";
    const auto entry = full.makeEntry(at("2025-03-14T18:05:09Z"), {});
    // Starts from a default entry, so a field not set below must also be untouched in the result;
    // the blank `change` has to come out as absent, not empty.
    ExperimentLogEntry expected;
    expected.id = "idea-20250314-fade-the-open";
    expected.title = "Fade the open";
    expected.recordedAt = "2025-03-14T18:05:09Z";
    expected.source = ExperimentLogEntry::Source::notebook;
    expected.kind = ExperimentLogEntry::Kind::statisticalScreen;
    expected.hypothesis = "Gaps fill.";
    expected.parent = "idea-20250101-base";
    expected.formula = ExperimentLogEntry::Formula{.tradingRules = "Sell the gap."};
    expected.data = ExperimentLogEntry::DataScope{.symbol = "meta, TSLA"};
    expected.tags = std::vector<std::string>{"gaps"};
    // A new entry starts with the verdict `idea`.
    expected.verdict = ExperimentLogEntry::Verdict::idea;
    EXPECT_EQ(entry, expected);
    EXPECT_TRUE(entry.validate().empty());

    const auto bare = draft("Bare").makeEntry(at("2025-03-14T18:05:09Z"), {});
    EXPECT_FALSE(bare.data);
    EXPECT_FALSE(bare.formula);
    EXPECT_FALSE(bare.parent);
    EXPECT_FALSE(bare.tags);
    EXPECT_FALSE(bare.change);
}

} // namespace
} // namespace ExperimentLogKit
