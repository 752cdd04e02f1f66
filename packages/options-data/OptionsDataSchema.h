// The capture database's schema, version 1: the statements that create its
// four tables (underlying_quotes, option_quotes, capture_sessions,
// captured_contracts) and their indexes, in the order they run.
//
// Version 2 adds to both quote tables the column `delayed`: 1 when the
// broker marked the sampled quote as delayed, 0 when it did not, NULL for
// rows written before the column existed (not known).
//
// The lookup indexes come on top. They change no table and no schema version;
// they let the lookups read a time window of one symbol and right, or one
// expiry of it, instead of every row of the symbol. Every statement says
// IF NOT EXISTS, so running any of them again is harmless.
#pragma once

#include <array>
#include <string_view>

namespace OptionsDataKit::OptionsDataSchema {

inline constexpr std::array<std::string_view, 7> statements = {
    "CREATE TABLE IF NOT EXISTS underlying_quotes (\n"
    "    symbol TEXT NOT NULL,\n"
    "    ts INTEGER NOT NULL,\n"
    "    last REAL,\n"
    "    bid REAL,\n"
    "    ask REAL,\n"
    "    volume REAL,\n"
    "    PRIMARY KEY (symbol, ts)\n"
    ");",
    "CREATE INDEX IF NOT EXISTS idx_underlying_symbol_ts\nON underlying_quotes(symbol, ts);",
    "CREATE TABLE IF NOT EXISTS option_quotes (\n"
    "    symbol TEXT NOT NULL,\n"
    "    expiry INTEGER NOT NULL,\n"
    "    right TEXT NOT NULL,\n"
    "    strike INTEGER NOT NULL,\n"
    "    ts INTEGER NOT NULL,\n"
    "    bid REAL,\n"
    "    ask REAL,\n"
    "    mark REAL,\n"
    "    last REAL,\n"
    "    volume INTEGER,\n"
    "    open_interest INTEGER,\n"
    "    iv REAL,\n"
    "    delta REAL,\n"
    "    gamma REAL,\n"
    "    theta REAL,\n"
    "    vega REAL,\n"
    "    PRIMARY KEY (symbol, expiry, right, strike, ts)\n"
    ");",
    "CREATE INDEX IF NOT EXISTS idx_opt_contract_ts\nON option_quotes(symbol, expiry, right, strike, ts);",
    "CREATE INDEX IF NOT EXISTS idx_opt_symbol_exp_ts\nON option_quotes(symbol, expiry, ts);",
    "CREATE TABLE IF NOT EXISTS capture_sessions (\n"
    "    id TEXT PRIMARY KEY,\n"
    "    started_ts INTEGER,\n"
    "    ended_ts INTEGER,\n"
    "    sample_interval_ms INTEGER,\n"
    "    policy_json BLOB,\n"
    "    app_version TEXT,\n"
    "    build TEXT,\n"
    "    notes TEXT\n"
    ");",
    "CREATE TABLE IF NOT EXISTS captured_contracts (\n"
    "    session_id TEXT NOT NULL,\n"
    "    symbol TEXT NOT NULL,\n"
    "    expiry INTEGER NOT NULL,\n"
    "    right TEXT NOT NULL,\n"
    "    strike INTEGER NOT NULL,\n"
    "    PRIMARY KEY (session_id, symbol, expiry, right, strike)\n"
    ");",
};

// From version 1 to 2, in one transaction with the version change.
inline constexpr std::array<std::string_view, 2> versionTwoStatements = {
    "ALTER TABLE underlying_quotes ADD COLUMN delayed INTEGER;",
    "ALTER TABLE option_quotes ADD COLUMN delayed INTEGER;",
};

// Indexes of the lookups, created whenever a connection is migrated:
// - by symbol and time: every quote of a symbol in a range;
// - by symbol, right and time, then expiry and strike: the nearest-quote and
//   interpolation windows without an expiry, answered from the index alone;
// - by symbol, right, expiry and time, then strike: the same with an expiry,
//   and the distinct expiries quoted on a day, one index seek per expiry.
inline constexpr std::array<std::string_view, 3> lookupIndexStatements = {
    "CREATE INDEX IF NOT EXISTS idx_opt_symbol_ts\nON option_quotes(symbol, ts);",
    "CREATE INDEX IF NOT EXISTS idx_opt_symbol_right_ts\nON option_quotes(symbol, right, ts, expiry, strike);",
    "CREATE INDEX IF NOT EXISTS idx_opt_symbol_right_expiry_ts\nON option_quotes(symbol, right, expiry, ts, strike);",
};

} // namespace OptionsDataKit::OptionsDataSchema
