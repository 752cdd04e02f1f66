// The Account section tests' account service, on the wire to the fake broker,
// and the fixture's making and unmaking, which need every service whole.
#include "AccountTestSupport.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"
#include "Corvak/Schwab/SchwabAccountService.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabTokenProvider.h"

namespace AccountTesting {

// Builds and takes down the fixture under every Account test. The constructor makes the stores in
// the temporary folder, the scope over them and the projection over both, then hands raw pointers
// to all three to the view model, along with the manual clock. makeAccountService runs later, from
// SetUp, because it needs auth to be in place.
AccountTest::AccountTest()
    : stores(std::make_unique<Corvak::AccountHistoryStore>(folder.path())),
      scope(std::make_unique<Corvak::AccountDataScope>(*stores)),
      projection(std::make_unique<Corvak::AccountHistorySyncProjectionStore>(*stores, *scope)) {
    Corvak::AccountViewModel::Options options;
    options.stores = {stores.get(), scope.get(), projection.get()};
    options.clock = &clock;
    options.zone = QTimeZone("America/New_York");
    model = std::make_unique<Corvak::AccountViewModel>(options);
}

// Members go in reverse order of declaration, so the model is destroyed before the stores, scope
// and projection whose raw pointers it was given.
AccountTest::~AccountTest() = default;

void AccountTest::makeAccountService() {
    auto client = factory().makeTraderClient(Corvak::tokenFunction(auth.get()));
    // A fatal assertion leaves only this function, so service stays null and SetUp has to check
    // for the failure itself.
    ASSERT_TRUE(client.has_value());
    Corvak::SchwabAccountService::Options options;
    options.client = std::move(*client);
    options.tokenProvider = Corvak::tokenFunction(auth.get());
    options.transport = transport;
    options.apiOrigin = schwab.apiOrigin().toStdString();
    options.clock = &clock;
    options.zone = *SignalKit::MarketTimeZone::named("America/New_York");
    service = std::make_unique<Corvak::SchwabAccountService>(options);
}

} // namespace AccountTesting
