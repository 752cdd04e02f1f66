// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "market-data-api/Components/Schemas/QuoteBlocks.h"

CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteEquity);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteForex);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteFuture);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteFutureOption);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteIndex);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteMutualFund);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::QuoteOption);
