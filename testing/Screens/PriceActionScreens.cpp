// Screens of the Price Action section over the app's Schwab connection to the
// fake broker's synthetic market: the Live and Signals tabs after a refresh of
// SPY's minute bars.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/PriceAction/PriceActionFeatureView.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Shell/BackendServices.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "testing/WaitUntil.h"

#include <QTabWidget>

namespace Screens {

namespace {

std::unique_ptr<QWidget> priceAction(ScreenFixture& fixture, int tab) {
    auto& connection = *fixture.app().backend()->schwab;
    Corvak::PriceActionViewModel::Services services;
    services.marketData = connection.meanReversionMarketData();
    services.streaming = connection.streaming();
    auto* model = new Corvak::PriceActionViewModel(std::move(services));
    model->refreshLiveData();
    Testing::waitUntil([&] { return !model->isLoading(); }, std::chrono::seconds(30));
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* view = new Corvak::PriceActionFeatureView(model, parent);
        view->tabs()->setCurrentIndex(tab);
        view->setMinimumHeight(ScreenRegistry::mainWindowSize.height() - 40);
        return view;
    });
    model->setParent(panel.get());
    fixture.settle();
    return panel;
}

} // namespace

void registerPriceActionScreens(ScreenRegistry& screens) {
    const auto size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("priceaction-live"), size, [](ScreenFixture& f) { return priceAction(f, 0); });
    screens.add(QStringLiteral("priceaction-signals"), size, [](ScreenFixture& f) { return priceAction(f, 1); });
}

} // namespace Screens
