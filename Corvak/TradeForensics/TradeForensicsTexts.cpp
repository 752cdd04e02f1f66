#include "Corvak/TradeForensics/TradeForensicsTexts.h"

#include "Corvak/Account/AccountFormat.h"
#include "Corvak/AccountHistory/AccountNumberMask.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace Corvak::TradeForensicsTexts {

using namespace TradeForensicsKit;

namespace {

const QString dot = QStringLiteral(" \u00B7 ");

// The word that follows a count, singular for exactly one ("1 option leg").
QString noun(long long count, const char* singular, const char* plural) {
    return QString::fromLatin1(count == 1 ? singular : plural);
}

} // namespace

QString groupedCount(long long value) {
    return QLocale().toString(value);
}

QString plainCount(long long value) {
    return QString::number(value);
}

QString wholeContracts(double contracts) {
    const double whole = std::trunc(contracts);
    // Beyond the 64-bit range (or not a number) there is no whole count to show.
    if (!std::isfinite(whole) || whole >= 9.2e18 || whole <= -9.2e18) {
        return AccountFormat::placeholder;
    }
    return plainCount(static_cast<long long>(whole));
}

std::vector<Tile> tiles(const TradeForensicsDatasetSummary& summary) {
    std::vector<Tile> made;
    made.push_back({groupedCount(summary.optionTradeRows), noun(summary.optionTradeRows, "option leg", "option legs"),
                    std::nullopt,
                    groupedCount(summary.tradeRows) + QLatin1Char(' ') +
                        noun(summary.tradeRows, "trade transaction", "trade transactions")});
    made.push_back({groupedCount(summary.pairedBuckets), noun(summary.pairedBuckets, "matched position", "matched positions"),
                    std::nullopt, groupedCount(summary.openingOnlyBuckets) + QStringLiteral(" still open")});
    made.push_back({groupedCount(summary.unresolvedBuckets), noun(summary.unresolvedBuckets, "needs review", "need review"),
                    summary.unresolvedBuckets > 0 ? std::optional<QString>(QStringLiteral("Check before exporting"))
                                                  : std::nullopt,
                    std::nullopt});
    made.push_back({groupedCount(summary.distinctSymbols), noun(summary.distinctSymbols, "symbol", "symbols"), std::nullopt,
                    groupedCount(summary.totalProjectedRows) + QLatin1Char(' ') +
                        noun(summary.totalProjectedRows, "transaction read", "transactions read")});
    const long long incomplete =
        static_cast<long long>(summary.rowsMissingPositionIdentifier) + summary.rowsMissingPositionEffect;
    made.push_back({groupedCount(incomplete), noun(incomplete, "incomplete row", "incomplete rows"), std::nullopt,
                    plainCount(summary.rowsMissingPositionIdentifier) + QStringLiteral(" without IDs, ") +
                        plainCount(summary.rowsMissingPositionEffect) + QStringLiteral(" without open/close")});
    return made;
}

AccountLines accountLines(const TradeForensicsAccountCoverage& coverage) {
    AccountLines lines;
    lines.title = displayMaskedStoredAccountNumber(coverage.accountLabel);
    lines.subtitle = QString::fromStdString(coverage.accountType);
    lines.counts = plainCount(coverage.optionTradeRows) + QLatin1Char(' ') +
                   noun(coverage.optionTradeRows, "option leg", "option legs") + dot +
                   plainCount(coverage.pairedBuckets) + QStringLiteral(" matched");
    if (coverage.rowsMissingPositionIdentifier >= 1) {
        lines.warning = plainCount(coverage.rowsMissingPositionIdentifier) + QStringLiteral(" without IDs");
    }
    return lines;
}

bool exportWasEmpty(const TradeForensicsExportBundleResult& result) {
    return result.exportedRowCount == 0;
}

QString exportResultText(const TradeForensicsExportBundleResult& result) {
    if (exportWasEmpty(result)) {
        return QStringLiteral("Nothing to export: the account history holds no option trades");
    }
    return groupedCount(result.exportedRowCount) + QLatin1Char(' ') +
           noun(result.exportedRowCount, "option trade", "option trades") + QStringLiteral(" in ") +
           plainCount(result.accountFileCount) + QStringLiteral(" account file") +
           (result.accountFileCount == 1 ? QString() : QStringLiteral("s"));
}

QString exportProgressText(std::size_t written, std::size_t total) {
    if (total == 0) {
        return QStringLiteral("Exporting\u2026");
    }
    return QStringLiteral("Exporting\u2026 ") + groupedCount(static_cast<long long>(written)) + QStringLiteral(" of ") +
           groupedCount(static_cast<long long>(total)) + QStringLiteral(" rows");
}

std::optional<QString> skippedRecordsText(const std::vector<TradeForensicsSkippedRecord>& skipped) {
    if (skipped.empty()) {
        return std::nullopt;
    }
    QStringList accounts;
    for (const auto& record : skipped) {
        accounts << (record.accountLabel.empty() ? QStringLiteral("Unknown") : displayMaskedStoredAccountNumber(record.accountLabel));
    }
    const auto count = static_cast<long long>(skipped.size());
    return plainCount(count) + (count == 1 ? QStringLiteral(" saved history record") : QStringLiteral(" saved history records")) +
           QStringLiteral(" could not be read and ") + (count == 1 ? QStringLiteral("was") : QStringLiteral("were")) +
           QStringLiteral(" left out: ") + accounts.join(QStringLiteral(", ")) + QStringLiteral(".");
}

StatusLabel statusLabel(TradeForensicsPositionBucketStatus status) {
    using Tone = LiveSimStudioKit::MarketTone;
    switch (status) {
    case TradeForensicsPositionBucketStatus::paired:
        return {QStringLiteral("Matched"), QStringLiteral("checkmark.circle"), Tone::neutral};
    case TradeForensicsPositionBucketStatus::openingOnly:
        return {QStringLiteral("Still open"), QStringLiteral("circle.lefthalf.filled"), Tone::neutral};
    case TradeForensicsPositionBucketStatus::closingOnly:
        return {QStringLiteral("Close without open"), QStringLiteral("exclamationmark.triangle"), Tone::caution};
    case TradeForensicsPositionBucketStatus::unresolved:
        return {QStringLiteral("Needs review"), QStringLiteral("exclamationmark.triangle"), Tone::caution};
    }
    return {QStringLiteral("Needs review"), QStringLiteral("exclamationmark.triangle"), Tone::caution};
}

AccountFormat::CellLines bucketLines(const TradeForensicsPositionBucket& bucket) {
    return AccountFormat::instrumentLines(QString::fromStdString(bucket.symbol), QString::fromStdString(bucket.description));
}

QString netAmountText(const TradeForensicsPositionBucket& bucket) {
    return AccountFormat::signedCurrencyText(bucket.netAmount);
}

QString openedClosedText(const TradeForensicsPositionBucket& bucket) {
    return QStringLiteral("Opened ") + wholeContracts(bucket.openingContracts) + QStringLiteral(" \u00B7 Closed ") +
           wholeContracts(bucket.closingContracts);
}

std::optional<QString> unknownRowsText(const TradeForensicsPositionBucket& bucket) {
    if (bucket.unknownEffectRows < 1) {
        return std::nullopt;
    }
    return plainCount(bucket.unknownEffectRows) + QStringLiteral(" unknown");
}

QString updatedText(bool isLoading, const std::optional<Clock::Instant>& lastLoadedAt, Clock::Instant now) {
    if (isLoading) {
        return QStringLiteral("Refreshing\u2026");
    }
    if (!lastLoadedAt) {
        return {};
    }
    // The same wording as the Account section's tables.
    return QStringLiteral("Updated ") + AccountFormat::relativeText(*lastLoadedAt, now);
}

} // namespace Corvak::TradeForensicsTexts
