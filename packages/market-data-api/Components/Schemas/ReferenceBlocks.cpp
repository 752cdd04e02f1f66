// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "market-data-api/Components/Schemas/ReferenceBlocks.h"

CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceEquity);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceForex);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceFuture);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceFutureOption);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceIndex);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceMutualFund);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ReferenceOption);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::Fundamental);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::RegularMarket);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ExtendedMarket);
