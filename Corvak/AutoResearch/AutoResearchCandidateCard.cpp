#include "Corvak/AutoResearch/AutoResearchCandidateCard.h"

#include "Corvak/AutoResearch/AutoResearchViewTexts.h"
#include "Corvak/AutoResearch/AutoResearchWidgets.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"

#include "PeloxPatternKit/Widgets/WidgetMetric.h"
#include "platform/Symbols/Symbols.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// The trend arrow: a symbol in its tone's colour, repainted with the theme.
class TrendSymbol : public PeloxComponents::Themed<QLabel> {
public:
    TrendSymbol(TrendArrow arrow, QWidget* parent) : Themed<QLabel>(parent), m_arrow(std::move(arrow)) {
        setObjectName(QStringLiteral("autoResearchTrendArrow"));
        setProperty("systemImage", m_arrow.systemImage);
        setAccessibleName(QString()); // the card's sentence says it
        themeDidChange();
    }
    void themeDidChange() override {
        const int size = QFontMetrics(theme().font(FontRole::title3)).ascent();
        setPixmap(Symbols::pixmap(m_arrow.systemImage, size, MarketToneLabel::color(m_arrow.tone, theme()), devicePixelRatioF()));
        setFixedSize(size, size);
    }
    const TrendArrow& arrow() const { return m_arrow; }

private:
    TrendArrow m_arrow;
};

} // namespace

AutoResearchCandidateCard::AutoResearchCandidateCard(const AutoResearchKit::AutoResearchCandidate& candidate,
                                                     const std::optional<AutoResearchKit::AutoResearchAttempt>& attempt,
                                                     const std::optional<std::string>& scoreKind, bool numbersFailed,
                                                     std::function<void()> onOpen, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, std::move(onOpen), parent) {
    setObjectName(QStringLiteral("autoResearchCandidate-%1").arg(candidate.attempt));
    setSpokenLabel(candidateSummary(candidate, attempt, scoreKind, numbersFailed));

    auto* column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    std::optional<double> perTrade;
    if (attempt) {
        perTrade = netPerTradeValue(*attempt, scoreKind);
    }
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    if (perTrade) {
        header->addWidget(new TrendSymbol(trendArrow(*perTrade), body()), 0, Qt::AlignTop);
    }
    auto* metric = new PeloxPatternKit::WidgetMetric(perTrade ? formatDollars(*perTrade) : autoResearchDash,
                                                     QStringLiteral("net per trade"), candidateCaption(candidate),
                                                     !perTrade, PeloxPatternKit::WidgetMetric::Size::regular, body());
    metric->setObjectName(QStringLiteral("autoResearchCandidateMetric"));
    header->addWidget(metric, 1);
    if (attempt) {
        header->addWidget(new AutoResearchBadge(AutoResearchBadgeValue::decision(attempt->decision), body()), 0, Qt::AlignTop);
    } else if (numbersFailed) {
        header->addWidget(new AutoResearchBadge({QStringLiteral("Not loaded"), QStringLiteral("exclamationmark.triangle"),
                                                 LiveSimStudioKit::MarketTone::caution},
                                                body()),
                          0, Qt::AlignTop);
    }
    column->addLayout(header);
    column->addSpacing(12);

    auto* gates = new QGridLayout;
    gates->setHorizontalSpacing(6);
    gates->setVerticalSpacing(6);
    constexpr int gateColumns = 3;
    int index = 0;
    for (const auto& key : candidateGateKeys()) {
        auto badge = AutoResearchBadgeValue::gate(candidateGateState(candidate, key));
        badge.title = gateDisplayName(key);
        auto* gate = new AutoResearchBadge(badge, body());
        gate->setObjectName(QStringLiteral("autoResearchGate-") + QString::fromStdString(key));
        gates->addWidget(gate, index / gateColumns, index % gateColumns, Qt::AlignLeft);
        ++index;
    }
    gates->setColumnStretch(gateColumns, 1);
    column->addLayout(gates);
    column->addSpacing(12);

    auto* metrics = new QGridLayout;
    metrics->setHorizontalSpacing(12);
    metrics->setVerticalSpacing(8);
    constexpr int metricColumns = 3;
    index = 0;
    for (const auto& value : candidateMetrics(attempt)) {
        auto* cell = new QWidget(body());
        cell->setObjectName(QStringLiteral("autoResearchCandidateValue"));
        cell->setAccessibleName(value.label + QStringLiteral(", ") + value.text);
        auto* stack = new QVBoxLayout(cell);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(2);
        auto* label = new AutoResearchText(value.label, FontRole::caption, ColorRole::secondaryText, cell);
        label->setWordWrap(false);
        stack->addWidget(label);
        if (value.tone) {
            stack->addWidget(new MarketToneLabel(value.text, *value.tone, cell), 0, Qt::AlignLeft);
        } else {
            auto* text = new AutoResearchText(value.text, FontRole::headline, ColorRole::primaryText, cell);
            text->setWordWrap(false);
            stack->addWidget(text);
        }
        metrics->addWidget(cell, index / metricColumns, index % metricColumns, Qt::AlignLeft | Qt::AlignTop);
        ++index;
    }
    for (int c = 0; c < metricColumns; ++c) {
        metrics->setColumnStretch(c, 1);
    }
    column->addLayout(metrics);
}

} // namespace Corvak

#include "moc_AutoResearchCandidateCard.cpp"
