// The capture section's fields, the policy they make, the export's folder,
// filter and result lines.
#include "Corvak/OptionsPicker/CaptureContractSelection.h"
#include "Corvak/OptionsPicker/OptionsCaptureForm.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using Corvak::OptionsCaptureForm;

OptionsCaptureForm defaults() {
    return OptionsCaptureForm::seeded(QStringLiteral("SPY"), Corvak::defaultCapturePolicy(SignalKit::StrategyConfig{}));
}

TEST(OptionsCaptureForm, SeedsFromTheDefaultPolicyAndMakesItBack) {
    const auto form = defaults();
    EXPECT_EQ(form.dteMin, 0);
    EXPECT_EQ(form.dteMax, 21);
    EXPECT_EQ(form.maxStrikeDistancePct, 0.025);
    EXPECT_EQ(form.maxStrikesPerExpiry, 12);
    EXPECT_TRUE(form.useDeltaFilter);
    EXPECT_EQ(form.deltaMin, 0.45);
    EXPECT_EQ(form.deltaMax, 0.65);

    const auto policy = form.makePolicy();
    EXPECT_EQ(policy.sampleIntervalMs, 5000);
    EXPECT_EQ(policy.dteMin, 0);
    EXPECT_EQ(policy.dteMax, 21);
    EXPECT_EQ(policy.maxStrikeDistancePct, 0.025);
    EXPECT_EQ(policy.deltaMin, 0.45);
    EXPECT_EQ(policy.deltaMax, 0.65);
    EXPECT_EQ(policy.maxStrikesPerExpiryPerRight, 12);
    EXPECT_TRUE(policy.alwaysCaptureTradedContracts);
}

TEST(OptionsCaptureForm, DeltaBoundsAndDayWindow) {
    struct Case {
        const char* name;
        bool useDelta;
        double deltaMin, deltaMax;
        int dteMin, dteMax;
        std::optional<double> policyMin, policyMax;
    };
    const Case cases[] = {
        {"in order", true, 0.30, 0.80, 0, 21, 0.30, 0.80},
        {"swapped sliders are put in order", true, 0.80, 0.30, 0, 21, 0.30, 0.80},
        {"filter off: no bound", false, 0.45, 0.65, 0, 21, std::nullopt, std::nullopt},
        {"days carried as set, even crossed", true, 0.45, 0.65, 30, 21, 0.45, 0.65},
    };
    for (const auto& c : cases) {
        auto form = defaults();
        form.useDeltaFilter = c.useDelta;
        form.deltaMin = c.deltaMin;
        form.deltaMax = c.deltaMax;
        form.dteMin = c.dteMin;
        form.dteMax = c.dteMax;
        const auto policy = form.makePolicy();
        EXPECT_EQ(policy.deltaMin, c.policyMin) << c.name;
        EXPECT_EQ(policy.deltaMax, c.policyMax) << c.name;
        EXPECT_EQ(policy.dteMin, c.dteMin) << c.name;
        EXPECT_EQ(policy.dteMax, c.dteMax) << c.name;
    }
    // A policy without delta bounds seeds the sliders at 0.45 and 0.65, filter off.
    auto open = Corvak::defaultCapturePolicy(SignalKit::StrategyConfig{});
    open.deltaMax.reset();
    const auto seeded = OptionsCaptureForm::seeded(QStringLiteral("QQQ"), open);
    EXPECT_FALSE(seeded.useDeltaFilter);
    EXPECT_EQ(seeded.deltaMin, 0.45);
    EXPECT_EQ(seeded.deltaMax, 0.65);
}

TEST(OptionsCaptureForm, ExportFolderFilterAndLines) {
    auto form = defaults();
    form.captureSymbol = QStringLiteral("spy");
    EXPECT_EQ(form.exportFilter().symbol, "SPY");
    EXPECT_FALSE(form.exportFilter().startTs);
    EXPECT_FALSE(form.exportFilter().endTs);
    form.captureSymbol.clear();
    EXPECT_FALSE(form.exportFilter().symbol) << "an empty symbol exports every symbol";

    // Local time, 24-hour clock, Western digits, whatever the default locale.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QDateTime afternoon(QDate(2024, 6, 14), QTime(15, 4, 5), QTimeZone::systemTimeZone());
    const auto folder = Corvak::captureExportFolder("/data/Corvak/marketdata.sqlite", afternoon);
    QLocale::setDefault(previous);
    EXPECT_EQ(folder, std::filesystem::path("/data/Corvak/exports/supabase-20240614-150405"));
    EXPECT_NE(Corvak::captureExportFolder("/data/marketdata.sqlite", afternoon.addSecs(1)),
              Corvak::captureExportFolder("/data/marketdata.sqlite", afternoon));

    OptionsDataKit::MarketDataExportResult result;
    result.underlyingRowCount = 12345;
    result.optionsRowCount = 7;
    EXPECT_EQ(Corvak::captureExportStatusText(result, folder),
              "Exported 12345 underlying + 7 option rows to /data/Corvak/exports/supabase-20240614-150405.");
    EXPECT_EQ(Corvak::captureExportFailureText(QStringLiteral("disk full")), "Export failed: disk full");
}

} // namespace
