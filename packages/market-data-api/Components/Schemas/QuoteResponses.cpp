// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "market-data-api/Components/Schemas/QuoteResponses.h"

CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::EquityResponse);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::OptionResponse);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ForexResponse);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::FutureResponse);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::FutureOptionResponse);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::IndexResponse);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::MutualFundResponse);
