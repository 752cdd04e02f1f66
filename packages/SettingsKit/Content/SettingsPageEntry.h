// The built-in and registered pages as settings content.
//
// SettingsPageEntry lists one built-in page as a navigation entry (a
// CustomSettingsGroup titled with the page's name, with the icon and colour of
// the page's first definition and the page's search tags) when the shared
// settings configuration makes the page available and the page has a view:
// one the host registered under the page's title, or the page's own view once
// it is built (registerBuiltInSettingsPage). BuiltInSettingsPageView is that
// page. RegisteredSettingsPages lists the host's custom pages that have a
// view, grouped by section (a named section is an inline group hidden when
// empty; unnamed pages stand ungrouped at their place), filtered by visibility
// and by the permission evaluator of the context (and, for the developer
// tools' group, by the developer switch).
#pragma once

#include "SettingsKit/Content/SettingsContent.h"

#include "SettingsKit/Permissions/SettingsPage.h"

#include "SharedInterfaces/AnyView.h"

#include <QColor>
#include <QStringList>

#include <optional>
#include <vector>

namespace SettingsKit {

struct CustomSettingsPage;

// The extra words the search finds a built-in page by.
QStringList searchTags(SettingsPageName page);
// API Keys, Local Models and Developer: the pages F12 shows.
bool isDeveloperPage(SettingsPageName page);
// The colour a page definition or custom page names, for the current colour scheme.
QColor namedColor(NamedColor color);

// Gives a built-in page its own view; until then only a view the host
// registers under the page's title can show it.
void registerBuiltInSettingsPage(SettingsPageName page, SharedInterfaces::AnyView view);
void unregisterBuiltInSettingsPage(SettingsPageName page);
std::optional<SharedInterfaces::AnyView> builtInSettingsPage(SettingsPageName page);

// The page behind a built-in entry: the host's view registered under the
// page's title, else the page's own view; none for the component library or a
// page that has neither.
std::optional<SharedInterfaces::AnyView> builtInSettingsPageView(SettingsPageName page);

class SettingsPageEntry final : public SettingsContent {
public:
    explicit SettingsPageEntry(SettingsPageName page) : m_page(page) {}
    static SettingsContentPointer make(SettingsPageName page);

    SettingsPageName page() const { return m_page; }
    // Whether the entry is listed now (by the shared configuration and the
    // registered views, or by the context's configuration and page views).
    bool isListed() const;
    bool isListed(const SettingsContext& context) const;

    std::vector<SettingsNode> makeNodes(const SettingsContext& context) const override;
    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;

private:
    SettingsContentPointer body(const SettingsContext& context) const;

    SettingsPageName m_page;
};

// The group of the developer pages: host pages registered under this name
// show only while the developer pages do (F12).
inline constexpr const char* developerToolsSection = "Developer Tools";

class RegisteredSettingsPages final : public SettingsContent {
public:
    // No section: every section but the excluded ones (those a container
    // places inside its own groups); a section: only the pages of exactly that name.
    explicit RegisteredSettingsPages(std::optional<QString> section = std::nullopt, QStringList excluded = {})
        : m_section(std::move(section)), m_excluded(std::move(excluded)) {}

    // The visible custom pages of one section, in stored order.
    static std::vector<CustomSettingsPage> pages(const QString& section, const SettingsContext& context);

    std::vector<SettingsNode> makeNodes(const SettingsContext& context) const override;
    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;

private:
    SettingsContentPointer body(const SettingsContext& context) const;

    std::optional<QString> m_section;
    QStringList m_excluded;
};

} // namespace SettingsKit
