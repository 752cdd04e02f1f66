// The New Idea sheet's draft: exactly what the user typed or picked. It
// knows the sheet's rules (validationMessages), how its tags text becomes
// tags, and how it becomes a log entry with a dated id that is free among the
// ids already in the log (makeEntry, called under the log's lock).
//
// Ids read "idea-<yyyyMMdd>-<slug>": the local calendar day of the time given
// and the title folded to lowercase ASCII words joined by hyphens, at most 60
// characters; a taken id gets "-2", "-3", ... The entry's recordedAt is the
// same time in UTC, so late in the evening west of Greenwich the two show
// different days.
#pragma once

#include "ExperimentLogKit/ExperimentLogEntry.h"

#include "platform/Clock/Instant.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ExperimentLogKit {

struct IdeaDraft {
    std::string title;
    std::string hypothesis;
    std::string change;
    ExperimentLogEntry::Kind kind = ExperimentLogEntry::Kind::backtest;
    std::string symbols;
    // The id of the entry this idea builds on; none for "Nothing".
    std::optional<std::string> parent;
    std::string tradingRules;
    std::string tags;

    // Empty when the draft may be saved.
    std::vector<std::string> validationMessages() const;

    // The tags text split at commas and white space, lower-cased, each kept once.
    std::vector<std::string> normalizedTags() const;

    ExperimentLogEntry makeEntry(Clock::Instant time, const std::set<std::string>& existingIDs) const;

    static std::string makeEntryID(const std::string& title, Clock::Instant time,
                                   const std::set<std::string>& existingIDs);

    // The local calendar day of `time` as eight digits.
    static std::string localDayStamp(Clock::Instant time);

    bool operator==(const IdeaDraft&) const = default;
};

// The picker label of each kind ("Backtest", "Statistical screen", ...).
std::string kindLabel(ExperimentLogEntry::Kind kind);

} // namespace ExperimentLogKit
