// The cached transaction mirror types live with the trade-forensics kit, which
// reads them without Qt; the account-history code names them here.
#pragma once

#include "TradeForensicsKit/SchwabCachedTransaction.h"

namespace Corvak {

using TradeForensicsKit::SchwabCachedInstrument;
using TradeForensicsKit::SchwabCachedTransaction;
using TradeForensicsKit::SchwabCachedTransferItem;

} // namespace Corvak
