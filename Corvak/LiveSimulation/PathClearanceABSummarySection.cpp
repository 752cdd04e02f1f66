#include "Corvak/LiveSimulation/PathClearanceABSummarySection.h"

#include "CardGridKit/Views/QtNumberLocale.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/LiveSimulation/StudioLabels.h"
#include "Corvak/LiveSimulation/StudioTexts.h"
#include "LiveSimStudioKit/PathClearanceABSummary.h"
#include "LiveSimStudioKit/StudioFormatters.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Symbols/Symbols.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

namespace Corvak {

namespace {

using LiveSimStudioKit::MarketTone;
using LiveSimStudioKit::PathClearanceABVariantResult;

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString count(std::int64_t value) { return QString::number(value); }

QString pair(std::int64_t first, std::int64_t second) { return count(first) + QStringLiteral(" / ") + count(second); }

MarketTone toneOf(double delta) {
    return delta > 0 ? MarketTone::bullish : delta < 0 ? MarketTone::bearish : MarketTone::neutral;
}

QLabel* monospaced(const QString& text, QWidget* parent) {
    auto* label = studioLabel(text, StudioLabelStyle::caption, parent);
    auto font = PeloxComponents::monospacedFont();
    font.setPointSizeF(label->font().pointSizeF());
    label->setFont(font);
    // The range is long; it wraps rather than widen the form.
    label->setWordWrap(true);
    return label;
}

// One side: its P&L as the disclosure's label, its ten figures inside,
// collapsed at first.
QWidget* variantDetails(const PathClearanceABVariantResult& variant, const QString& name, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    auto* toggle = new QToolButton(box);
    toggle->setObjectName(name + QStringLiteral("Toggle"));
    toggle->setCheckable(true);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setAutoRaise(true);
    toggle->setText(qs(variant.label));
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->addWidget(toggle);
    header->addStretch(1);
    const auto locale = CardGridViews::numberLocale();
    header->addWidget(new MarketToneLabel(qs(LiveSimStudioKit::formatSignedCurrency(variant.totalPnL, locale)),
                                          toneOf(variant.totalPnL), box));
    column->addLayout(header);

    auto* content = new QWidget(box);
    content->setObjectName(name + QStringLiteral("Details"));
    auto* form = new QFormLayout(content);
    form->setContentsMargins(16, 0, 0, 0);
    const std::pair<QString, QString> rows[] = {
        {QObject::tr("Win Rate"), qs(LiveSimStudioKit::roundedWinRateText(variant.winRate))},
        {QObject::tr("Trades"), count(variant.totalTrades)},
        {QObject::tr("Profit Factor"), qs(LiveSimStudioKit::profitFactorText(variant.profitFactor))},
        {QObject::tr("Path Clearance"), variant.pathClearanceEnabled ? QObject::tr("On") : QObject::tr("Off")},
        {QObject::tr("MR Signals / Closed"), pair(variant.meanReversionSignals, variant.meanReversionClosedTrades)},
        {QObject::tr("MR Blocked (Regime / Open)"),
         pair(variant.meanReversionRegimeBlockedSignals, variant.meanReversionOpenPositionBlockedSignals)},
        {QObject::tr("MR Orders / Fills"), pair(variant.meanReversionOrdersPlaced, variant.meanReversionFills)},
        {QObject::tr("PC Adjusted Signals / Closed"),
         pair(variant.pathClearanceAdjustedSignals, variant.pathClearanceAdjustedClosedTrades)},
        {QObject::tr("PC Adjusted Orders / Fills"),
         pair(variant.pathClearanceAdjustedOrdersPlaced, variant.pathClearanceAdjustedFills)},
    };
    for (const auto& [title, value] : rows) {
        form->addRow(studioLabel(title, StudioLabelStyle::secondaryCaption, content),
                     studioLabel(value, StudioLabelStyle::caption, content));
    }
    form->addRow(studioLabel(QObject::tr("Config"), StudioLabelStyle::secondaryCaption, content),
                 monospaced(qs(variant.configHash.substr(0, 8)), content));
    content->setVisible(false);
    column->addWidget(content);
    QObject::connect(toggle, &QToolButton::toggled, content, [toggle, content](bool open) {
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        content->setVisible(open);
    });
    return box;
}

} // namespace

PathClearanceABSummarySection::PathClearanceABSummarySection(const LiveSimStudioKit::PathClearanceABResult& result,
                                                             QWidget* parent)
    : Themed(parent), m_result(result), m_copy(new QPushButton(this)), m_copiedTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("abSummary"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const QString timeframe = qs(std::string(Coding::toString(result.timeframe))).toUpper();
    column->addWidget(studioLabel(QStringLiteral("A/B \u00B7 ") + qs(result.presetName) + QLatin1Char(' ') + timeframe,
                                  StudioLabelStyle::header, this));

    auto* form = new QFormLayout;
    form->addRow(studioLabel(tr("Executed"), StudioLabelStyle::secondaryCaption, this),
                 studioLabel(StudioTexts::abExecutedText(result.executedAt), StudioLabelStyle::caption, this));
    // The range reads as the status rows write ranges; only the copied text
    // keeps its ASCII arrow.
    auto* range = monospaced(StudioTexts::easternTimeRangeText(result.startDate, result.endDate), this);
    range->setObjectName(QStringLiteral("abEffectiveRange"));
    form->addRow(studioLabel(tr("Effective Range"), StudioLabelStyle::secondaryCaption, this), range);
    const double pnlDelta = result.treatment.totalPnL - result.baseline.totalPnL;
    const double winRateDelta = result.treatment.winRate - result.baseline.winRate;
    auto* pnl = new MarketToneLabel(
        qs(LiveSimStudioKit::formatSignedCurrency(pnlDelta, CardGridViews::numberLocale())), toneOf(pnlDelta), this);
    pnl->setObjectName(QStringLiteral("abPnLDelta"));
    form->addRow(studioLabel(tr("\u0394 P&L"), StudioLabelStyle::secondaryCaption, this), pnl);
    auto* winRate = new MarketToneLabel(qs(LiveSimStudioKit::formatWinRateDelta(winRateDelta * 100)),
                                        toneOf(winRateDelta), this);
    winRate->setObjectName(QStringLiteral("abWinRateDelta"));
    form->addRow(studioLabel(tr("\u0394 Win Rate"), StudioLabelStyle::secondaryCaption, this), winRate);
    auto* trades = studioLabel(
        qs(LiveSimStudioKit::tradesDeltaText(result.treatment.totalTrades - result.baseline.totalTrades)),
        StudioLabelStyle::caption, this);
    trades->setObjectName(QStringLiteral("abTradesDelta"));
    form->addRow(studioLabel(tr("\u0394 Trades"), StudioLabelStyle::secondaryCaption, this), trades);
    column->addLayout(form);

    if (LiveSimStudioKit::hasNoMeasurableImpact(result)) {
        auto* warning = new MarketToneLabel(tr("No measurable treatment impact: Mean Reversion placed 0 orders in both "
                                               "baseline and treatment."),
                                            MarketTone::caution, this);
        warning->setObjectName(QStringLiteral("abNoImpact"));
        column->addWidget(warning);
    }
    column->addWidget(variantDetails(result.baseline, QStringLiteral("abBaseline"), this));
    column->addWidget(variantDetails(result.treatment, QStringLiteral("abTreatment"), this));

    m_copy->setObjectName(QStringLiteral("abCopy"));
    column->addWidget(m_copy, 0, Qt::AlignLeft);
    connect(m_copy, &QPushButton::clicked, this, &PathClearanceABSummarySection::copySummary);
    // "Copied" lasts 1.6 seconds from the press that showed it; later presses
    // while it shows copy again without extending it.
    m_copiedTimer->setSingleShot(true);
    m_copiedTimer->setInterval(std::chrono::milliseconds(1600));
    connect(m_copiedTimer, &QTimer::timeout, this, [this] {
        m_didCopy = false;
        showCopyState();
    });
    showCopyState();
    restyleStudioLabels(this, theme());
}

void PathClearanceABSummarySection::copySummary() {
    QGuiApplication::clipboard()->setText(StudioTexts::abSummaryText(m_result));
    if (!m_didCopy) {
        m_didCopy = true;
        m_copiedTimer->start();
        showCopyState();
    }
}

void PathClearanceABSummarySection::showCopyState() {
    const QColor colour = theme().color(PeloxComponents::ColorRole::primaryText);
    m_copy->setText(m_didCopy ? tr("Copied") : tr("Copy A/B Summary"));
    m_copy->setIcon(Symbols::icon(m_didCopy ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), colour));
}

void PathClearanceABSummarySection::themeDidChange() {
    restyleStudioLabels(this, theme());
    showCopyState();
}

} // namespace Corvak

#include "moc_PathClearanceABSummarySection.cpp"
