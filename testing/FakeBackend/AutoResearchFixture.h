// The five auto-research tables of the fake back end, filled with the rows an
// unattended research loop would leave: a programme verdict, a finished night
// and a running one, each night's scored attempts (every tenth kept, with
// guards, a stress test and parameters), candidates with their gates, and the
// trades of the kept attempts. Rows that arrive later go through
// FakeBackend::upsertRow, so realtime subscribers see them as changes.
// Rows depend only on the fixture's own fields, never on the clock: every date
// in them (sessions, start and end times, the verdict's date) comes from the
// nights' dates, so asOf() keeps them all at or before the day it is given. A
// night's strategy source, its candidates' names and its attempts' parameters
// come from one place (autoResearchAttemptParams), so they agree.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Json.h"

#include <QString>

#include <string>

namespace Testing {

class FakeBackend;

struct AutoResearchFixture {
    QString finishedNight = QStringLiteral("2026-01-05");
    QString runningNight = QStringLiteral("2026-01-06");
    int finishedAttempts = 240;
    int runningAttempts = 60;

    // The nights as of `now`: the running one is the night of now's day (UTC)
    // and the finished one the night before, so no row lies after `now`'s day.
    static AutoResearchFixture asOf(Clock::Instant now);
};

void seedAutoResearchTables(FakeBackend& backend, const AutoResearchFixture& fixture = {});

// How many trades attempt `attempt` of night `tag` made; a keep's archived
// trades are that many rows. Every figure of an attempt depends on its night
// as well as its number, so two nights' attempts of one number differ.
int autoResearchTradeCount(const QString& tag, int attempt);

// What an attempt's strategy is: "breakout" for even numbers (a close that
// clears the high of the last `lookback` bars by `breakout_pct` percent),
// "mean_reversion" for odd ones (a close `threshold` percent under their mean).
std::string autoResearchAttemptFamily(int number);
// The PARAMS the attempt ran: "lookback", "breakout_pct" or "threshold", and
// "stop_pct".
Coding::Json autoResearchAttemptParams(const QString& tag, int number);
// The strategy.py of attempt `number` run with `params`, their values its
// defaults, as the loop archives it with a night for its best attempt.
std::string autoResearchStrategySource(int number, const Coding::Json& params);
// The name a candidate goes by, from what its attempt ran: "breakout-lb12"
// (the lookback) or "mr-th30" (the threshold in hundredths of a percent).
std::string autoResearchCandidateLabel(int number, const Coding::Json& params);

// One attempt row of a night, as the loop writes it; decision "KEEP" for
// every tenth attempt, "DISCARD" otherwise unless given. Its trade count,
// P&L, win rate, profit factor, payoff and net-per-trade score are those of
// the attempt's trades (autoResearchTradeRows with autoResearchTradeCount),
// its parameters those of autoResearchAttemptParams.
Coding::Json autoResearchAttemptRow(const QString& tag, int number, const QString& decision = {});
Coding::Json autoResearchTradeRows(const QString& tag, int attempt, int count);

// The gates of a candidate row, as the gate run writes them: each of
// "guards", "stress", "raw_quote_check", "cross_evaluator" and
// "sealed_window" with "pass", "fail" or "not_attempted".
Coding::Json autoResearchCandidateGates(const char* crossEvaluator);

// A night's verdict reason for its best attempt, written from that attempt's
// gates, so the reason and the checks the screen shows beside it never
// disagree: a sentence naming what held, what failed and what was not tried,
// then a table of every gate with its result.
std::string autoResearchVerdictReason(const Coding::Json& gates);

// Scores one more attempt of the night: the row lands in the table and is
// announced as an insert (or an update when the number exists).
void scoreAutoResearchAttempt(FakeBackend& backend, const QString& tag, int number, const QString& decision = {});

} // namespace Testing
