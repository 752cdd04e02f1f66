// Screens of the Options Picker section in the signed-in main window, after
// its analysis of SPY against the demonstration's synthetic market: the
// scanner with the pick, the chain by expiration, open interest by
// expiration and the configuration with the quote capture; the configuration
// with a weight preset chosen; and the capture section while a capture of the
// synthetic market runs, after an export.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/OptionsPicker/ConfigTabView.h"
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/OptionsPicker/OptionsCaptureSection.h"
#include "Corvak/OptionsPicker/OptionsPickerRootView.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Shell/CorvakApp.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>

namespace Screens {

namespace {

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> pickerTab(int tab) {
    return [tab](ScreenFixture& fixture) {
        auto window = fixture.mainWindow(Corvak::AppSection::optionsPicker);
        if (auto* root = window->findChild<Corvak::OptionsPickerRootView*>(); root && root->model()) {
            for (int round = 0; round < 40 && root->model()->isAnalyzing(); ++round)
                fixture.settle(std::chrono::milliseconds(100));
            // The chart replots on the turn of the event loop after its data.
            fixture.settle(std::chrono::milliseconds(200));
        }
        if (auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("optionsPickerTabs")))
            tabs->setCurrentIndex(tab);
        fixture.settle();
        // The open-contracts tab loads its own chain once it shows.
        if (auto* status = window->findChild<QLabel*>(QStringLiteral("openInterestStatus"))) {
            for (int round = 0; round < 40 && status->text() == QStringLiteral("Loading open interest…"); ++round)
                fixture.settle(std::chrono::milliseconds(100));
        }
        return window;
    };
}

// The config tab after choosing the "High liquidity" preset and the
// aggressive profile.
std::unique_ptr<QWidget> configWithPreset(ScreenFixture& fixture) {
    auto window = pickerTab(3)(fixture);
    if (auto* config = window->findChild<Corvak::ConfigTabView*>()) {
        if (auto* aggressive = config->findChild<QAbstractButton*>(QStringLiteral("configRiskAggressive")))
            aggressive->click();
        if (auto* preset = config->findChild<QAbstractButton*>(QStringLiteral("configPreset-highLiquidity")))
            preset->click();
        if (auto* scroll = config->findChild<QScrollArea*>())
            scroll->verticalScrollBar()->setValue(220);
    }
    fixture.settle();
    return window;
}

// The capture section over a capture of the synthetic market into a scratch
// database, running, after an export of SPY.
std::unique_ptr<QWidget> captureRunning(ScreenFixture& fixture) {
    static QTemporaryDir scratch;
    auto* connection = fixture.app().backend() ? fixture.app().backend()->schwab.get() : nullptr;
    Corvak::OptionsCaptureManager::Options options;
    options.databasePath = (scratch.path() + QStringLiteral("/marketdata.sqlite")).toStdString();
    options.clock = &fixture.clock();
    auto made = Corvak::OptionsCaptureManager::make(options);
    Corvak::OptionsCaptureManager* capture = made ? made->release() : nullptr;
    if (capture && connection)
        capture->setServices(connection->streaming(), connection->optionChains(), connection->authService());
    Corvak::OptionsCaptureSection* section = nullptr;
    auto window = fixture.panel([&](QWidget* parent) -> QWidget* {
        section = new Corvak::OptionsCaptureSection(QStringLiteral("SPY"), capture, parent);
        return section;
    });
    if (capture) {
        // The capture belongs to the picture's window.
        capture->setParent(window.get());
        auto starting = capture->start(QStringLiteral("SPY"), section->makePolicy());
        for (int round = 0; round < 40 && capture->state().kind != Corvak::OptionsCaptureManager::State::Kind::running;
             ++round)
            fixture.settle(std::chrono::milliseconds(100));
        // The export holds what was sampled: the broker streams the chosen
        // contracts (the peers tick only when asked here), then the clock
        // steps over two sampling instants.
        auto* streaming = connection->streaming();
        const auto streams = [&] {
            const auto symbols = capture->capturedSymbols();
            return streaming && !symbols.isEmpty() &&
                   std::all_of(symbols.begin(), symbols.end(),
                               [&](const QString& symbol) { return streaming->isStreaming(symbol); });
        };
        for (int round = 0; round < 50 && !streams(); ++round) {
            fixture.peers().tick();
            fixture.settle(std::chrono::milliseconds(100));
        }
        const auto interval = std::chrono::milliseconds(capture->capturePolicy().sampleIntervalMs);
        for (int sample = 0; sample < 2 && interval.count() > 0; ++sample) {
            fixture.clock().advance(interval);
            fixture.peers().tick();
            fixture.settle(std::chrono::milliseconds(150));
        }
        auto exporting = section->exportCaptureData();
        for (int round = 0; round < 40 && section->isExporting(); ++round)
            fixture.settle(std::chrono::milliseconds(100));
    }
    fixture.settle();
    return window;
}

} // namespace

void registerOptionsPickerScreens(ScreenRegistry& screens) {
    const QSize size(1240, 780);
    screens.add(QStringLiteral("optionspicker-scanner"), size, pickerTab(0));
    screens.add(QStringLiteral("optionspicker-chain"), size, pickerTab(1));
    screens.add(QStringLiteral("optionspicker-open-contracts"), size, pickerTab(2));
    screens.add(QStringLiteral("optionspicker-config"), size, pickerTab(3));
    screens.add(QStringLiteral("optionspicker-config-presets"), size, configWithPreset);
    screens.add(QStringLiteral("optionspicker-capture"), QSize(620, 720), captureRunning);
}

} // namespace Screens
