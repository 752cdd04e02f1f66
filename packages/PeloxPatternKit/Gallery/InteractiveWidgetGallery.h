// The pattern kit's interactive widgets gallery page: the donut and the four
// interactive templates (distribution, columns, ranked bars and heat grid)
// filled with a week of trading, drawn in the current design theme.
// The ranked strategies card has a strategy filter and the heat grid an hour
// filter; the picks on a card are repaired to what its filter leaves shown.
#pragma once

#include <string>
#include <vector>

class QString;
class QWidget;

namespace PeloxPatternKit {

// The strategy ids the ranked card shows under a filter ("All strategies",
// "Breakouts", "Mean reversion", "Straddles"), in the card's order.
std::vector<std::string> interactiveStrategiesShown(const QString& filter);
// The hour columns the heat grid shows under a filter ("All hours",
// "Morning", "Afternoon"), in the grid's order.
std::vector<std::string> interactiveHoursShown(const QString& filter);

QWidget* makeInteractiveWidgetsGallery(QWidget* parent);

} // namespace PeloxPatternKit
