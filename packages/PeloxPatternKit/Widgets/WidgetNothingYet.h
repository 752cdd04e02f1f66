// The nothing-yet state inside a widget card: a placeholder figure (the em
// dash with the figure's unit) at the top and, pushed to the foot, a hint on
// how to get a value, kept at its full height however many lines it needs.
// It adds no card, button or spoken label of its own.
#pragma once

#include <QWidget>

namespace PeloxPatternKit {

class WidgetNothingYet : public QWidget {
    Q_OBJECT

public:
    WidgetNothingYet(const QString& unit, const QString& hint, QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
