// Compiles the coding of the records this header declares, once for every
// file that decodes, encodes, compares or hashes them.
#include "trader-api/Components/Schemas/BaseInstruments.h"

CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::TransactionBaseInstrument);
CODING_INSTANTIATE_RECORD(SchwabTraderAPI::Components::Schemas::AccountsBaseInstrument);
