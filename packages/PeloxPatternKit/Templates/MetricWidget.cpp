/*
 * Stacks the figure and its alert at the top and the detail row below a flexible space, which
 * absorbs the spare height between them. The texts, the avatar's size and the spoken label are all
 * settled during construction, so a change in the figures calls for a new card.
 */
#include "PeloxPatternKit/Templates/MetricWidget.h"

#include "PeloxPatternKit/Data/WidgetFigureText.h"
#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Widgets/WidgetAvatar.h"

namespace PeloxPatternKit {

using namespace TemplateLayout;
using PeloxDesignSystem::DesignTheme;

MetricWidget::MetricWidget(std::optional<QString> value, QString unit, std::optional<QString> alert,
                           std::optional<QString> detail, std::optional<WidgetAvatarItem> person,
                           std::function<void()> onOpen, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, std::move(onOpen), parent) {
    setObjectName(QStringLiteral("metricWidget"));
    auto* stack = column(0, body());
    stack->addWidget(headline(value, unit));
    if (alert) {
        auto* line = textLine(*alert, Role::caption, &DesignTheme::danger);
        line->setObjectName(QStringLiteral("metricAlert"));
        stack->addWidget(line);
    }
    addFlexibleSpace(stack, 8);
    // The person belongs to the detail row: without a detail no avatar appears, even when a person
    // is given.
    if (detail) {
        auto* detailRow = row(8);
        if (person) {
            // Density is read from the parent's theme at this moment, and the avatar is given 22
            // when compact and 28 otherwise.
            const bool compact = PeloxDesignSystem::designTheme(parent).density == PeloxDesignSystem::DesignDensity::compact;
            auto* avatar = new WidgetAvatar(person->image, person->initials, compact ? 22.0 : 28.0);
            avatar->setObjectName(QStringLiteral("metricPerson"));
            detailRow->addWidget(avatar, 0, Qt::AlignVCenter);
        }
        auto* line = textLine(*detail, Role::caption, &DesignTheme::secondaryText, 2);
        line->setObjectName(QStringLiteral("metricDetail"));
        // The stretch gives the text all the width beside the avatar, or the whole row when there
        // is no person.
        detailRow->addWidget(line, 1, Qt::AlignVCenter);
        stack->addLayout(detailRow);
    }
    // The person is not passed on, so a name that should be heard has to be in the detail text.
    setSpokenLabel(fromUtf8(WidgetFigureText::metricAccessibilityLabel(toUtf8(value), unit.toStdString(), toUtf8(alert),
                                                                  toUtf8(detail))));
}

} // namespace PeloxPatternKit

#include "moc_MetricWidget.cpp"
