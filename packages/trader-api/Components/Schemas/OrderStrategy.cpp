// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "trader-api/Components/Schemas/OrderStrategy.h"

// Lists the same twelve records, in the same order, as the CODING_EXTERN_RECORD lines that close
// the header, so that the coding announced there is compiled here. A record added to or removed
// from one list has to be changed in the other too. The enums need no line, because their tables
// are constexpr functions in the header.
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::OrderBalance);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::OrderLeg);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::OrderStrategy);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::OrderValidationDetail);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::OrderValidationResult);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::CommissionValue);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::CommissionLeg);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Commission);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::FeeValue);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::FeeLeg);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::Fees);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::CommissionAndFee);
