// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "market-data-api/Components/Schemas/Screener.h"

CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::Screener);
