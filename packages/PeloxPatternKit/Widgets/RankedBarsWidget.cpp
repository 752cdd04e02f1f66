#include "PeloxPatternKit/Widgets/RankedBarsWidget.h"

#include "PeloxPatternKit/Data/RankedBarsLayout.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetRankedBars.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"
#include "PeloxPatternKit/Widgets/WrappingLabel.h"

#include <QBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

RankedBarsWidget::RankedBarsWidget(Fields fields, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, nullptr, parent), m_fields(std::move(fields)) {
    setObjectName(QStringLiteral("rankedBarsWidget"));
    const Fields& f = m_fields;
    const RankedBarsLimits limits = rankedBarsLimits(f.brick);

    std::vector<SpokenRankedRow> spoken;
    for (const WidgetBarRow& row : f.rows) {
        spoken.push_back({row.title.toStdString(), row.value.toStdString()});
    }
    setSpokenLabel(fromUtf8(rankedBarsSpokenLabel(toUtf8(f.value), f.unit.toStdString(), toUtf8(f.caption), spoken,
                                                  limits.spoken, f.emptyMessage.toStdString())));

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new WidgetInteractiveHeader(f.value, f.unit, limits.drawsCaption ? f.caption : std::nullopt, f.filters,
                                           f.action);
    layout->addWidget(m_header);
    addFlexibleSpace(layout, 8);
    if (f.rows.empty()) {
        auto* empty = wrappingLabel(f.emptyMessage, DesignTypographyRole::body, &DesignTheme::secondaryText);
        empty->setObjectName(QStringLiteral("rankedBarsEmptyMessage"));
        layout->addWidget(empty);
        addFlexibleSpace(layout, 0);
        return;
    }
    const WidgetSelectedTest isSelected =
        f.isSelected ? f.isSelected : WidgetSelectedTest([](const QString&) { return true; });
    m_bars = new WidgetRankedBars(f.rows, limits.drawn, isSelected, f.onSelect);
    layout->addWidget(m_bars);
    if (const auto hidden = rankedOverflow(f.rows.size(), limits)) {
        addFlexibleSpace(layout, 4);
        auto* overflow = new WidgetLabel(fromUtf8(rankedOverflowText(*hidden)), DesignTypographyRole::caption,
                                         &DesignTheme::secondaryText);
        overflow->setObjectName(QStringLiteral("rankedBarsOverflow"));
        layout->addWidget(overflow);
    }
    addFlexibleSpace(layout, 0);
}

} // namespace PeloxPatternKit
