// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "market-data-api/Components/Schemas/InstrumentResponse.h"

CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::Instrument);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::Bond);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::FundamentalInst);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::InstrumentResponse);
