// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "market-data-api/Components/Schemas/ErrorResponse.h"

CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ErrorSource);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::_Error);
CODING_INSTANTIATE_RECORD(SchwabMarketDataAPI::Components::Schemas::ErrorResponse);
