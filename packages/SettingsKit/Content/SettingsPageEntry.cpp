/*
 * Decides which settings pages appear and turns them into groups, for built-in pages and for pages
 * registered by the application. SettingsPageEntry checks that its page is available and has a
 * view, then wraps that view in a group with the page's title, icon, colour and tags.
 * RegisteredSettingsPages does the same for custom pages, either one section or all but the
 * excluded ones. Both rebuild their body on each makeNodes() or makeWidget() call and delegate to
 * it, so changes in the configuration show at the next call.
 */
#include "SettingsKit/Content/SettingsPageEntry.h"

#include "SettingsKit/Content/CustomSettingsGroup.h"
#include "SettingsKit/Content/SettingsGroup.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QHash>

namespace SettingsKit {

namespace {

// The table is created on first use, so pages can be registered from static initialisers in other
// source files without depending on their order.
QHash<SettingsPageName, SharedInterfaces::AnyView>& builtInPages() {
    static QHash<SettingsPageName, SharedInterfaces::AnyView> pages;
    return pages;
}

SettingsContentPointer customPageGroup(const SettingsConfiguration& configuration, const CustomSettingsPage& page) {
    const auto view = configuration.customView(page.id);
    // A page without a usable view becomes empty content instead of a group that would open onto
    // nothing.
    if (!view || view->isEmpty()) {
        return SettingsContentBuilder::empty();
    }
    return std::make_shared<CustomSettingsGroup>(page.name, page.icon, namedColor(page.color), QStringList{}, *view);
}

SettingsContentPointer pageGroups(const SettingsConfiguration& configuration,
                                  const std::vector<CustomSettingsPage>& pages) {
    return SettingsContentBuilder::array(
        pages, [&](const CustomSettingsPage& page) { return customPageGroup(configuration, page); });
}

std::optional<SharedInterfaces::AnyView> pageViewIn(const SettingsContext& context, SettingsPageName page) {
    // A lookup supplied by the context replaces the process-wide one entirely: when it finds
    // nothing, the page has no view, and neither the shared configuration nor the built-in table
    // is asked. An empty view counts as none.
    if (context.builtInPageViews) {
        auto view = context.builtInPageViews(page);
        return view && !view->isEmpty() ? view : std::nullopt;
    }
    return builtInSettingsPageView(page);
}

} // namespace

QStringList searchTags(SettingsPageName page) {
    using Name = SettingsPageName;
    switch (page) {
    case Name::general: return {"general", "preferences", "settings"};
    case Name::profile: return {"account", "user", "profile"};
    case Name::appearance: return {"theme", "appearance", "dark mode"};
    case Name::privacySecurity: return {"privacy", "security", "analytics"};
    case Name::data: return {"data", "import", "export", "backup", "cache"};
    case Name::apiKeys: return {"api", "keys", "tokens", "credentials"};
    case Name::mlxModels: return {"mlx", "ai", "models", "machine learning"};
    case Name::developer: return {"developer", "debug", "tools"};
    case Name::about: return {"about", "version", "app"};
    case Name::componentLibrary: return {};
    case Name::notifications: return {"notifications", "push", "alerts", "sound"};
    case Name::permissions: return {"permissions", "camera", "microphone", "location"};
    case Name::privacyPolicy: return {"privacy", "policy", "legal"};
    case Name::termsOfService: return {"terms", "service", "eula", "legal"};
    case Name::dataDeletion: return {"delete", "data", "account", "erase"};
    case Name::helpSupport: return {"help", "support", "contact", "email"};
    case Name::shareApp: return {"share", "invite", "friends"};
    case Name::rateApp: return {"rate", "review", "app store"};
    }
    // The switch has no default, which lets compilers warn about a page missing from it; this line
    // serves values outside the enumeration.
    return {};
}

bool isDeveloperPage(SettingsPageName page) {
    // The component library page does not count as a developer page here.
    return page == SettingsPageName::apiKeys || page == SettingsPageName::mlxModels ||
           page == SettingsPageName::developer;
}

QColor namedColor(NamedColor color) {
    namespace System = PeloxComponents::SystemColors;
    // The scheme is read at call time and the result is a plain colour, so it does not follow a
    // later theme change; callers have to ask again.
    const auto scheme = PeloxComponents::ThemeManager::shared().effectiveColorScheme();
    switch (color) {
    case NamedColor::gray: return System::gray().resolved(scheme);
    case NamedColor::pink: return System::pink().resolved(scheme);
    case NamedColor::blue: return System::blue().resolved(scheme);
    case NamedColor::green: return System::green().resolved(scheme);
    case NamedColor::orange: return System::orange().resolved(scheme);
    case NamedColor::purple: return System::purple().resolved(scheme);
    case NamedColor::teal: return System::teal().resolved(scheme);
    case NamedColor::indigo: return System::indigo().resolved(scheme);
    case NamedColor::red: return System::red().resolved(scheme);
    case NamedColor::yellow: return System::yellow().resolved(scheme);
    case NamedColor::cyan: return System::cyan().resolved(scheme);
    }
    return System::gray().resolved(scheme);
}

void registerBuiltInSettingsPage(SettingsPageName page, SharedInterfaces::AnyView view) {
    // Registering a page a second time replaces its earlier view.
    builtInPages().insert(page, std::move(view));
}

void unregisterBuiltInSettingsPage(SettingsPageName page) {
    builtInPages().remove(page);
}

std::optional<SharedInterfaces::AnyView> builtInSettingsPage(SettingsPageName page) {
    const auto found = builtInPages().constFind(page);
    if (found == builtInPages().constEnd()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<SharedInterfaces::AnyView> builtInSettingsPageView(SettingsPageName page) {
    // A custom view stored under the page's title takes precedence over the registered built-in
    // one. The key is the title text, so whoever registers the override must use exactly what
    // title(page) returns. An empty override is passed over.
    if (auto view = SettingsConfiguration::shared().customView(title(page)); view && !view->isEmpty()) {
        return view;
    }
    // The component library can only come from a custom view; a view registered for it in the
    // built-in table is not used.
    if (page == SettingsPageName::componentLibrary) {
        return std::nullopt;
    }
    return builtInSettingsPage(page);
}

SettingsContentPointer SettingsPageEntry::make(SettingsPageName page) {
    return std::make_shared<SettingsPageEntry>(page);
}

bool SettingsPageEntry::isListed() const {
    return isListed(SettingsContext{});
}

bool SettingsPageEntry::isListed(const SettingsContext& context) const {
    // Availability is tested first, so no view is looked up for a page the configuration rules
    // out.
    return context.configurationInForce().isPageAvailable(m_page) && pageViewIn(context, m_page).has_value();
}

SettingsContentPointer SettingsPageEntry::body(const SettingsContext& context) const {
    // The dereference of pageViewIn() at the end relies on this check. The view is looked up a
    // second time there, so a lookup supplied by the context must give the same answer twice in a
    // row.
    if (!isListed(context)) {
        return SettingsContentBuilder::empty();
    }
    // Icon and colour from the first definition of the page, visible or not.
    std::optional<QString> icon;
    // Both stay absent when no definition names the page; it is then still listed, without icon or
    // colour.
    std::optional<QColor> colour;
    for (const auto& definition : context.configurationInForce().pageDefinitions()) {
        if (definition.page == m_page) {
            icon = definition.icon.name;
            colour = namedColor(definition.baseColor);
            break;
        }
    }
    return std::make_shared<CustomSettingsGroup>(title(m_page), icon, colour, searchTags(m_page),
                                                 *pageViewIn(context, m_page));
}

std::vector<SettingsNode> SettingsPageEntry::makeNodes(const SettingsContext& context) const {
    return body(context)->makeNodes(context);
}

QWidget* SettingsPageEntry::makeWidget(const SettingsContext& context, QWidget* parent) const {
    return body(context)->makeWidget(context, parent);
}

std::vector<CustomSettingsPage> RegisteredSettingsPages::pages(const QString& section,
                                                               const SettingsContext& context) {
    auto& configuration = context.configurationInForce();
    // Switching developer settings off empties this one section, whatever pages are registered in
    // it; other section names skip the test.
    if (section == QLatin1String(developerToolsSection) && !configuration.showDeveloperSettings()) {
        return {};
    }
    for (auto& group : configuration.customPageSections(context.permissionEvaluator.get())) {
        // The comparison is exact, including case, and an unknown section name ends in an empty
        // list.
        if (group.section == section) {
            return std::move(group.pages);
        }
    }
    return {};
}

SettingsContentPointer RegisteredSettingsPages::body(const SettingsContext& context) const {
    auto& configuration = context.configurationInForce();
    // A single requested section yields its pages directly, without a heading, so the caller can
    // place them inside a group of its own.
    if (m_section) {
        return pageGroups(configuration, pages(*m_section, context));
    }
    std::vector<SettingsContentPointer> parts;
    for (const auto& group : configuration.customPageSections(context.permissionEvaluator.get())) {
        if (m_excluded.contains(group.section)) {
            continue;
        }
        // Pages of the unnamed section join the list without a heading, while a named section
        // becomes an inline group. Given pages A and B in the unnamed section and C in "Tools",
        // the parts are A with B, then a group "Tools" holding C. Such a group hides itself if
        // none of its pages has a view.
        if (group.section.isEmpty()) {
            parts.push_back(pageGroups(configuration, group.pages));
        } else {
            // The seed gives the group a different id from an unseeded section with the same
            // title, so the two do not overwrite each other's registry entry.
            parts.push_back(SettingsGroup::section(group.section, pageGroups(configuration, group.pages),
                                                   QStringLiteral("custom-section")));
        }
    }
    return SettingsContentBuilder::block(std::move(parts));
}

std::vector<SettingsNode> RegisteredSettingsPages::makeNodes(const SettingsContext& context) const {
    // Nodes and widgets come from the same body(), which keeps navigation and display in agreement
    // for the same context and configuration.
    return body(context)->makeNodes(context);
}

QWidget* RegisteredSettingsPages::makeWidget(const SettingsContext& context, QWidget* parent) const {
    return body(context)->makeWidget(context, parent);
}

} // namespace SettingsKit
