// The contract between settings content and its layout. The settings view,
// the groups and the styled items do not lay themselves out: each describes
// itself in a configuration value and hands it to the style of its context,
// which returns the widget to show. The sidebar, single-column and themed
// styles implement it; the default style is the sidebar style with the brand
// chrome, brand badge colours and a sidebar that cannot be collapsed.
//
// Group configurations compare and hash by title, icon and presentation only:
// that is what identifies a settings page in the sidebar's selection, in the
// navigation path and wherever a page is looked up again.
#pragma once

#include "SettingsKit/Content/SettingsContext.h"
#include "SettingsKit/Content/SettingsNode.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace SettingsKit {

// Read and write access to a value that belongs to someone else (the settings
// view's search text and navigation path).
template <typename T>
struct SettingsBinding {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

struct SettingsGroupConfiguration {
    QString title;
    std::optional<QString> icon;
    std::optional<QColor> baseColor;
    std::optional<QString> footer;
    SettingsGroupPresentation presentation = SettingsGroupPresentation::navigation;
    SettingsWidgetFactory content;
    std::vector<SettingsNode> children;

    bool operator==(const SettingsGroupConfiguration& other) const {
        return title == other.title && icon == other.icon && presentation == other.presentation;
    }
};

size_t qHash(const SettingsGroupConfiguration& configuration, size_t seed = 0);

// The pages opened in a single-column layout, first to last.
using SettingsNavigationPath = QList<SettingsGroupConfiguration>;

struct SettingsContainerConfiguration {
    QString title;
    // The settings view's current content: the groups, or the search results
    // or the no-results view while a search is active.
    SettingsWidgetFactory content;
    // Absent: the style shows no search field.
    std::optional<SettingsBinding<QString>> searchText;
    SettingsBinding<SettingsNavigationPath> navigationPath;
    // The groups that are pages of their own, in the order of the settings tree.
    QList<SettingsGroupConfiguration> pages;
};

struct SettingsItemConfiguration {
    QString title;
    std::optional<QString> icon;
    SettingsWidgetFactory content;
};

// The widget a style makes for a whole settings screen. The settings view
// keeps it and hands it each new configuration (after every keystroke and
// every change of the settings configuration), so what the container holds
// itself (the selected page, the search field's focus) survives.
class SettingsContainerWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void setConfiguration(const SettingsContainerConfiguration& configuration,
                                  const SettingsContext& context) = 0;
};

class SettingsStyle {
public:
    virtual ~SettingsStyle() = default;

    virtual SettingsContainerWidget* makeContainer(const SettingsContainerConfiguration& configuration,
                                                   const SettingsContext& context, QWidget* parent) const = 0;
    virtual QWidget* makeGroup(const SettingsGroupConfiguration& configuration, const SettingsContext& context,
                               QWidget* parent) const = 0;
    virtual QWidget* makeItem(const SettingsItemConfiguration& configuration, const SettingsContext& context,
                              QWidget* parent) const = 0;
};

// The sidebar style with the brand chrome, brand badge colours and no
// sidebar toggle; built once, the same value on every call.
AnySettingsStyle defaultSettingsStyle();

} // namespace SettingsKit
