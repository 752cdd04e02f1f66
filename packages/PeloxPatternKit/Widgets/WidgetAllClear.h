// The all-clear state inside a widget card: a title (never cut) over a detail
// line of at most two lines, sitting in the top-leading corner of whatever
// room the card gives. It adds no card, button or spoken label of its own.
#pragma once

#include <QWidget>

namespace PeloxPatternKit {

class WidgetAllClear : public QWidget {
    Q_OBJECT

public:
    WidgetAllClear(const QString& title, const QString& detail, QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
