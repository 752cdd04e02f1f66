// The filter menu of an interactive widget's header: a symbol-only button in
// the widget icon treatment whose title is its spoken label and tooltip (never
// drawn). Clicking it opens the menu that `content` filled once when the
// control was made.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetIconButton.h"

#include <functional>

class QMenu;

namespace PeloxPatternKit {

class WidgetFilterMenu : public WidgetIconButton {
    Q_OBJECT

public:
    WidgetFilterMenu(QString title, QString systemImage, const std::function<void(QMenu* menu)>& content,
                     QWidget* parent = nullptr);

    QMenu* menu() const { return m_menu; }

private:
    QMenu* m_menu;
};

} // namespace PeloxPatternKit
