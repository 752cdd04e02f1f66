// The broker services of the Price Action option recommendation tests: a
// connected sign-in, the preferences and streaming services over it, and the
// option-chain service.
#include "PriceActionOptionsFixture.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "market-data-api/Client.h"

#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"

namespace PriceActionOptionsTesting {

PriceActionOptionsTest::PriceActionOptionsTest() = default;
PriceActionOptionsTest::~PriceActionOptionsTest() = default;

std::shared_ptr<Corvak::SchwabOptionChainService> PriceActionOptionsTest::connectBroker() {
    auth = connectedAuthService();
    makeStreamingServices(auth.get(), preferences, streaming);
    if (HasFatalFailure()) {
        return nullptr;
    }
    return makeOptionChainService(auth.get());
}

} // namespace PriceActionOptionsTesting
