#include "Corvak/OptionsPicker/OptionsCaptureForm.h"

#include <QLocale>

#include <algorithm>

namespace Corvak {

namespace {

// The section's sampling period; the recorders keep their own.
constexpr std::int64_t sampleIntervalMs = 5000;

} // namespace

OptionsCaptureForm OptionsCaptureForm::seeded(QString symbol, const OptionsDataKit::CapturePolicy& policy) {
    OptionsCaptureForm form;
    form.captureSymbol = std::move(symbol);
    form.dteMin = static_cast<int>(policy.dteMin);
    form.dteMax = static_cast<int>(policy.dteMax);
    form.maxStrikeDistancePct = policy.maxStrikeDistancePct;
    form.maxStrikesPerExpiry = static_cast<int>(policy.maxStrikesPerExpiryPerRight);
    form.useDeltaFilter = policy.deltaMin.has_value() && policy.deltaMax.has_value();
    form.deltaMin = policy.deltaMin.value_or(0.45);
    form.deltaMax = policy.deltaMax.value_or(0.65);
    return form;
}

OptionsDataKit::CapturePolicy OptionsCaptureForm::makePolicy() const {
    OptionsDataKit::CapturePolicy policy;
    policy.sampleIntervalMs = sampleIntervalMs;
    policy.dteMin = dteMin;
    policy.dteMax = dteMax;
    policy.maxStrikeDistancePct = maxStrikeDistancePct;
    if (useDeltaFilter) {
        policy.deltaMin = std::min(deltaMin, deltaMax);
        policy.deltaMax = std::max(deltaMin, deltaMax);
    }
    policy.maxStrikesPerExpiryPerRight = maxStrikesPerExpiry;
    policy.alwaysCaptureTradedContracts = true;
    return policy;
}

OptionsDataKit::MarketDataExportFilter OptionsCaptureForm::exportFilter() const {
    OptionsDataKit::MarketDataExportFilter filter;
    if (!captureSymbol.isEmpty())
        filter.symbol = captureSymbol.toUpper().toStdString();
    return filter;
}

std::filesystem::path captureExportFolder(const std::filesystem::path& databasePath, const QDateTime& now) {
    // A fixed pattern in the C locale: Western digits and the 24-hour clock.
    const QString stamp = QLocale::c().toString(now.toLocalTime(), QStringLiteral("yyyyMMdd-HHmmss"));
    return databasePath.parent_path() / "exports" / ("supabase-" + stamp.toStdString());
}

QString captureExportStatusText(const OptionsDataKit::MarketDataExportResult& result,
                                const std::filesystem::path& folder) {
    return QStringLiteral("Exported %1 underlying + %2 option rows to %3.")
        .arg(QString::number(result.underlyingRowCount), QString::number(result.optionsRowCount),
             QString::fromStdString(folder.string()));
}

QString captureExportFailureText(const QString& description) {
    return QStringLiteral("Export failed: ") + description;
}

} // namespace Corvak
