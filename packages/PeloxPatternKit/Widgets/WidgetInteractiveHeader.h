// The header row of the interactive widget templates: the headline figure
// (the em dash in the placeholder look while there is none) with its unit and
// an optional caption on the leading side, and on the trailing side an
// optional filter menu and an optional action button, 4 points apart.
//
// The filter menu's content belongs to the caller: choosing in it changes the
// caller's state, never the header's. A template made without filters still
// has a filter title, "Filter", and shows no menu. The action button shows
// while it has a title, disabled while it has no action. The header adds no
// grouping of its own: the figure, the menu and the button stay separate
// elements for assistive technologies.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;

namespace PeloxPatternKit {

class WidgetFilterMenu;
class WidgetIconButton;
class WidgetMetric;

// The filter menu of a template: its title (spoken and shown as the tooltip)
// and what fills the menu, called once when the widget is made.
struct WidgetFilters {
    QString title;
    std::function<void(QMenu* menu)> content;
};

// The action button of a template: its title (spoken and the tooltip), its
// symbol, and what it does (none: shown disabled).
struct WidgetHeaderAction {
    QString title;
    QString symbol;
    std::function<void()> onAction;
};

class WidgetInteractiveHeader : public QWidget {
    Q_OBJECT

public:
    WidgetInteractiveHeader(std::optional<QString> value, QString unit, std::optional<QString> caption,
                            const std::optional<WidgetFilters>& filters, const std::optional<WidgetHeaderAction>& action,
                            QWidget* parent = nullptr);

    // The title of a template's filter menu: the one given, else "Filter".
    static QString filterTitle(const std::optional<WidgetFilters>& filters);

    WidgetMetric* metric() const { return m_metric; }
    WidgetFilterMenu* filterMenu() const { return m_filterMenu; }
    WidgetIconButton* actionButton() const { return m_actionButton; }

private:
    WidgetMetric* m_metric;
    WidgetFilterMenu* m_filterMenu = nullptr;
    WidgetIconButton* m_actionButton = nullptr;
};

} // namespace PeloxPatternKit
