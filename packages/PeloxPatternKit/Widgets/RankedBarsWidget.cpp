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
    : InteractiveWidgetFrame(fields, parent), m_fields(std::move(fields)) {
    setObjectName(QStringLiteral("rankedBarsWidget"));
    const Fields& f = m_fields;
    const RankedBarsLimits limits = rankedBarsLimits(f.brick);

    std::vector<SpokenRankedRow> spoken;
    for (const WidgetBarRow& row : f.rows) {
        spoken.push_back({row.title.toStdString(), row.value.toStdString()});
    }
    setSpokenLabel(fromUtf8(rankedBarsSpokenLabel(toUtf8(f.value), f.unit.toStdString(), toUtf8(f.caption), spoken,
                                                  limits.spoken, f.emptyMessage.toStdString())));

    QVBoxLayout* layout = stackUnderHeader(f.value, f.unit, limits.drawsCaption ? f.caption : std::nullopt);
    if (f.rows.empty()) {
        auto* empty = wrappingLabel(f.emptyMessage, DesignTypographyRole::body, &DesignTheme::secondaryText);
        empty->setObjectName(QStringLiteral("rankedBarsEmptyMessage"));
        layout->addWidget(empty);
        addFlexibleSpace(layout, 0);
        return;
    }
    m_bars = new WidgetRankedBars(f.rows, limits.drawn, selectedOrAll(f.isSelected), f.onSelect);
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

#include "moc_RankedBarsWidget.cpp"
