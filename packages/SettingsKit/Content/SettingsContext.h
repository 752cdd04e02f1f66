// What every piece of settings content is drawn with, handed down explicitly
// from the settings view through the style to each group, item and entry:
// the style that lays content out, the search in force, the search text and
// the ids that matched it, how sidebar rows draw themselves, the permission
// evaluator for registered pages and the sidebar's profile header; and, for a
// preview over settings of its own, the configuration its pages are listed by
// and the views of its built-in pages.
//
// A context is a plain value. Whoever changes one field for the content below
// it (the sidebar container sets its chrome and badge colour, a caller sets
// result ids) copies it; nothing reaches upwards.
#pragma once

#include "SettingsKit/Permissions/SettingsPage.h"
#include "SettingsKit/ProfileHeaderConfiguration.h"

#include "SharedInterfaces/AnyView.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace SharedInterfaces {
class PermissionEvaluating;
}

namespace SettingsKit {

class SettingsConfiguration;
class SettingsStyle;
class SettingsSearch;
struct SettingsContext;

// The type-erased style and search: every settings view and group draws
// through the style it finds in its context.
using AnySettingsStyle = std::shared_ptr<const SettingsStyle>;
using AnySettingsSearch = std::shared_ptr<const SettingsSearch>;

// How content becomes widgets: a new widget for the context, owned by
// `parent`. It may return null when the content shows nothing.
using SettingsWidgetFactory = std::function<QWidget*(const SettingsContext& context, QWidget* parent)>;

// How sidebar rows draw: the brand chrome (plain list on the theme's
// background, coloured badges) or the platform's own sidebar list.
enum class SidebarChrome { pelox = 0, native = 1 };
// Where badge and icon colours come from: the theme's brand colour or each page's own.
enum class SidebarBadgeColor { brand = 0, page = 1 };

struct SettingsContext {
    AnySettingsStyle style;
    AnySettingsSearch search;
    // The text of the search field as typed; empty when no search runs.
    QString searchText;
    // Absent: no search filter applies. Present: groups and items whose id is
    // not in the set hide themselves. The settings view never sets it.
    std::optional<QSet<QUuid>> searchResultIDs;
    SidebarChrome sidebarChrome = SidebarChrome::pelox;
    SidebarBadgeColor sidebarBadgeColor = SidebarBadgeColor::brand;
    std::shared_ptr<const SharedInterfaces::PermissionEvaluating> permissionEvaluator;
    // The signed-in user shown above the sidebar list; absent means no header.
    std::optional<ProfileHeaderConfiguration> profileHeaderConfiguration;
    bool hidesSidebarProfile = false;
    // The configuration the content lists its pages by; absent: the shared
    // one. A preview lists by its own, so switching its pages changes no
    // other window.
    std::shared_ptr<SettingsConfiguration> configuration;
    // For a preview over settings of its own: the view of each built-in page it
    // shows. When set, it alone decides: a page it gives no view is not listed,
    // so no page of the preview opens over the application's own settings.
    std::function<std::optional<SharedInterfaces::AnyView>(SettingsPageName page)> builtInPageViews;

    SettingsConfiguration& configurationInForce() const;

    // The default style and search, an allow-all evaluator, nothing else set.
    static SettingsContext defaults();
};

} // namespace SettingsKit
