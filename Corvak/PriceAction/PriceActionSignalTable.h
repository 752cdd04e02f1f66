// The Signals tab's list: every signal of the last evaluation, newest first,
// one row each with the side, the engine, the New York time, the state, the
// confidence and the trigger level. Times read on the market's clock in the
// app's short date and time format. signalRowTexts says what a row shows; the
// model only serves those texts to a table view.
#pragma once

#include "signals/signal/TradeSignal.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace Corvak {

// "Side", "Strategy", "Time (ET)", "State", "Confidence", "Trigger".
QStringList signalColumnTitles();
// One row's texts, in the column order above.
QStringList signalRowTexts(const SignalKit::TradeSignal& signal);

class PriceActionSignalTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The signals in evaluation order (ascending time); rows run newest first.
    void setSignals(std::vector<SignalKit::TradeSignal> tradeSignals);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<QStringList> m_rows;
};

} // namespace Corvak
