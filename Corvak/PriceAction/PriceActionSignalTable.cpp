#include "Corvak/PriceAction/PriceActionSignalTable.h"

#include "signals/time/MarketTimeZone.h"

#include <QDateTime>

#include <chrono>

namespace Corvak {

namespace {

QString sideText(SignalKit::TradeSide side) {
    return side == SignalKit::TradeSide::long_ ? QStringLiteral("Long") : QStringLiteral("Short");
}

QString strategyText(SignalKit::StrategyType type) {
    return type == SignalKit::StrategyType::breakoutAcceptance ? QStringLiteral("Breakout")
                                                               : QStringLiteral("Mean Reversion");
}

QString stateText(SignalKit::SignalState state) {
    switch (state) {
    case SignalKit::SignalState::candidate:
        return QStringLiteral("Candidate");
    case SignalKit::SignalState::confirmed:
        return QStringLiteral("Confirmed");
    case SignalKit::SignalState::invalidated:
        return QStringLiteral("Invalidated");
    }
    return {};
}

// The signal's time on the New York wall clock, where the session is read.
QString timeText(Clock::Instant instant) {
    // The wall-clock reading counted as if it were UTC, so Qt formats it unshifted.
    const auto local = SignalKit::MarketTimeZone::newYork().toLocal(instant);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(local.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

QStringList signalColumnTitles() {
    return {QStringLiteral("Side"),  QStringLiteral("Strategy"),   QStringLiteral("Time (ET)"),
            QStringLiteral("State"), QStringLiteral("Confidence"), QStringLiteral("Trigger")};
}

QStringList signalRowTexts(const SignalKit::TradeSignal& signal) {
    return {sideText(signal.side),
            strategyText(signal.strategyType),
            timeText(signal.timestamp),
            stateText(signal.state),
            QString::asprintf("%.0f%%", signal.confidence * 100),
            QString::asprintf("%.2f", signal.triggerLevel.price)};
}

void PriceActionSignalTableModel::setSignals(std::vector<SignalKit::TradeSignal> tradeSignals) {
    beginResetModel();
    m_rows.clear();
    for (auto it = tradeSignals.rbegin(); it != tradeSignals.rend(); ++it) {
        m_rows.push_back(signalRowTexts(*it));
    }
    endResetModel();
}

int PriceActionSignalTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PriceActionSignalTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(signalColumnTitles().size());
}

QVariant PriceActionSignalTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return m_rows.at(index.row()).value(index.column());
}

QVariant PriceActionSignalTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return {};
    }
    return signalColumnTitles().value(section);
}

} // namespace Corvak
