// How a status or an instruction looks in the Account tables and forms:
//
//   status group   statuses                                             symbol             tone
//   complete       FILLED, VALID                                        checkmark.circle   bullish
//   working        WORKING, QUEUED, ACCEPTED, AWAITING_PARENT_ORDER,    circle.dotted      neutral
//                  AWAITING_CONDITION, AWAITING_STOP_CONDITION,
//                  AWAITING_MANUAL_REVIEW, AWAITING_UR_OUT, NEW
//   pending        PENDING_ACTIVATION, PENDING_CANCEL, PENDING_REPLACE, clock              caution
//                  PENDING_ACKNOWLEDGEMENT, PENDING_RECALL, PENDING
//   ended          CANCELED, EXPIRED, REJECTED, INVALID, REPLACED       xmark.circle       bearish
//   other          anything else                                        circle             neutral
//
// An instruction reads "Multi-leg" for "MULTI", else its words; it is bullish
// when the raw text begins with "BUY", bearish with "SELL", neutral otherwise.
#pragma once

#include "LiveSimStudioKit/MarketTone.h"

#include <QString>

namespace Corvak::AccountStatusStyle {

const char* statusSymbol(const QString& status);
LiveSimStudioKit::MarketTone statusTone(const QString& status);
QString instructionText(const QString& instruction);
LiveSimStudioKit::MarketTone instructionTone(const QString& instruction);

} // namespace Corvak::AccountStatusStyle
