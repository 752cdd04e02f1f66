#include "Corvak/LiveSimulation/StudioResultsPanels.h"

#include "CardGridKit/Views/QtNumberLocale.h"
#include "Corvak/LiveSimulation/ClosedTradeRow.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/LiveSimulation/StudioLabels.h"
#include "LiveSimStudioKit/PresetMetricsTexts.h"
#include "LiveSimStudioKit/StrategyChecklist.h"
#include "LiveSimStudioKit/StudioFormatters.h"
#include "LiveSimStudioKit/TradeLogRows.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Corvak {

using LiveSimStudioKit::MetricsFigure;
using PeloxComponents::ColorRole;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

void clearLayout(QLayout* layout) {
    while (auto* item = layout->takeAt(0)) {
        if (auto* widget = item->widget()) {
            delete widget;
        } else if (auto* inner = item->layout()) {
            clearLayout(inner);
        }
        delete item;
    }
}

// A figure: its label in caption over its value, or the em-dash placeholder.
QWidget* figureCell(const MetricsFigure& figure, QWidget* parent) {
    auto* cell = new QWidget(parent);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(studioLabel(qs(figure.label), StudioLabelStyle::secondaryCaption, cell));
    if (!figure.value) {
        auto* placeholder = studioLabel(QStringLiteral("\u2014"), StudioLabelStyle::secondaryCaption, cell);
        placeholder->setAccessibleName(QObject::tr("No results yet"));
        column->addWidget(placeholder);
    } else if (figure.tone) {
        column->addWidget(new MarketToneLabel(qs(*figure.value), *figure.tone, cell));
    } else {
        column->addWidget(studioLabel(qs(*figure.value), StudioLabelStyle::value, cell));
    }
    cell->setAccessibleName(qs(figure.label) + QStringLiteral(" ") +
                            (figure.value ? qs(*figure.value) : QObject::tr("No results yet")));
    return cell;
}

} // namespace

// Metrics strip.

LiveSimMetricsStrip::LiveSimMetricsStrip(LiveSimulationStudioViewModel* studio, QWidget* parent)
    : Themed(parent), m_studio(studio) {
    setObjectName(QStringLiteral("studioMetricsStrip"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    m_row = new QWidget(scroll);
    new QHBoxLayout(m_row);
    scroll->setWidget(m_row);
    layout->addWidget(scroll);
    for (auto signal : {&LiveSimulationStudioViewModel::metricsChanged, &LiveSimulationStudioViewModel::inputsChanged,
                        &LiveSimulationStudioViewModel::initializationChanged}) {
        connect(studio, signal, this, &LiveSimMetricsStrip::rebuild);
    }
    rebuild();
}

void LiveSimMetricsStrip::rebuild() {
    auto* row = static_cast<QHBoxLayout*>(m_row->layout());
    clearLayout(row);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(28);
    const auto locale = CardGridViews::numberLocale();
    const double capital = m_studio->startingCapital();
    const auto rows =
        LiveSimStudioKit::presetMetricsRows(m_studio->events().metricsByPreset(), m_studio->availablePresets());
    if (rows.empty()) {
        for (const auto& figure : LiveSimStudioKit::emptyMetricsStripFigures(capital, locale)) {
            row->addWidget(figureCell(figure, m_row));
        }
    }
    for (const auto& entry : rows) {
        auto* group = new QWidget(m_row);
        group->setObjectName(QStringLiteral("metricsStripGroup"));
        const auto shownName = qs(LiveSimStudioKit::presetShownName(entry.preset, m_studio->appliedConfiguration()));
        group->setAccessibleName(shownName);
        auto* groupRow = new QHBoxLayout(group);
        groupRow->setContentsMargins(0, 0, 0, 0);
        groupRow->setSpacing(20);
        auto* name = studioLabel(shownName, StudioLabelStyle::value, group);
        name->setObjectName(QStringLiteral("metricsStripPreset"));
        if (const auto applied = LiveSimStudioKit::appliedConfigurationText(entry.preset, m_studio->appliedConfiguration())) {
            name->setToolTip(qs(*applied));
        }
        groupRow->addWidget(name);
        auto* divider = new QFrame(group);
        divider->setFrameShape(QFrame::VLine);
        divider->setFixedHeight(24);
        groupRow->addWidget(divider);
        for (const auto& figure : LiveSimStudioKit::metricsStripFigures(entry.metrics, capital, locale)) {
            groupRow->addWidget(figureCell(figure, group));
        }
        row->addWidget(group);
    }
    row->addStretch(1);
    restyleStudioLabels(m_row, theme());
    fitHeight();
}

void LiveSimMetricsStrip::fitHeight() {
    // Cells added to a shown row would show only later, and a layout counts
    // only shown widgets: show them now, so the height counts them.
    for (auto* cell : m_row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        cell->setVisible(true);
    }
    m_row->layout()->activate();
    setFixedHeight(m_row->layout()->sizeHint().height());
}

void LiveSimMetricsStrip::showEvent(QShowEvent* event) {
    Themed::showEvent(event);
    fitHeight();
}

void LiveSimMetricsStrip::themeDidChange() {
    restyleStudioLabels(this, theme());
    fitHeight();
}

// Metrics panel.

MetricsPanelView::MetricsPanelView(LiveSimulationStudioViewModel* studio, QWidget* parent)
    : Themed(parent), m_studio(studio), m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("studioMetricsPanel"));
    m_column->setContentsMargins(12, 12, 12, 12);
    m_column->setSpacing(12);
    for (auto signal : {&LiveSimulationStudioViewModel::metricsChanged, &LiveSimulationStudioViewModel::inputsChanged,
                        &LiveSimulationStudioViewModel::initializationChanged}) {
        connect(studio, signal, this, &MetricsPanelView::rebuild);
    }
    rebuild();
}

void MetricsPanelView::rebuild() {
    clearLayout(m_column);
    const auto locale = CardGridViews::numberLocale();
    const double capital = m_studio->startingCapital();
    auto* capitalRow = new QHBoxLayout;
    capitalRow->addWidget(studioLabel(tr("Starting Capital"), StudioLabelStyle::value, this));
    capitalRow->addStretch(1);
    auto* capitalValue =
        studioLabel(qs(LiveSimStudioKit::formatCurrencyWhole(capital, locale)), StudioLabelStyle::value, this);
    capitalValue->setObjectName(QStringLiteral("startingCapitalValue"));
    capitalRow->addWidget(capitalValue);
    m_column->addLayout(capitalRow);

    const auto rows =
        LiveSimStudioKit::presetMetricsRows(m_studio->events().metricsByPreset(), m_studio->availablePresets());
    const auto brick = PeloxPatternKit::WidgetBrick::regular;
    if (rows.empty()) {
        auto* placeholder = new PeloxPatternKit::SummaryWidget(
            {}, std::nullopt, std::nullopt, tr("Start a simulation to see equity and P&L for each preset."), brick,
            false, nullptr, nullptr, this);
        placeholder->setObjectName(QStringLiteral("metricsPlaceholder"));
        m_column->addWidget(placeholder);
    }
    for (const auto& stored : rows) {
        // Named as the run ran it: with a search's combination in place of
        // its stored configuration, the preset's name says so.
        auto row = stored;
        row.preset.name = LiveSimStudioKit::presetShownName(stored.preset, m_studio->appliedConfiguration());
        std::vector<PeloxPatternKit::WidgetStatItem> stats;
        for (const auto& figure : LiveSimStudioKit::presetWidgetStats(row.metrics, locale)) {
            stats.push_back({figure.label, figure.value.value_or("\u2014")});
        }
        const bool wide = brick == PeloxPatternKit::WidgetBrick::medium || brick == PeloxPatternKit::WidgetBrick::fullRow;
        auto* widget = new PeloxPatternKit::SummaryWidget(
            std::move(stats), std::nullopt, std::nullopt,
            qs(LiveSimStudioKit::presetSummaryLine(row, capital, wide, locale)), brick, false, nullptr, nullptr, this);
        widget->setObjectName(QStringLiteral("presetMetrics"));
        widget->setAccessibleName(qs(row.preset.name));
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* copy = new QAction(tr("Copy Portfolio Metrics"), widget);
        copy->setObjectName(QStringLiteral("copyPortfolioMetrics"));
        const QString name = qs(row.preset.name);
        connect(copy, &QAction::triggered, this, [this, name] { copyPortfolioMetrics(name); });
        widget->addAction(copy);
        m_column->addWidget(widget);
    }
    auto* footnote = studioLabel(tr("Realized is closed-trade P&L before commissions; costs are the commissions paid. Equity and "
                                    "return are after them: equity is the starting capital plus realized and "
                                    "unrealized P&L less costs. Unrealized marks open positions to market."),
                                 StudioLabelStyle::secondaryCaption, this);
    footnote->setWordWrap(true);
    m_column->addWidget(footnote);
    m_column->addStretch(1);
    restyleStudioLabels(this, theme());
}

void MetricsPanelView::copyPortfolioMetrics(const QString& presetName) {
    const auto rows =
        LiveSimStudioKit::presetMetricsRows(m_studio->events().metricsByPreset(), m_studio->availablePresets());
    for (auto row : rows) {
        row.preset.name = LiveSimStudioKit::presetShownName(row.preset, m_studio->appliedConfiguration());
        if (qs(row.preset.name) == presetName) {
            QGuiApplication::clipboard()->setText(qs(LiveSimStudioKit::portfolioMetricsText(
                row, m_studio->startingCapital(), CardGridViews::numberLocale())));
            return;
        }
    }
}

void MetricsPanelView::themeDidChange() {
    restyleStudioLabels(this, theme());
}

// Trade log.

TradeLogView::TradeLogView(LiveSimulationStudioViewModel* studio, QWidget* parent)
    : Themed(parent), m_studio(studio), m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("studioTradeLog"));
    connect(studio, &LiveSimulationStudioViewModel::closedPositionsChanged, this, &TradeLogView::rebuild);
    rebuild();
}

void TradeLogView::rebuild() {
    clearLayout(m_column);
    const auto& closed = m_studio->events().closedPositions();
    auto* header = new QHBoxLayout;
    header->addWidget(studioLabel(tr("Trade Log"), StudioLabelStyle::header, this));
    header->addStretch(1);
    const auto thisRunStart = m_studio->events().thisRunStart();
    auto* count = studioLabel(qs(LiveSimStudioKit::tradeLogCountText(closed, thisRunStart)), StudioLabelStyle::header,
                              this);
    count->setObjectName(QStringLiteral("tradeLogCount"));
    header->addWidget(count);
    m_column->addLayout(header);
    if (closed.empty()) {
        auto* empty = new QWidget(this);
        empty->setObjectName(QStringLiteral("noTrades"));
        auto* column = new QVBoxLayout(empty);
        auto* title = studioLabel(tr("No Trades Yet"), StudioLabelStyle::title, empty);
        title->setAlignment(Qt::AlignCenter);
        auto* description =
            studioLabel(tr("Closed positions will appear here."), StudioLabelStyle::secondaryCaption, empty);
        description->setAlignment(Qt::AlignCenter);
        column->addStretch(1);
        column->addWidget(title);
        column->addWidget(description);
        column->addStretch(1);
        m_column->addWidget(empty, 1);
    } else {
        for (auto& entry : LiveSimStudioKit::tradeLogEntries(closed, thisRunStart)) {
            m_column->addWidget(new ClosedTradeRow(std::move(entry.position), qs(entry.runLabel), this));
        }
        m_column->addStretch(1);
    }
    restyleStudioLabels(this, theme());
}

void TradeLogView::themeDidChange() {
    restyleStudioLabels(this, theme());
}

// Strategy checklist.

StrategyChecklistView::StrategyChecklistView(LiveSimulationStudioViewModel* studio, QWidget* parent)
    : Themed(parent), m_studio(studio), m_column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("studioChecklist"));
    for (auto signal : {&LiveSimulationStudioViewModel::gatesChanged, &LiveSimulationStudioViewModel::focusChanged,
                        &LiveSimulationStudioViewModel::inputsChanged,
                        &LiveSimulationStudioViewModel::initializationChanged}) {
        connect(studio, signal, this, &StrategyChecklistView::rebuild);
    }
    rebuild();
}

void StrategyChecklistView::rebuild() {
    clearLayout(m_column);
    const auto& presets = m_studio->availablePresets();
    const auto focus = m_studio->events().focusPresetID();
    const auto checklist = LiveSimStudioKit::StrategyChecklist::of(m_studio->events().gateStatesByPreset(), focus);

    auto* header = new QHBoxLayout;
    header->addWidget(studioLabel(tr("Strategy Checklist"), StudioLabelStyle::header, this));
    header->addStretch(1);
    if (const auto counter = checklist.counterText()) {
        auto* count = studioLabel(qs(*counter), StudioLabelStyle::header, this);
        count->setObjectName(QStringLiteral("checklistCounter"));
        header->addWidget(count);
    }
    m_column->addLayout(header);

    if (!presets.empty()) {
        auto* pickerRow = new QHBoxLayout;
        pickerRow->addWidget(studioLabel(tr("Preset"), StudioLabelStyle::value, this));
        auto* picker = new QComboBox(this);
        picker->setObjectName(QStringLiteral("checklistPreset"));
        picker->addItem(tr("Select Preset"));
        for (const auto& preset : presets) {
            picker->addItem(qs(preset.name), QString::fromStdString(preset.id.toString()));
            if (focus == preset.id) {
                picker->setCurrentIndex(picker->count() - 1);
            }
        }
        // The choice goes to the studio's focus, which rebuilds this view and
        // so deletes the picker: the change waits until its signal returns.
        connect(picker, &QComboBox::activated, this, [this, presets](int index) {
            const auto id = index <= 0 ? std::nullopt : std::optional(presets[index - 1].id);
            QTimer::singleShot(0, this, [this, id] { m_studio->setFocusPresetID(id); });
        });
        pickerRow->addWidget(picker, 1);
        m_column->addLayout(pickerRow);
    }

    if (!checklist.rows) {
        auto* hint = studioLabel(tr("Select a preset to view the strategy checklist"),
                                 StudioLabelStyle::secondaryCaption, this);
        hint->setObjectName(QStringLiteral("checklistHint"));
        hint->setWordWrap(true);
        m_column->addWidget(hint);
    } else {
        const auto& theme = this->theme();
        for (const auto& row : *checklist.rows) {
            auto* gate = new QWidget(this);
            gate->setObjectName(QStringLiteral("gateRow"));
            auto* gateColumn = new QVBoxLayout(gate);
            gateColumn->setContentsMargins(0, 4, 0, 4);
            auto* line = new QHBoxLayout;
            auto* icon = symbolLabel(row.gate.isMet ? QStringLiteral("checkmark.seal.fill") : QStringLiteral("circle.dashed"),
                                     theme.color(row.gate.isMet ? ColorRole::success : ColorRole::secondaryText), 16,
                                     gate);
            icon->setObjectName(QStringLiteral("gateIcon"));
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            auto* title = studioLabel(qs(row.title), StudioLabelStyle::value, gate);
            title->setObjectName(QStringLiteral("gateTitle"));
            texts->addWidget(title);
            texts->addWidget(studioLabel(qs(row.detail), StudioLabelStyle::secondaryCaption, gate));
            line->addWidget(icon);
            line->addLayout(texts, 1);
            gate->setAccessibleName(qs(row.title));
            gate->setAccessibleDescription(row.gate.isMet ? tr("Met") : tr("Not met"));
            gateColumn->addLayout(line);
            if (row.definition) {
                auto* disclose = new QToolButton(gate);
                disclose->setObjectName(QStringLiteral("gateDisclosure"));
                disclose->setCheckable(true);
                disclose->setArrowType(Qt::RightArrow);
                disclose->setAutoRaise(true);
                line->insertWidget(0, disclose);
                auto* details = new QWidget(gate);
                details->setObjectName(QStringLiteral("gateDetails"));
                auto* detailColumn = new QVBoxLayout(details);
                detailColumn->setContentsMargins(28, 0, 0, 0);
                for (const auto& [label, text] : {std::pair{tr("Description"), qs(row.definition->description)},
                                                  std::pair{tr("Requirement"), qs(row.definition->requirement)}}) {
                    detailColumn->addWidget(studioLabel(label, StudioLabelStyle::secondaryCaption, details));
                    auto* value = studioLabel(text, StudioLabelStyle::caption, details);
                    value->setWordWrap(true);
                    detailColumn->addWidget(value);
                }
                details->setVisible(false);
                gateColumn->addWidget(details);
                connect(disclose, &QToolButton::toggled, details, [details, disclose](bool open) {
                    details->setVisible(open);
                    disclose->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
                });
            }
            m_column->addWidget(gate);
            restyleStudioLabels(gate, theme);
        }
    }
    m_column->addStretch(1);
    restyleStudioLabels(this, theme());
}

void StrategyChecklistView::themeDidChange() {
    rebuild();
}

} // namespace Corvak

#include "moc_StudioResultsPanels.cpp"
