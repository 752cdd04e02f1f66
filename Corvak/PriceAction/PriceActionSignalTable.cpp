#include "Corvak/PriceAction/PriceActionSignalTable.h"

#include "Corvak/PriceAction/PriceActionTexts.h"

namespace Corvak {

QStringList signalColumnTitles() {
    return {QStringLiteral("Side"),  QStringLiteral("Strategy"),   QStringLiteral("Time (ET)"),
            QStringLiteral("State"), QStringLiteral("Confidence"), QStringLiteral("Trigger")};
}

QStringList signalRowTexts(const SignalKit::TradeSignal& signal) {
    return {sideText(signal.side),
            strategyText(signal.strategyType),
            marketTimeText(signal.timestamp),
            signalStateText(signal.state),
            confidenceText(signal.confidence),
            triggerText(signal.triggerLevel)};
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

#include "moc_PriceActionSignalTable.cpp"
