// The one row decoder of the auto-research tables: every query answer (a JSON
// array of rows of one table) and every realtime change record (one row
// object) is read through it, with one date rule for every Date field: a plain
// "yyyy-MM-dd" date is midnight of that day in the given time zone (the user's
// own by default); otherwise an ISO-8601 timestamp with or without a fraction
// of a second, whose zone designator fixes the instant. Anything else fails
// the row with "Expected an ISO-8601 timestamp or a yyyy-MM-dd date, found
// <text>". A list of rows fails as a whole at its first bad row.
//
// Options are immutable once made and safe to share between threads.
#pragma once

#include "AutoResearchKit/AutoResearchRecords.h"

#include "platform/Coding/Decoder.h"

#include <optional>
#include <string_view>
#include <vector>

namespace date {
class time_zone;
}

namespace AutoResearchKit {

// The plain-date form alone: exactly "yyyy-MM-dd", a valid Gregorian date,
// taken as the start of that day in the zone (the current zone when null).
std::optional<Clock::Instant> parseDayDate(std::string_view text, const date::time_zone* zone = nullptr);

// The plain date, then a timestamp with a fraction, then one without.
std::optional<Clock::Instant> parseAutoResearchDate(std::string_view text, const date::time_zone* zone = nullptr);

// Decoder options with the date rule above for the zone (the current zone when
// null). autoResearchDecoder() is the process's shared instance.
Coding::DecoderOptions makeAutoResearchDecoderOptions(const date::time_zone* zone = nullptr);
const Coding::DecoderOptions& autoResearchDecoder();

// A query answer: a JSON array of rows.
template <typename Row>
tl::expected<std::vector<Row>, Coding::DecodingError> decodeRows(std::string_view body,
                                                                 const Coding::DecoderOptions& options = autoResearchDecoder()) {
    return Coding::decode<std::vector<Row>>(body, options);
}

// One row of a realtime change.
template <typename Row>
tl::expected<Row, Coding::DecodingError> decodeRow(const Coding::Json& record,
                                                   const Coding::DecoderOptions& options = autoResearchDecoder()) {
    return Coding::decodeJson<Row>(record, options);
}

// The five tables' rows and lists of rows are decoded by one compiled copy
// (AutoResearchRowDecoding.cpp), so the files that read rows do not compile
// the field tables again.
#define AUTO_RESEARCH_ROW_DECODING(prefix, Row)                                                                     \
    prefix template tl::expected<std::vector<Row>, Coding::DecodingError> decodeRows<Row>(std::string_view,        \
                                                                                          const Coding::DecoderOptions&); \
    prefix template tl::expected<Row, Coding::DecodingError> decodeRow<Row>(const Coding::Json&,                   \
                                                                            const Coding::DecoderOptions&)

AUTO_RESEARCH_ROW_DECODING(extern, AutoResearchProgram);
AUTO_RESEARCH_ROW_DECODING(extern, AutoResearchNight);
AUTO_RESEARCH_ROW_DECODING(extern, AutoResearchAttempt);
AUTO_RESEARCH_ROW_DECODING(extern, AutoResearchCandidate);
AUTO_RESEARCH_ROW_DECODING(extern, AutoResearchTrade);

} // namespace AutoResearchKit
