// What the Trade Forensics screens show, as plain functions of the state
// holder's values, in the user's current locale (QLocale's default):
//
//   tiles                 the five summary figures with unit, alert and detail
//   accountLines          "12 option legs · 4 matched" and "3 without IDs"
//   exportResultText      "1,234 option trades in 2 account files", or for an
//                         export of no rows "Nothing to export: …"
//   exportProgressText    "Exporting… 1,000 of 4,200 rows"
//   skippedRecordsText    the saved records that could not be read, by account
//   statusLabel           the row's status words, symbol and tone
//   bucketLines           a position's instrument and the line under it, as the
//                         Account tables show it ("SPY $534 Call" over "Jun 11, 2025")
//   netAmountText         a position's net cash with its sign, "+$73.28", "-$2.04"
//   wholeContracts        1.5 -> "1"; not finite or out of range -> "—"
//   updatedText           "Updated 5 minutes ago", "Updated now", "Refreshing…" (the Account tables' wording)
//
// Grouped counts use the locale's grouping ("1,203"); plain counts are bare
// digits ("1203"); the word after a count is singular for exactly one
// ("1 option leg"). Joined parts use " · " and running states end in "…".
#pragma once

#include "Corvak/Account/AccountFormat.h"
#include "LiveSimStudioKit/MarketTone.h"
#include "TradeForensicsKit/TradeForensicsExportBundleWriter.h"
#include "TradeForensicsKit/TradeForensicsModels.h"

#include <QString>

#include <optional>
#include <vector>

namespace Corvak::TradeForensicsTexts {

struct Tile {
    QString value;
    QString unit;
    std::optional<QString> alert;
    std::optional<QString> detail;
    bool operator==(const Tile&) const = default;
};

struct AccountLines {
    QString title;
    QString subtitle;
    QString counts;
    // Only when rows lack a position identifier.
    std::optional<QString> warning;
    bool operator==(const AccountLines&) const = default;
};

struct StatusLabel {
    QString text;
    QString symbol;
    LiveSimStudioKit::MarketTone tone;
    bool operator==(const StatusLabel&) const = default;
};

QString groupedCount(long long value);
QString plainCount(long long value);
QString wholeContracts(double contracts);

std::vector<Tile> tiles(const TradeForensicsKit::TradeForensicsDatasetSummary& summary);
AccountLines accountLines(const TradeForensicsKit::TradeForensicsAccountCoverage& coverage);
// An export that wrote no option trade: shown as nothing exported, not as a success.
bool exportWasEmpty(const TradeForensicsKit::TradeForensicsExportBundleResult& result);
QString exportResultText(const TradeForensicsKit::TradeForensicsExportBundleResult& result);
QString exportProgressText(std::size_t written, std::size_t total);
// Nothing when every record was read.
std::optional<QString> skippedRecordsText(const std::vector<TradeForensicsKit::TradeForensicsSkippedRecord>& skipped);
StatusLabel statusLabel(TradeForensicsKit::TradeForensicsPositionBucketStatus status);
AccountFormat::CellLines bucketLines(const TradeForensicsKit::TradeForensicsPositionBucket& bucket);
QString netAmountText(const TradeForensicsKit::TradeForensicsPositionBucket& bucket);
QString openedClosedText(const TradeForensicsKit::TradeForensicsPositionBucket& bucket);
std::optional<QString> unknownRowsText(const TradeForensicsKit::TradeForensicsPositionBucket& bucket);
QString updatedText(bool isLoading, const std::optional<Clock::Instant>& lastLoadedAt, Clock::Instant now);

inline const QString explanation =
    QStringLiteral("Export writes the option trades as CSV files for the trade-pairing scripts.");
inline const QString exportHelp = QStringLiteral("Write the option trades as CSV files for the trade-pairing scripts");
inline const QString refreshHelp = QStringLiteral("Reload saved account history (Ctrl+R)");
inline const QString noAccounts = QStringLiteral("No synced accounts yet.");

} // namespace Corvak::TradeForensicsTexts
