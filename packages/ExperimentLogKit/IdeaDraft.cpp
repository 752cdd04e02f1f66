/*
 * Checks the text of an idea draft and turns it into a log entry. The two jobs are separate:
 * makeEntry never calls validationMessages, so a faulty draft still yields an entry. Both take
 * their tags from normalizedTags, so the tags checked are the tags stored. The new id comes from
 * the title, the local day and the ids in use, which the caller must supply complete for the id to
 * be unique.
 */
#include "ExperimentLogKit/IdeaDraft.h"

#include "ExperimentLogKit/TextRules.h"

#include "platform/Coding/Iso8601.h"

#include <ctime>
#include <unordered_set>

namespace ExperimentLogKit {

std::vector<std::string> IdeaDraft::validationMessages() const {
    std::vector<std::string> messages;
    const auto trimmedTitle = TextRules::trimmed(title);
    if (trimmedTitle.empty()) {
        messages.emplace_back("Give the idea a title.");
    }
    // The limit applies after trimming, so spaces around the title don't count.
    if (TextRules::characterCount(trimmedTitle) > 160) {
        messages.emplace_back("Keep the title to 160 characters.");
    }
    if (TextRules::trimmed(hypothesis).empty()) {
        messages.emplace_back("Say what you expect to happen, and why.");
    }
    for (const auto& tag : normalizedTags()) {
        if (!TextRules::matchesWhole(tagPattern(), tag)) {
            messages.push_back("\u201C" + tag +
                               "\u201D isn't a usable tag. Use lowercase letters, numbers and hyphens.");
        }
    }
    return messages;
}

std::vector<std::string> IdeaDraft::normalizedTags() const {
    std::vector<std::string> result;
    std::unordered_set<std::string> seen;
    for (const auto& piece : TextRules::splitAtCommasAndWhiteSpace(tags)) {
        auto tag = TextRules::lowercased(piece);
        // The set gets a copy, which leaves the tag free to be moved; the first of several equal
        // tags keeps its place, so "Foo, bar foo" gives foo, bar.
        if (seen.insert(tag).second) {
            result.push_back(std::move(tag));
        }
    }
    return result;
}

std::string IdeaDraft::localDayStamp(Clock::Instant time) {
    // Floor rounds towards the earlier second even before 1970, where a plain cast would round up.
    const auto seconds = static_cast<std::time_t>(
        std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y%m%d", &local);
    return buffer;
}

std::string IdeaDraft::makeEntryID(const std::string& title, Clock::Instant time,
                                   const std::set<std::string>& existingIDs) {
    const auto folded = TextRules::foldedForSlug(title);
    std::string slug;
    std::string run;
    // Ends the current run of letters and digits. An empty run adds nothing, so neighbouring
    // separators make one hyphen: the folded text "rsi < 30!" becomes "rsi-30".
    const auto flush = [&] {
        if (!run.empty()) {
            slug += (slug.empty() ? "" : "-") + run;
            run.clear();
        }
    };
    for (const char character : folded) {
        const bool asciiLetterOrDigit =
            (character >= 'a' && character <= 'z') || (character >= '0' && character <= '9');
        if (asciiLetterOrDigit) {
            run += character;
        } else {
            flush();
        }
    }
    flush();
    // The slug is pure ASCII here, so the cut can't split a character. It can leave a hyphen at
    // the end, as when the 60th character is one, and the trimming below removes it.
    slug = slug.substr(0, 60);
    const auto first = slug.find_first_not_of('-');
    const auto last = slug.find_last_not_of('-');
    slug = first == std::string::npos ? std::string() : slug.substr(first, last - first + 1);

    const auto base = "idea-" + localDayStamp(time) + (slug.empty() ? "" : "-" + slug);
    if (!existingIDs.contains(base)) {
        return base;
    }
    // Numbering starts at 2, as the bare id counts as the first: with base and base-2 taken, the
    // result is base-3. The suffix comes on top of the slug's 60 characters.
    for (int suffix = 2;; ++suffix) {
        auto candidate = base + "-" + std::to_string(suffix);
        if (!existingIDs.contains(candidate)) {
            return candidate;
        }
    }
}

ExperimentLogEntry IdeaDraft::makeEntry(Clock::Instant time, const std::set<std::string>& existingIDs) const {
    ExperimentLogEntry entry;
    entry.id = makeEntryID(title, time, existingIDs);
    entry.title = TextRules::trimmed(title);
    // A time that can't be formatted leaves this field empty instead of failing.
    entry.recordedAt =
        Coding::formatIso8601(std::chrono::floor<std::chrono::seconds>(time), false).value_or(std::string());
    entry.source = ExperimentLogEntry::Source::notebook;
    entry.kind = kind;
    entry.hypothesis = TextRules::trimmed(hypothesis);
    // Text that is blank after trimming leaves the field unset; the rules, symbols and tags below
    // follow the same rule.
    if (auto trimmedChange = TextRules::trimmed(change); !trimmedChange.empty()) {
        entry.change = std::move(trimmedChange);
    }
    entry.parent = parent;
    if (auto rules = TextRules::trimmed(tradingRules); !rules.empty()) {
        entry.formula = ExperimentLogEntry::Formula{.tradingRules = std::move(rules)};
    }
    if (auto trimmedSymbols = TextRules::trimmed(symbols); !trimmedSymbols.empty()) {
        entry.data = ExperimentLogEntry::DataScope{.symbol = std::move(trimmedSymbols)};
    }
    entry.verdict = ExperimentLogEntry::Verdict::idea;
    if (auto normalized = normalizedTags(); !normalized.empty()) {
        entry.tags = std::move(normalized);
    }
    return entry;
}

std::string kindLabel(ExperimentLogEntry::Kind kind) {
    using Kind = ExperimentLogEntry::Kind;
    switch (kind) {
    case Kind::backtest:
        return "Backtest";
    case Kind::statisticalScreen:
        return "Statistical screen";
    case Kind::patternDiscovery:
        return "Pattern discovery";
    case Kind::modelTraining:
        return "Model training";
    case Kind::paperTest:
        return "Paper test";
    case Kind::autoResearch:
        return "AutoResearch";
    case Kind::other:
        return "Other";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace ExperimentLogKit
