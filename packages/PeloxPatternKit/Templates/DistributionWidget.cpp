/*
 * Builds the card once, in a fixed order: the spoken label, then either the empty block or one of
 * three arrangements chosen by the brick. The same segment list goes to the label, the bars and
 * the legend, so they agree on order and content. Nothing is rearranged afterwards; another brick
 * or new figures need a new card.
 */
#include "PeloxPatternKit/Templates/DistributionWidget.h"

#include "PeloxPatternKit/Data/WidgetFigureText.h"
#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Templates/WidgetLegend.h"
#include "PeloxPatternKit/Widgets/WidgetColumnBars.h"
#include "PeloxPatternKit/Widgets/WidgetNothingYet.h"
#include "PeloxPatternKit/Widgets/WidgetSegmentBar.h"

namespace PeloxPatternKit {

using namespace TemplateLayout;
using PeloxDesignSystem::DesignTheme;

DistributionWidget::DistributionWidget(std::optional<QString> value, QString unit, std::optional<QString> compactUnit,
                                       std::optional<QString> context, std::vector<WidgetSegment> segments,
                                       QString emptyMessage, WidgetBrick brick, std::function<void()> onOpen,
                                       QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, std::move(onOpen), parent) {
    setObjectName(QStringLiteral("distributionWidget"));
    // Only the narrowest class shows this unit, with or without a value; the spoken label keeps
    // the full one.
    const QString shortUnit = compactUnit.value_or(unit);
    std::vector<WidgetFigureText::SpokenSegment> spoken;
    for (const auto& segment : segments) {
        spoken.push_back({segment.label.toStdString(), segment.displayValue().toStdString()});
    }
    // Set before the early return below, so that a card without a value has a label too.
    setSpokenLabel(fromUtf8(WidgetFigureText::distributionAccessibilityLabel(
        toUtf8(value), unit.toStdString(), toUtf8(context), spoken, emptyMessage.toStdString())));

    // Only a missing value counts as empty: a figure of "0" still gets the full card, while
    // segments given without a value are not drawn.
    if (!value) {
        auto* stack = column(0, body());
        auto* empty = new WidgetNothingYet(brick == WidgetBrick::sixth ? shortUnit : unit, emptyMessage);
        empty->setObjectName(QStringLiteral("distributionNothingYet"));
        stack->addWidget(empty);
        return;
    }
    // Reads the context without checking it, so each use must sit inside a test that it is
    // present.
    const auto contextLine = [&](Role role) {
        auto* line = textLine(*context, role, &DesignTheme::secondaryText);
        line->setObjectName(QStringLiteral("distributionContext"));
        return line;
    };
    // There is no default case, so a new brick class needs its own branch here or its card stays
    // without content.
    switch (brick) {
    case WidgetBrick::sixth: {
        // Spacing is zero because the gaps in this column come from the flexible spaces.
        auto* stack = column(0, body());
        stack->addWidget(headline(value, shortUnit));
        addFlexibleSpace(stack, 6);
        auto* bars = new WidgetColumnBars(segments);
        bars->setObjectName(QStringLiteral("distributionColumns"));
        stack->addWidget(bars);
        // The gap is added together with the line, so without a context the columns remain the
        // last item.
        if (context) {
            addFlexibleSpace(stack, 6);
            stack->addWidget(contextLine(Role::caption));
        }
        break;
    }
    case WidgetBrick::regular:
    case WidgetBrick::fullRow: {
        auto* stack = column(0, body());
        auto* top = row(8);
        // Bottom alignment keeps the figure and the context on a common lower edge even when their
        // heights differ.
        top->addWidget(headline(value, unit), 0, Qt::AlignBottom);
        // Added even without a context, so that the spare width falls after the figure.
        addFlexibleSpace(top, 8);
        if (context) {
            top->addWidget(contextLine(Role::body), 0, Qt::AlignBottom);
        }
        stack->addLayout(top);
        addFlexibleSpace(stack, 8);
        auto* bar = new WidgetSegmentBar(segments);
        bar->setObjectName(QStringLiteral("distributionBar"));
        stack->addWidget(bar);
        addFlexibleSpace(stack, 8);
        stack->addWidget(new WidgetLegend(segments));
        break;
    }
    case WidgetBrick::medium: {
        auto* layout = row(24, body());
        auto* header = column(4);
        header->addWidget(headline(value, unit));
        if (context) {
            header->addWidget(contextLine(Role::body));
        }
        layout->addLayout(header);
        auto* bar = new WidgetSegmentBar(segments);
        bar->setObjectName(QStringLiteral("distributionBar"));
        // The bar alone has a stretch factor, so it takes the width that the header and legend
        // leave over.
        layout->addWidget(bar, 1, Qt::AlignVCenter);
        auto* legend = new WidgetLegend(segments);
        // The cap keeps long labels from taking the bar's width: the legend never gets more than
        // 300.
        legend->setMaximumWidth(300);
        layout->addWidget(legend, 0, Qt::AlignVCenter);
        break;
    }
    }
}

} // namespace PeloxPatternKit

#include "moc_DistributionWidget.cpp"
