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
// In a table it takes two lines, its action over what the action does to the
// position ("SELL_TO_CLOSE": "Sell" over "to Close"), so a narrow column shows
// it whole; an instruction without "_TO_" keeps one line ("Sell Short").
#pragma once

#include "Corvak/Account/AccountFormat.h"

#include "LiveSimStudioKit/MarketTone.h"

#include <QString>

namespace Corvak::AccountStatusStyle {

const char* statusSymbol(const QString& status);
LiveSimStudioKit::MarketTone statusTone(const QString& status);
QString instructionText(const QString& instruction);
AccountFormat::CellLines instructionLines(const QString& instruction);
LiveSimStudioKit::MarketTone instructionTone(const QString& instruction);

} // namespace Corvak::AccountStatusStyle
