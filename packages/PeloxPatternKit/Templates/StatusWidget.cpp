/*
 * Builds the service health card in one constructor pass. A summary of the services feeds the
 * headline, the narrow caption and the spoken label. `grid` decides the form: no grid means the
 * caption, otherwise the services are sorted by severity, cut to the limit and laid out in cells.
 * The footer is told the same limit, so its count agrees with what the grid holds.
 */
#include "PeloxPatternKit/Templates/StatusWidget.h"

#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Templates/WidgetTemplateParts.h"

#include <QGridLayout>

namespace PeloxPatternKit {

using namespace TemplateLayout;
using PeloxDesignSystem::DesignTheme;
using Health = WidgetServiceState::Health;

namespace {

// Returns a pointer to a theme member, not a colour, so the widget that receives it can look the
// colour up in its own theme. Checking and unknown share the faintest text colour, as neither is a
// verdict.
Color healthColor(Health health) {
    switch (health) {
    case Health::up:
        return &DesignTheme::success;
    case Health::degraded:
        return &DesignTheme::warning;
    case Health::down:
        return &DesignTheme::danger;
    case Health::checking:
    case Health::unknown:
        return &DesignTheme::tertiaryText;
    }
    return &DesignTheme::tertiaryText;
}

} // namespace

// The limits fill whole rows: 3 in one column and 6 in two make three rows, 8 in two makes four.
// No value tells the constructor to show the caption instead.
std::optional<StatusWidget::Grid> StatusWidget::grid(WidgetBrick brick) {
    switch (brick) {
    case WidgetBrick::sixth:
        return std::nullopt;
    case WidgetBrick::regular:
        return Grid{3, 1};
    case WidgetBrick::medium:
        return Grid{6, 2};
    case WidgetBrick::fullRow:
        return Grid{8, 2};
    }
    return std::nullopt;
}

StatusWidget::StatusWidget(std::vector<WidgetServiceState> services, std::optional<QString> footnote,
                           WidgetBrick brick, std::function<void()> onOpen, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, std::move(onOpen), parent) {
    setObjectName(QStringLiteral("statusWidget"));
    const auto summary = WidgetServiceSummary::of(services);
    auto* stack = column(0, body());
    // Tests `checked`, not `up`: before the first result there is no figure, while services
    // checked and all down give a real 0. With 4 of 5 up the parts read "4" and "of 5 up".
    stack->addWidget(headline(summary.checked > 0 ? std::optional(QString::number(summary.up)) : std::nullopt,
                              QStringLiteral("of %1 up").arg(summary.total)));
    addFlexibleSpace(stack, 8);

    const auto layoutGrid = grid(brick);
    if (!layoutGrid) {
        if (summary.caption) {
            Color color = &DesignTheme::secondaryText;
            // Finds the service behind the summary's first problem and gives the caption its
            // health colour; with no problem the secondary colour stays.
            for (const auto& service : services) {
                if (summary.firstProblemID && service.id == *summary.firstProblemID) {
                    color = healthColor(service.health);
                }
            }
            auto* caption = textLine(fromUtf8(*summary.caption), Role::caption, color, 2);
            caption->setObjectName(QStringLiteral("statusCaption"));
            stack->addWidget(caption);
        }
    } else {
        auto* gridStack = rowsBlock();
        stack->addWidget(gridStack, 1);
        auto* gridHost = new QWidget(gridStack);
        auto* cells = new QGridLayout(gridHost);
        cells->setContentsMargins(0, 0, 0, 0);
        cells->setHorizontalSpacing(24);
        cells->setVerticalSpacing(4);
        // Sorting comes before the cut, so the services left out are the least severe. Of 10
        // services in a medium brick, the 6 most severe are shown.
        const auto sorted = WidgetStatusText::sortedBySeverity(services);
        const auto shown = std::min(layoutGrid->limit, sorted.size());
        for (std::size_t i = 0; i < shown; ++i) {
            const auto& service = sorted[i];
            auto* cell = new QWidget;
            cell->setObjectName(QStringLiteral("statusService"));
            auto* layout = row(8, cell);
            layout->setContentsMargins(0, 2, 0, 2);
            layout->addWidget(new WidgetThemeDot(8, healthColor(service.health)), 0, Qt::AlignVCenter);
            layout->addWidget(textLine(fromUtf8(service.name), Role::body, &DesignTheme::text), 0, Qt::AlignVCenter);
            addFlexibleSpace(layout, 8);
            // Healthy services keep a quiet word, so that coloured words stand out as trouble; the
            // dot still shows the success colour.
            auto* word = textLine(fromUtf8(service.statusWord()), Role::caption,
                              service.health == Health::up ? &DesignTheme::secondaryText : healthColor(service.health));
            layout->addWidget(word, 0, Qt::AlignVCenter);
            const auto columns = static_cast<std::size_t>(layoutGrid->columns);
            // Fills row by row, which keeps the most severe at the top: with two columns, index 5
            // lands in row 2, column 1, counted from 0. `columns` must be at least 1, or the
            // division fails.
            cells->addWidget(cell, static_cast<int>(i / columns), static_cast<int>(i % columns));
        }
        // Set even for a column without cells, so that a lone service in a two-column grid keeps
        // to its half.
        for (int c = 0; c < layoutGrid->columns; ++c) {
            cells->setColumnStretch(c, 1);
        }
    }

    const auto gridLimit = layoutGrid ? std::optional(layoutGrid->limit) : std::nullopt;
    // The space is added only together with a footer.
    if (const auto footer = WidgetStatusText::footer(services.size(), gridLimit, summary.isChecking, toUtf8(footnote))) {
        addFlexibleSpace(stack, 4);
        auto* line = textLine(fromUtf8(*footer), Role::caption, &DesignTheme::secondaryText);
        line->setObjectName(QStringLiteral("statusFooter"));
        stack->addWidget(line);
    }
    // Gets the services in the caller's order, not the sorted one.
    setSpokenLabel(fromUtf8(WidgetStatusText::accessibilityLabel(summary, services)));
}

} // namespace PeloxPatternKit

#include "moc_StatusWidget.cpp"
