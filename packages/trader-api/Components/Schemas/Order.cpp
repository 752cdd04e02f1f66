// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "trader-api/Components/Schemas/Order.h"

CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::OrderStorage);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Order);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::OrderRequestStorage);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::OrderRequest);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::PreviewOrder);
