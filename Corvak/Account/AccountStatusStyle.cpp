/*
 * Turns raw status and instruction codes into a symbol, a tone and display text. Symbol and tone
 * of a status both go through one grouping, so a code added there changes both together. Codes
 * that no rule knows end in a plain circle and a neutral tone.
 */
#include "Corvak/Account/AccountStatusStyle.h"

#include "Corvak/Account/AccountFormat.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QSet>

namespace Corvak::AccountStatusStyle {

using namespace Symbols::Literals;
using LiveSimStudioKit::MarketTone;

namespace {

// Working and other share the neutral tone and differ only in their symbol.
enum class Group { complete, working, pending, ended, other };

// Matches whole codes, case included: "PENDING_CANCEL" is pending, but "filled" falls to other.
// The sets are built once, on the first call.
Group groupOf(const QString& status) {
    static const QSet<QString> complete{"FILLED", "VALID"};
    static const QSet<QString> working{"WORKING", "QUEUED", "ACCEPTED", "AWAITING_PARENT_ORDER", "AWAITING_CONDITION",
                                       "AWAITING_STOP_CONDITION", "AWAITING_MANUAL_REVIEW", "AWAITING_UR_OUT", "NEW"};
    static const QSet<QString> pending{"PENDING_ACTIVATION", "PENDING_CANCEL", "PENDING_REPLACE",
                                       "PENDING_ACKNOWLEDGEMENT", "PENDING_RECALL", "PENDING"};
    static const QSet<QString> ended{"CANCELED", "EXPIRED", "REJECTED", "INVALID", "REPLACED"};
    if (complete.contains(status)) {
        return Group::complete;
    }
    if (working.contains(status)) {
        return Group::working;
    }
    if (pending.contains(status)) {
        return Group::pending;
    }
    if (ended.contains(status)) {
        return Group::ended;
    }
    return Group::other;
}

} // namespace

const char* statusSymbol(const QString& status) {
    switch (groupOf(status)) {
    case Group::complete: return "checkmark.circle"_symbol;
    case Group::working: return "circle.dotted"_symbol;
    case Group::pending: return "clock"_symbol;
    case Group::ended: return "xmark.circle"_symbol;
    case Group::other: break;
    }
    return "circle"_symbol;
}

MarketTone statusTone(const QString& status) {
    switch (groupOf(status)) {
    case Group::complete: return MarketTone::bullish;
    case Group::pending: return MarketTone::caution;
    case Group::ended: return MarketTone::bearish;
    case Group::working:
    case Group::other: break;
    }
    return MarketTone::neutral;
}

// "MULTI" is this program's own summary of several leg instructions, so it gets its wording here
// before the general label.
QString instructionText(const QString& instruction) {
    return instruction == QStringLiteral("MULTI") ? QStringLiteral("Multi-leg") : AccountFormat::displayLabel(instruction);
}

// Splits at the first "_TO_". In "BUY_TO_OPEN" it sits at 3, so "BUY" makes the first line and
// "OPEN", from 7 on, the second, after "to ".
AccountFormat::CellLines instructionLines(const QString& instruction) {
    static const QString joint = QStringLiteral("_TO_");
    const auto at = instruction.indexOf(joint);
    // Without text on both sides of the joint, as in "BUY", "_TO_OPEN" or "BUY_TO_", the whole
    // code stays on one line.
    if (at <= 0 || at + joint.size() >= instruction.size()) {
        return {instructionText(instruction), {}};
    }
    return {AccountFormat::displayLabel(instruction.left(at)),
            QStringLiteral("to ") + AccountFormat::displayLabel(instruction.mid(at + joint.size()))};
}

// Looks at the start alone, so "BUY_TO_CLOSE" is bullish like "BUY", and "MULTI" is neutral.
MarketTone instructionTone(const QString& instruction) {
    if (instruction.startsWith(QStringLiteral("BUY"))) {
        return MarketTone::bullish;
    }
    if (instruction.startsWith(QStringLiteral("SELL"))) {
        return MarketTone::bearish;
    }
    return MarketTone::neutral;
}

} // namespace Corvak::AccountStatusStyle
