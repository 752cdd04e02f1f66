// Screens of the Options Picker section in the signed-in main window, after
// its analysis of SPY against the demonstration's synthetic market: the
// scanner with the pick, the chain by expiration, open interest by
// expiration and the configuration with the quote capture.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/OptionsPicker/OptionsPickerRootView.h"

#include <QLabel>
#include <QTabWidget>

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

} // namespace

void registerOptionsPickerScreens(ScreenRegistry& screens) {
    const QSize size(1240, 780);
    screens.add(QStringLiteral("optionspicker-scanner"), size, pickerTab(0));
    screens.add(QStringLiteral("optionspicker-chain"), size, pickerTab(1));
    screens.add(QStringLiteral("optionspicker-open-contracts"), size, pickerTab(2));
    screens.add(QStringLiteral("optionspicker-config"), size, pickerTab(3));
}

} // namespace Screens
