/*
 * Stacks two labels in a column without outer margins and lets the spare height gather below them.
 */
#include "PeloxPatternKit/Widgets/WidgetAllClear.h"

#include "PeloxPatternKit/Widgets/WidgetLabel.h"

#include <QVBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

WidgetAllClear::WidgetAllClear(const QString& title, const QString& detail, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("widgetAllClear"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* titleLabel = new WidgetLabel(title, DesignTypographyRole::headline, &DesignTheme::text);
    // Zero lifts the line limit, so a long title wraps on instead of being cut.
    titleLabel->setLineLimit(0);
    auto* detailLabel = new WidgetLabel(detail, DesignTypographyRole::body, &DesignTheme::secondaryText);
    detailLabel->setLineLimit(2);
    layout->addWidget(titleLabel);
    layout->addWidget(detailLabel);
    // Takes up the leftover height; without it the labels would share that room and drift apart.
    layout->addStretch(1);
}

} // namespace PeloxPatternKit

#include "moc_WidgetAllClear.cpp"
