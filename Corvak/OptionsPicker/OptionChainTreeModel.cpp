#include "Corvak/OptionsPicker/OptionChainTreeModel.h"

#include "Corvak/OptionsPicker/OptionsPickerFormat.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "options-expression/LiveQuoteCombination.h"

#include <QFont>
#include <QLocale>

namespace Corvak {

namespace {

// The row's quote as the screens' one rule combines it with the streamed
// tick: a streamed price, once present, wins over the chain's, a bid of 0
// included.
OptionsExpressionKit::LevelOneOptionTick shownQuote(const OptionChainRow& row,
                                                    const OptionsExpressionKit::LevelOneOptionTick* live) {
    OptionsExpressionKit::LevelOneOptionTick shown;
    shown.bid = row.bid;
    shown.ask = row.ask;
    shown.mark = row.mark;
    if (live)
        OptionsExpressionKit::combineLiveQuote(shown, *live);
    return shown;
}

QString decimalText(const std::optional<double>& value, int digits) {
    return value ? QLocale().toString(*value, 'f', digits) : missingValueText;
}

} // namespace

void OptionChainTreeModel::setDisplay(std::optional<OptionChainSideDisplay> display) {
    beginResetModel();
    m_display = std::move(display);
    endResetModel();
}

void OptionChainTreeModel::setBadges(QHash<QString, ChainPickBadge> badges) {
    m_badges = std::move(badges);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnTotal - 1));
    for (int group = 0; group < rowCount(); ++group) {
        const QModelIndex parentIndex = index(group, 0);
        if (rowCount(parentIndex) > 0)
            emit dataChanged(index(0, strike, parentIndex), index(rowCount(parentIndex) - 1, strike, parentIndex));
    }
}

void OptionChainTreeModel::setLiveQuotes(const OptionsExpressionKit::StreamerSnapshot& snapshot) {
    m_live.clear();
    for (const auto& [symbol, tick] : snapshot.options)
        m_live.insert(QString::fromStdString(symbol), tick);
    for (int group = 0; group < rowCount(); ++group) {
        const QModelIndex parentIndex = index(group, 0);
        if (rowCount(parentIndex) > 0)
            emit dataChanged(index(0, bid, parentIndex), index(rowCount(parentIndex) - 1, spread, parentIndex));
    }
}

QString OptionChainTreeModel::badgeText(const std::optional<ChainPickBadge>& badge) {
    if (!badge)
        return {};
    if (badge->kind == ChainPickBadge::Kind::best)
        return tr("Best");
    return tr("Alt %1").arg(badge->position);
}

QString OptionChainTreeModel::cellText(const OptionChainRow& row, int column) const {
    const OptionsExpressionKit::LevelOneOptionTick* live = nullptr;
    if (row.symbol) {
        const auto found = m_live.constFind(*row.symbol);
        if (found != m_live.constEnd())
            live = &found.value();
    }
    const auto shown = shownQuote(row, live);
    const auto& rowBid = shown.bid;
    const auto& rowAsk = shown.ask;
    switch (column) {
    case strike: {
        const QString badge =
            row.symbol && m_badges.contains(*row.symbol) ? badgeText(m_badges.value(*row.symbol)) : QString();
        return badge.isEmpty() ? row.strikeText : row.strikeText + QStringLiteral("  \u2605 ") + badge;
    }
    case bid:
        return priceText(rowBid);
    case ask:
        return priceText(rowAsk);
    case mark:
        return priceText(shown.mark);
    case spread: {
        const auto value = relativeSpread(rowBid, rowAsk);
        return value ? formatPercentDigits(1, *value) : missingValueText;
    }
    case volume:
        return compactCountText(row.volume);
    case openInterest:
        return compactCountText(row.openInterest);
    case delta:
        return decimalText(row.delta, 2);
    case volatility:
        return row.volatility ? PeloxDesignSystem::DisplayFormat::percentPoints(*row.volatility) : missingValueText;
    case quoteTime:
        return quoteTimeCell(row.symbol && m_quoteTime ? m_quoteTime(*row.symbol) : QuoteTime{});
    default:
        return {};
    }
}

void OptionChainTreeModel::setQuoteTimeSource(QuoteTimeSource source) {
    m_quoteTime = std::move(source);
}

bool OptionChainTreeModel::hasBadge(const OptionChainRow& row) const {
    return row.symbol && m_badges.contains(*row.symbol);
}

QModelIndex OptionChainTreeModel::bestPickIndex() const {
    if (!m_display)
        return {};
    for (std::size_t group = 0; group < m_display->groups.size(); ++group) {
        const auto& rows = m_display->groups[group].rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const auto& symbol = rows[row].symbol;
            if (symbol && m_badges.value(*symbol, ChainPickBadge::alternate(0)).kind == ChainPickBadge::Kind::best)
                return index(static_cast<int>(row), strike, index(static_cast<int>(group), 0));
        }
    }
    return {};
}

QModelIndex OptionChainTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, groupId);
    return createIndex(row, column, static_cast<quintptr>(parent.row() + 1));
}

QModelIndex OptionChainTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == groupId)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, groupId);
}

int OptionChainTreeModel::rowCount(const QModelIndex& parent) const {
    if (!m_display)
        return 0;
    if (!parent.isValid())
        return static_cast<int>(m_display->groups.size());
    if (parent.internalId() != groupId || parent.column() != 0)
        return 0;
    return static_cast<int>(m_display->groups[static_cast<std::size_t>(parent.row())].rows.size());
}

int OptionChainTreeModel::columnCount(const QModelIndex&) const {
    return columnTotal;
}

QVariant OptionChainTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_display)
        return {};
    if (index.internalId() == groupId) {
        const auto& group = m_display->groups[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole && index.column() == 0)
            return group.title + valueSeparator + group.subtitle();
        if (role == Qt::FontRole) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    }
    const auto& group = m_display->groups[index.internalId() - 1];
    const auto& row = group.rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return cellText(row, index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columnAlignment(index.column()));
    if (role == Qt::FontRole && index.column() == strike && hasBadge(row)) {
        QFont font;
        font.setWeight(QFont::DemiBold);
        return font;
    }
    return {};
}

Qt::Alignment OptionChainTreeModel::columnAlignment(int column) {
    // The strike leads its row; every number lines up at the trailing edge,
    // and so does its title.
    return (column == strike ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

QVariant OptionChainTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columnAlignment(section));
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case strike:
        return tr("Strike");
    case bid:
        return tr("Bid");
    case ask:
        return tr("Ask");
    case mark:
        return tr("Mark");
    case spread:
        return tr("Spread");
    case volume:
        return tr("Volume");
    case openInterest:
        return tr("Open Int.");
    case delta:
        return tr("Delta");
    case volatility:
        return tr("IV");
    case quoteTime:
        return tr("Quote");
    default:
        return {};
    }
}

} // namespace Corvak

#include "moc_OptionChainTreeModel.cpp"
