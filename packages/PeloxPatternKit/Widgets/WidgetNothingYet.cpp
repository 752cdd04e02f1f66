/*
 * Builds a column from a placeholder metric, a flexible gap and a hint label, with all the work
 * done once in the constructor.
 */
#include "PeloxPatternKit/Widgets/WidgetNothingYet.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetMetric.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"

#include <QVBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

WidgetNothingYet::WidgetNothingYet(const QString& unit, const QString& hint, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("widgetNothingYet"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Created without a parent: the layout is already installed on this widget, so addWidget makes
    // this widget the parent and owner. The unit is passed as present even when its text is empty.
    layout->addWidget(new WidgetMetric(fromUtf8(widgetPlaceholder), unit,
                                       std::nullopt, true, WidgetMetric::Size::regular));
    addFlexibleSpace(layout, 8);
    auto* hintLabel = new WidgetLabel(hint, DesignTypographyRole::body, &DesignTheme::secondaryText);
    hintLabel->setLineLimit(0);
    layout->addWidget(hintLabel);
}

} // namespace PeloxPatternKit

#include "moc_WidgetNothingYet.cpp"
