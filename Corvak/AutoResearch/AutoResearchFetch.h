// The eight reads of the auto-research tables: each sends one read through the
// source (the trades read sends pages of 1,000 until a shorter one) and decodes
// the answer as a JSON array of rows with the shared row decoder (on a worker
// thread; the result comes back to the caller's thread). A failure of
// the read or of the decoding reaches the caller unchanged; no partial list is
// returned. They hold no state.
#pragma once

#include "AutoResearchKit/AutoResearchRecords.h"
#include "AutoResearchKit/AutoResearchQueries.h"
#include "Corvak/AutoResearch/AutoResearchSource.h"

#include <memory>
#include <vector>

namespace Corvak::AutoResearchFetch {

template <typename Row>
using Rows = tl::expected<std::vector<Row>, QString>;

using Source = std::shared_ptr<AutoResearchSource>;

QCoro::Task<Rows<AutoResearchKit::AutoResearchProgram>> fetchProgram(Source source);
QCoro::Task<Rows<AutoResearchKit::AutoResearchNight>> fetchNights(Source source);
QCoro::Task<Rows<AutoResearchKit::AutoResearchNight>> fetchNight(Source source, QString tag);
QCoro::Task<Rows<AutoResearchKit::AutoResearchCandidate>> fetchCandidates(Source source, std::optional<QString> tag);
QCoro::Task<Rows<AutoResearchKit::AutoResearchAttempt>> fetchAttempt(Source source, QString tag, std::int64_t number);
QCoro::Task<Rows<AutoResearchKit::AutoResearchAttempt>> fetchAttemptsPage(Source source, AutoResearchKit::AttemptsQuery query);
QCoro::Task<Rows<AutoResearchKit::AutoResearchAttempt>> fetchKeeps(Source source, QString tag,
                                                                   std::optional<std::string> orFilter);
QCoro::Task<Rows<AutoResearchKit::AutoResearchTrade>> fetchTrades(Source source, QString tag, std::int64_t attempt);

} // namespace Corvak::AutoResearchFetch
