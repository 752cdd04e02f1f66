// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "trader-api/Components/Schemas/OrderLegs.h"

CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::OrderLegCollection);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::ExecutionLeg);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::OrderActivity);
