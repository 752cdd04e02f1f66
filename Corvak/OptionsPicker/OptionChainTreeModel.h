// The chain tab's table: one top-level row per expiration group (its title
// and subtitle) with one child row per strike. Prices show the latest
// streamed quote of the contract when one has come (a positive bid, ask or
// mark), else the chain's. The strike cell carries the pick badge after the
// strike, so a pick reads where its strike is; the numbers and their titles
// line up at the trailing edge of their columns. The last column says whether
// the row's quote is live or gives its time ("Live", "10:42:13 AM ET"), so a
// price frozen at the chain's load never reads as a current one.
#pragma once

#include "Corvak/OptionsPicker/OptionChainDisplay.h"
#include "Corvak/Schwab/QuoteTime.h"

#include "options-expression/StreamerSnapshot.h"

#include <QAbstractItemModel>
#include <QHash>

#include <functional>
#include <optional>

namespace Corvak {

class OptionChainTreeModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { strike, bid, ask, mark, spread, volume, openInterest, delta, volatility, quoteTime, columnTotal };
    // Whether a contract's quote streams, and if not, since when it stands.
    using QuoteTimeSource = std::function<QuoteTime(const QString& symbol)>;

    using QAbstractItemModel::QAbstractItemModel;

    // A new side display resets the model; badges and live quotes only repaint.
    void setDisplay(std::optional<OptionChainSideDisplay> display);
    void setBadges(QHash<QString, ChainPickBadge> badges);
    void setLiveQuotes(const OptionsExpressionKit::StreamerSnapshot& snapshot);
    // Where the time column reads from; every cell of it is "—" without one.
    void setQuoteTimeSource(QuoteTimeSource source);

    // "Best", "Alt 1" for the first alternate, or empty.
    static QString badgeText(const std::optional<ChainPickBadge>& badge);
    // The text of a strike row's cell, with live quotes over the chain's
    // values; the strike cell is the strike, then the badge when it has one.
    QString cellText(const OptionChainRow& row, int column) const;
    // Where a column's cells and title stand.
    static Qt::Alignment columnAlignment(int column);
    // Whether the row carries a pick badge.
    bool hasBadge(const OptionChainRow& row) const;
    // The index of the row badged best, or an invalid index.
    QModelIndex bestPickIndex() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Internal id of a group row; strike rows carry their group's index + 1.
    static constexpr quintptr groupId = 0;

    std::optional<OptionChainSideDisplay> m_display;
    QHash<QString, ChainPickBadge> m_badges;
    QHash<QString, OptionsExpressionKit::LevelOneOptionTick> m_live;
    QuoteTimeSource m_quoteTime;
};

} // namespace Corvak
