// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "market-data-api/Components/Schemas/OptionChain.h"

CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::OptionDeliverables);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::OptionContract);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::OptionContractMap);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::Underlying);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::OptionChain);
