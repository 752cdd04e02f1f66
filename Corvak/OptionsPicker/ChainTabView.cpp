#include "Corvak/OptionsPicker/ChainTabView.h"

#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/OptionsPicker/OptionChainTreeModel.h"
#include "Corvak/Schwab/QuoteTime.h"
#include "platform/Clock/Instant.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace Corvak {

using OptionsExpressionKit::PutCallSide;

ChainTabView::ChainTabView(OptionsPickerViewModel* model, QWidget* parent)
    : QWidget(parent), m_model(model), m_table(new OptionChainTreeModel(this)) {
    setObjectName(QStringLiteral("optionsPickerChain"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    m_side = new QComboBox(this);
    m_side->setObjectName(QStringLiteral("chainSide"));
    m_side->addItem(tr("Calls"));
    m_side->addItem(tr("Puts"));
    header->addWidget(m_side);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("chainSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    header->addWidget(m_summary, 1);
    layout->addLayout(header);
    connect(m_side, &QComboBox::currentIndexChanged, this, &ChainTabView::refresh);

    m_pages = new QStackedWidget(this);
    m_tree = new QTreeView(m_pages);
    m_tree->setObjectName(QStringLiteral("table"));
    m_tree->setModel(m_table);
    m_table->setQuoteTimeSource(
        [model = QPointer(model)](const QString& symbol) { return model ? model->quoteTime(symbol) : QuoteTime{}; });
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The strike column keeps room for the strike and its pick badge.
    m_tree->header()->setSectionResizeMode(OptionChainTreeModel::strike, QHeaderView::Fixed);
    m_tree->header()->resizeSection(OptionChainTreeModel::strike, 150);
    // The quote column keeps room for the widest time in the user's locale:
    // 03:00 UTC on 1 January 1970 is 10:00:00 PM in New York.
    const QuoteTime widest{false, Clock::fromEpochMilliseconds(3 * 3600 * 1000)};
    m_tree->header()->setSectionResizeMode(OptionChainTreeModel::quoteTime, QHeaderView::Fixed);
    // The stretched number columns share what is left; the last one is
    // sized like the others, never stretched past the viewport.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->resizeSection(OptionChainTreeModel::quoteTime,
                                    m_tree->fontMetrics().horizontalAdvance(quoteTimeCell(widest)) + 24);
    // The columns share the width; there is nothing to scroll sideways.
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pages->addWidget(m_tree);

    auto page = [this](const QString& name, std::initializer_list<QWidget*> widgets) {
        auto* widget = new QWidget(m_pages);
        widget->setObjectName(name);
        auto* column = new QVBoxLayout(widget);
        column->addStretch();
        for (auto* child : widgets) {
            child->setParent(widget);
            column->addWidget(child, 0, Qt::AlignHCenter);
        }
        column->addStretch();
        m_pages->addWidget(widget);
    };
    auto* progress = new QProgressBar;
    progress->setRange(0, 0);
    progress->setMaximumWidth(240);
    page(QStringLiteral("analyzing"), {new QLabel(tr("Loading option chain\u2026")), progress});
    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("chainError"));
    m_error->setTextFormat(Qt::PlainText);
    auto* retry = new QPushButton(tr("Try Again"));
    retry->setObjectName(QStringLiteral("chainTryAgain"));
    connect(retry, &QPushButton::clicked, this, [this] { m_model->analyze(m_model->selectedSymbol()); });
    page(QStringLiteral("error"), {m_error, retry});
    page(QStringLiteral("empty"), {new QLabel(tr("No option chain loaded yet."))});
    layout->addWidget(m_pages, 1);

    connect(m_model, &OptionsPickerViewModel::changed, this, &ChainTabView::refresh);
    refresh();
}

void ChainTabView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_scrollPending) {
        scrollToPick();
    }
}

void ChainTabView::scrollToPick() {
    m_scrollPending = false;
    // The pick's expiration heads the view, with the pick in sight below,
    // once the table is laid out at its shown size.
    QTimer::singleShot(0, m_tree, [tree = m_tree, table = m_table] {
        const QModelIndex pick = table->bestPickIndex();
        if (pick.isValid()) {
            tree->scrollTo(pick.parent(), QAbstractItemView::PositionAtTop);
            tree->scrollTo(pick, QAbstractItemView::EnsureVisible);
        }
    });
}

void ChainTabView::showPage(const QString& name) {
    for (int index = 0; index < m_pages->count(); ++index)
        if (m_pages->widget(index)->objectName() == name)
            m_pages->setCurrentIndex(index);
}

void ChainTabView::refresh() {
    const PutCallSide side = m_side->currentIndex() == 0 ? PutCallSide::call : PutCallSide::put;
    const auto& display = m_model->chainDisplay(side);
    // The table is rebuilt only for a new chain or side; otherwise only the
    // badges and the live quotes move.
    if (m_model->chainGeneration() != m_shownGeneration || m_side->currentIndex() != m_shownSide) {
        m_shownGeneration = m_model->chainGeneration();
        m_shownSide = m_side->currentIndex();
        m_table->setDisplay(display);
        for (int row = 0; row < m_table->rowCount(); ++row)
            m_tree->setFirstColumnSpanned(row, {}, true);
        m_tree->expandAll();
    }
    m_table->setBadges(m_model->chainBadges());
    m_table->setLiveQuotes(m_model->liveSnapshot());
    // A new chain or pick opens the table at the pick, which often stands in
    // a later expiration than the first screenful; live updates leave the
    // reader's scroll position alone.
    const QModelIndex best = m_table->bestPickIndex();
    const QString bestId =
        best.isValid() ? QString::number(best.parent().row()) + QLatin1Char(':') + QString::number(best.row()) : QString();
    if (best.isValid() && (bestId != m_scrolledPick || m_scrolledGeneration != m_shownGeneration)) {
        m_scrolledPick = bestId;
        m_scrolledGeneration = m_shownGeneration;
        m_scrollPending = true;
    }
    if (m_scrollPending && isVisible()) {
        scrollToPick();
    }
    m_summary->setText(display ? display->summaryText : QString());
    m_error->setText(m_model->analysisError().value_or(QString()));
    if (display && !display->groups.empty())
        showPage(QStringLiteral("table"));
    else if (m_model->isAnalyzing())
        showPage(QStringLiteral("analyzing"));
    else if (m_model->analysisError())
        showPage(QStringLiteral("error"));
    else
        showPage(QStringLiteral("empty"));
}

} // namespace Corvak

#include "moc_ChainTabView.cpp"
