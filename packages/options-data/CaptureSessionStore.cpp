/*
 * Writes and reads capture sessions and their contracts as SQLite rows. Each method builds its
 * statement inside a callback handed to the shared database object and returns a result that holds
 * either the value or a SQLiteDatabaseError. Placeholders are bound by position from 1 and columns
 * are read by position from 0, so a change to a column list must be made in the bind or read calls
 * too. createSession makes the id that the other calls use to find the session's row or its
 * contracts.
 */
#include "options-data/CaptureSessionStore.h"

#include "options-data/SQLiteStatement.h"
#include "options-data/TimeUtils.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace OptionsDataKit {

CaptureSessionStore::CaptureSessionStore(std::shared_ptr<SQLiteDatabase> database, const Clock::TimeSource& clock,
                                         UuidGenerator makeId)
    : m_database(std::move(database)), m_clock(clock), m_makeId(std::move(makeId)) {}

// Fills the session in memory first, writes the same values to the table and returns that object
// without reading the row back. A failed encoding or insert returns the error instead of the
// session.
CaptureSessionStore::Result<CaptureSession> CaptureSessionStore::createSession(
    const CapturePolicy& policy, const std::string& appVersion, const std::string& build,
    const std::optional<std::string>& notes) {
    CaptureSession session;
    session.id = m_makeId();
    session.startedTs = TimeUtils::epochMilliseconds(m_clock.now());
    // The interval is kept twice, in a column of its own and inside the policy JSON. Both come
    // from the same policy here, so they agree when the row is written.
    session.sampleIntervalMs = policy.sampleIntervalMs;
    session.policy = policy;
    session.appVersion = appVersion;
    session.build = build;
    session.notes = notes;

    // Encoding comes before the database call, so a policy that cannot be encoded leaves no row
    // behind.
    const auto policyJson = Coding::encode(policy);
    if (!policyJson) {
        return tl::unexpected(SQLiteDatabaseError{SQLiteDatabaseError::Kind::encodingFailed,
                                                  joinText({"the capture policy: ", policyJson.error().debugDescription})});
    }
    auto inserted = m_database->withConnection([&](sqlite3* db) {
        // The end time is a literal NULL, which marks the session as open. Eight columns therefore
        // have only seven placeholders, and from the interval on the bind index is one less than
        // the column's place in the list: the interval is the fourth column but index 3.
        SQLiteStatement statement(
            db,
            "INSERT INTO capture_sessions\n"
            "(id, started_ts, ended_ts, sample_interval_ms, policy_json, app_version, build, notes)\n"
            "VALUES (?, ?, NULL, ?, ?, ?, ?, ?);",
            "CaptureSession insert statement is nil");
        statement.bindText(1, session.id.toString());
        statement.bindInt64(2, session.startedTs);
        statement.bindInt(3, session.sampleIntervalMs);
        statement.bindBlob(4, *policyJson);
        statement.bindText(5, appVersion);
        statement.bindText(6, build);
        // Missing notes are passed as no value rather than as empty text, which keeps the two
        // cases apart.
        statement.bindText(7, notes ? std::optional<std::string_view>(*notes) : std::nullopt);
        statement.run();
    });
    if (!inserted) {
        return tl::unexpected(inserted.error());
    }
    return session;
}

// The row is found by the text form of the id, the same form createSession stores. The end time is
// not compared with the start.
CaptureSessionStore::Result<void> CaptureSessionStore::endSession(const Uuid& sessionId, std::int64_t endedTs) {
    return m_database->withConnection([&](sqlite3* db) {
        SQLiteStatement statement(db, "UPDATE capture_sessions SET ended_ts = ? WHERE id = ?;",
                                  "CaptureSession end statement is nil");
        statement.bindInt64(1, endedTs);
        statement.bindText(2, sessionId.toString());
        statement.run();
    });
}

CaptureSessionStore::Result<void> CaptureSessionStore::recordCapturedContracts(
    const Uuid& sessionId, std::span<const OptionContractKey> contracts) {
    if (contracts.empty()) {
        return {};
    }
    // Built once outside the loop, as each row of the call carries the same session id.
    const std::string id = sessionId.toString();
    return m_database->transaction([&](sqlite3* db) {
        SQLiteStatement statement(db,
                                  "INSERT OR REPLACE INTO captured_contracts\n"
                                  "(session_id, symbol, expiry, right, strike)\n"
                                  "VALUES (?, ?, ?, ?, ?);",
                                  "Captured contracts statement is nil");
        // One prepared statement serves the whole list. SQLite refuses new bindings on a statement
        // that has been stepped until it is reset, so the reset must close each round.
        for (const auto& key : contracts) {
            statement.bindText(1, id);
            statement.bindText(2, key.symbol);
            statement.bindInt(3, key.expiryYYYYMMDD);
            statement.bindText(4, rightText(key.right));
            statement.bindInt(5, key.strikeX1000);
            statement.run();
            statement.reset();
        }
    });
}

CaptureSessionStore::Result<std::vector<OptionContractKey>> CaptureSessionStore::capturedContracts(
    const Uuid& sessionId) {
    return m_database->withConnection([&](sqlite3* db) {
        SQLiteStatement statement(db,
                                  "SELECT symbol, expiry, right, strike\n"
                                  "FROM captured_contracts\n"
                                  "WHERE session_id = ?\n"
                                  "ORDER BY symbol ASC, expiry ASC, right ASC, strike ASC;",
                                  "Captured contracts fetch statement is nil");
        statement.bindText(1, sessionId.toString());
        std::vector<OptionContractKey> contracts;
        while (statement.nextRow()) {
            // Only the exact text "P" reads back as a put and any other text as a call, so this
            // test must stay in step with what rightText writes.
            contracts.push_back(OptionContractKey{statement.text(0), statement.int64(1),
                                                  statement.text(2) == "P" ? OptionRight::put : OptionRight::call,
                                                  statement.int64(3)});
        }
        return contracts;
    });
}

CaptureSessionStore::Result<std::vector<CaptureSession>> CaptureSessionStore::listSessions(
    std::optional<std::int64_t> limit) {
    std::string sql =
        "SELECT id, started_ts, ended_ts, sample_interval_ms, policy_json, app_version, build, notes\n"
        "FROM capture_sessions\n"
        "ORDER BY started_ts DESC";
    // The placeholder exists only when a limit is given, and the bind below tests the same
    // condition; the two must change together. SQLite applies the limit before unreadable rows are
    // dropped, so a limit of 10 that meets one such row returns 9 sessions.
    if (limit) {
        sql += " LIMIT ?";
    }
    sql += ";";
    return m_database->withConnection([&](sqlite3* db) {
        SQLiteStatement statement(db, sql, "CaptureSession fetch statement is nil");
        if (limit) {
            statement.bindInt(1, *limit);
        }
        std::vector<CaptureSession> sessions;
        while (statement.nextRow()) {
            const auto id = statement.isNull(0) ? std::nullopt : Uuid::fromString(statement.text(0));
            if (!id) {
                continue;
            }
            // The policy was bound as a blob and is read back as bytes. It is decoded before the
            // session is built, so a skipped row never reaches the list half filled.
            auto policy = Coding::decode<CapturePolicy>(statement.bytes(4));
            if (!policy) {
                continue;
            }
            CaptureSession session;
            session.id = *id;
            session.startedTs = statement.int64(1);
            session.endedTs = statement.optionalInt64(2);
            session.sampleIntervalMs = statement.isNull(3) ? 5000 : statement.int64(3);
            session.policy = std::move(*policy);
            session.appVersion = statement.text(5);
            session.build = statement.text(6);
            session.notes = statement.optionalText(7);
            sessions.push_back(std::move(session));
        }
        return sessions;
    });
}

} // namespace OptionsDataKit
