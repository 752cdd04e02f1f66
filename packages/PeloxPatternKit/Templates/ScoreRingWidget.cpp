/*
 * Builds the score card in one constructor pass. The score is turned into two things, a text to
 * read and a position for the ring, and the ring takes both. Outside the narrowest brick, a detail
 * or supporting figures go in a column beside the ring; otherwise the ring has the body to itself.
 * The spoken label reuses the displayed text, so what is heard matches what is seen.
 */
#include "PeloxPatternKit/Templates/ScoreRingWidget.h"

#include "PeloxPatternKit/Data/WidgetFigureText.h"
#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Templates/WidgetLegend.h"

#include "PeloxDesignSystem/WidgetGauges.h"

namespace PeloxPatternKit {

using namespace TemplateLayout;
using PeloxDesignSystem::DesignTheme;

ScoreRingWidget::ScoreRingWidget(std::optional<double> score, WidgetScoreRange range, std::optional<QString> valueText,
                                 QString label, QString caption, std::optional<QString> detail,
                                 std::vector<WidgetStatItem> stats, std::optional<QColor> tint, bool isHero,
                                 WidgetBrick brick, std::function<void()> onOpen, QWidget* parent)
    : WidgetFrame(isHero ? PeloxDesignSystem::WidgetSurface::Surface::hero
                         : PeloxDesignSystem::WidgetSurface::Surface::standard,
                  std::move(onOpen), parent) {
    setObjectName(QStringLiteral("scoreRingWidget"));
    const QString display = fromUtf8(WidgetFigureText::scoreDisplayValue(score, toUtf8(valueText)));
    // Kept apart from the text because the ring must stay in range. With a score of 120 in a range
    // of 0 to 100 the ring is full, while the number still reads from 120.
    const double gaugeValue = WidgetFigureText::scoreGaugeValue(score, range.lower, range.upper);

    auto* ring = new PeloxDesignSystem::WidgetRingGauge(label, display, 0);
    ring->setObjectName(QStringLiteral("scoreRing"));
    ring->setTint(tint);
    // Without a score there is no position to mark, so the knob is hidden.
    ring->setShowsKnob(score.has_value());
    ring->setValue(gaugeValue, range.lower, range.upper, display);
    ring->setValueStyle(PeloxDesignSystem::DesignTypographyRole::display, -1, !score.has_value(), caption);
    ring->setMinimumSize(96, 96);

    // A detail or one supporting figure is enough for the side column; the narrowest brick ignores
    // both.
    const bool beside = brick != WidgetBrick::sixth && (!stats.empty() || detail.has_value());
    if (beside) {
        auto* layout = row(20, body());
        layout->addWidget(ring, 0, Qt::AlignVCenter);
        auto* side = column(0);
        if (detail) {
            // Without a score the detail takes the quieter colour.
            auto* line = textLine(*detail, Role::headline, score ? &DesignTheme::text : &DesignTheme::secondaryText, 2);
            line->setObjectName(QStringLiteral("scoreDetail"));
            side->addWidget(line);
        }
        addFlexibleSpace(side, 8);
        if (!stats.empty()) {
            side->addWidget(new WidgetLegend(stats));
        }
        layout->addLayout(side, 1);
    } else {
        auto* layout = row(0, body());
        layout->addWidget(ring, 1);
    }

    std::vector<WidgetFigureText::SpokenStat> spokenStats;
    for (const auto& stat : stats) {
        spokenStats.push_back({stat.label, stat.value});
    }
    // The narrowest brick doesn't draw the detail, so it isn't spoken there either.
    const auto shownDetail = brick != WidgetBrick::sixth ? toUtf8(detail) : std::nullopt;
    setSpokenLabel(fromUtf8(WidgetFigureText::scoreAccessibilityLabel(label.toStdString(), score, display.toStdString(),
                                                                 caption.toStdString(), shownDetail, spokenStats)));
}

} // namespace PeloxPatternKit

#include "moc_ScoreRingWidget.cpp"
