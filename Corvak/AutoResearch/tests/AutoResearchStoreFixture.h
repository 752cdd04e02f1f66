// The fixture of the auto-research store's tests: rows of the five tables as
// JSON, and the store on a scripted source whose reads answer when a test says.
#pragma once

#include "AutoResearchKit/AutoResearchDecoder.h"
#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "Corvak/AutoResearch/tests/ScriptedAutoResearchSource.h"

#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace AutoResearchStoreTesting {

using namespace Corvak;
using namespace Corvak::AutoResearchTesting;
using Json = Coding::Json;
using Decision = AutoResearchKit::AttemptDecision;

inline Json attemptRow(const std::string& tag, std::int64_t number, const std::string& decision = "DISCARD",
                       const std::string& description = {}) {
    Json row = {{"tag", tag}, {"attempt", number}, {"decision", decision}, {"has_trades", false}};
    if (!description.empty()) {
        row["description"] = description;
    }
    return row;
}

// Attempts from high down to low, newest first, as a page answers them.
inline Json attemptRows(const std::string& tag, std::int64_t high, std::int64_t low,
                        const std::string& decision = "DISCARD") {
    Json rows = Json::array();
    for (auto n = high; n >= low; --n) {
        rows.push_back(attemptRow(tag, n, decision));
    }
    return rows;
}

inline Json nightRow(const std::string& tag, const std::optional<std::string>& status,
                     std::optional<std::int64_t> best = {}, const std::string& started = "2026-01-02T01:00:00Z") {
    Json row = {{"tag", tag}, {"started_at", started}};
    if (status) {
        row["status"] = *status;
    }
    if (best) {
        row["best_attempt"] = *best;
    }
    return row;
}

inline Json tradeRows(std::int64_t attempt, int count) {
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) {
        rows.push_back({{"attempt", attempt},   {"seq", i + 1},       {"session", "2026-01-02"}, {"track", "a"},
                        {"side", "call"},       {"entry_minute", 1},  {"exit_minute", 2},        {"entry_price", 1},
                        {"exit_price", 2},      {"pnl", 10},          {"contracts", 1}});
    }
    return rows;
}

// The attempt numbers of a feed or a list of rows, in their order.
template <typename Rows>
std::vector<std::int64_t> numbers(const Rows& rows) {
    std::vector<std::int64_t> out;
    for (const auto& row : rows) {
        out.push_back(row.attempt);
    }
    return out;
}

// Lets every continuation run: answers decode on a worker and come back
// through the event loop, possibly several times in a row.
inline void drain() {
    for (int i = 0; i < 10; ++i) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
}

class AutoResearchStoreTest : public ::testing::Test {
protected:
    void run(QCoro::Task<> task) {
        tasks.push_back(std::move(task));
        drain();
    }

    // Answers the oldest waiting read of the table (optionally: with the tag).
    void answer(const char* table, const Json& rows, const std::string& tag = {}) {
        auto pending = tag.empty() ? source->waitingFor(table) : source->waitingFor(table, "tag", "eq", tag);
        ASSERT_TRUE(pending) << "no read of " << table << " is waiting";
        pending->settle(body(rows));
        drain();
    }
    void fail(const char* table, const QString& message, const std::string& tag = {}) {
        auto pending = tag.empty() ? source->waitingFor(table) : source->waitingFor(table, "tag", "eq", tag);
        ASSERT_TRUE(pending) << "no read of " << table << " is waiting";
        pending->settle(tl::unexpected(message));
        drain();
    }

    // Opens a night the whole way: first page, night row, candidates, keeps.
    void openNight(const std::string& tag, const Json& page, const Json& night = Json::array(),
                   const Json& candidates = Json::array()) {
        run(store.loadNight(QString::fromStdString(tag)));
        answer("autoresearch_nights", night, tag);
        answer("autoresearch_candidates", candidates, tag);
        answer("autoresearch_attempts", page, tag);
        answer("autoresearch_attempts", Json::array(), tag); // keeps
        if (auto trades = source->waitingFor("autoresearch_trades")) {
            trades->settle(body(Json::array()));
            drain();
        }
    }

    void live(const Json& row) {
        auto decoded = AutoResearchKit::decodeRow<AutoResearchKit::AutoResearchAttempt>(row);
        ASSERT_TRUE(decoded.has_value());
        store.applyChange({*decoded});
    }

    std::shared_ptr<ScriptedAutoResearchSource> source = std::make_shared<ScriptedAutoResearchSource>();
    AutoResearchStore store{source};
    std::vector<QCoro::Task<>> tasks;
};

} // namespace AutoResearchStoreTesting
