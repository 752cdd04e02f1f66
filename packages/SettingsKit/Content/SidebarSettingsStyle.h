// The settings style that lays a settings screen out as a sidebar of pages
// beside the selected page. The sidebar lists the content (groups as
// sections, pages as rows, or the search results) under an optional search
// field and, with the native chrome, the signed-in user's profile header; the
// detail pane shows the selected page, or "Select a setting".
//
// Two looks (chrome): `pelox`, a plain list on the theme's secondary
// background with coloured 20-point badges, 244 points wide; `native`, the
// platform's sidebar with tinted symbols, 250 points wide. Badge colours come
// from the theme's brand colour or each page's own. The splitter between the
// columns can be dragged; with removesSidebarToggle the sidebar cannot be
// collapsed.
//
// The selection follows the pages: on first show the first page is chosen,
// a page that disappears gives way to the first page, and a page request (a
// title with a fresh id) selects the page of that title once. While the
// container is on screen, F12 switches the developer pages on and off.
#pragma once

#include "SettingsKit/Content/SettingsPageRow.h"
#include "SettingsKit/Content/SettingsStyle.h"

#include "SettingsKit/Permissions/SettingsPage.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLineEdit;
class QScrollArea;
class QSplitter;
class QVBoxLayout;

namespace SettingsKit {

class SidebarSettingsStyle final : public SettingsStyle {
public:
    using Chrome = SidebarChrome;
    using BadgeColor = SidebarBadgeColor;

    SidebarSettingsStyle(Chrome chrome, BadgeColor badgeColor, bool removesSidebarToggle)
        : m_chrome(chrome), m_badgeColor(badgeColor), m_removesSidebarToggle(removesSidebarToggle) {}
    // true: the brand chrome, else native; page badge colours.
    static SidebarSettingsStyle fromFlags(bool brandChrome, bool removesSidebarToggle) {
        return {brandChrome ? Chrome::pelox : Chrome::native, BadgeColor::page, removesSidebarToggle};
    }

    Chrome chrome() const { return m_chrome; }
    BadgeColor badgeColor() const { return m_badgeColor; }
    bool removesSidebarToggle() const { return m_removesSidebarToggle; }

    static int sidebarWidth(Chrome chrome) { return chrome == Chrome::pelox ? 244 : 250; }

    SettingsContainerWidget* makeContainer(const SettingsContainerConfiguration& configuration,
                                           const SettingsContext& context, QWidget* parent) const override;
    QWidget* makeGroup(const SettingsGroupConfiguration& configuration, const SettingsContext& context,
                       QWidget* parent) const override;
    QWidget* makeItem(const SettingsItemConfiguration& configuration, const SettingsContext& context,
                      QWidget* parent) const override;

private:
    Chrome m_chrome;
    BadgeColor m_badgeColor;
    bool m_removesSidebarToggle;
};

// The sidebar's selection after an update: a pending request's page by
// title, else the current selection while it is still a page, else the first
// page; the request counts as applied once its page was found.
struct SidebarSelection {
    std::optional<SettingsGroupConfiguration> selectedGroup;
    std::optional<QUuid> appliedRequestID;
};
SidebarSelection updatedSidebarSelection(const QList<SettingsGroupConfiguration>& pages,
                                         const SidebarSelection& current,
                                         const std::optional<SettingsPageRequest>& request);

class SidebarContainer final : public SettingsContainerWidget, public SettingsRowHost {
    Q_OBJECT
public:
    SidebarContainer(SidebarChrome chrome, SidebarBadgeColor badgeColor, bool removesSidebarToggle,
                     QWidget* parent = nullptr);

    void setConfiguration(const SettingsContainerConfiguration& configuration,
                          const SettingsContext& context) override;

    const std::optional<SettingsGroupConfiguration>& selectedGroup() const { return m_selection.selectedGroup; }
    // Asks for the page of the request's title (once per request id).
    void setPageRequest(std::optional<SettingsPageRequest> request);
    QLineEdit* searchField() const { return m_searchField; }
    QSplitter* splitter() const { return m_splitter; }
    QWidget* detailPage() const { return m_detail; }
    // The signed-in user's header above the list (native chrome only), or null.
    QWidget* profileHeader() const { return m_header; }

    void activateRow(const SettingsGroupConfiguration& tag) override;
    std::optional<SettingsGroupConfiguration> selectedRow() const override { return m_selection.selectedGroup; }
    QWidget* rowHostWidget() override { return this; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void runSelectionUpdate();
    void select(const std::optional<SettingsGroupConfiguration>& group);
    void showDetail();
    void placeProfileHeader();

    SidebarChrome m_chrome;
    SidebarBadgeColor m_badgeColor;
    SettingsContainerConfiguration m_configuration;
    SettingsContext m_context;
    bool m_configured = false;
    SidebarSelection m_selection;
    std::optional<SettingsPageRequest> m_pageRequest;
    QSplitter* m_splitter = nullptr;
    QVBoxLayout* m_sidebarLayout = nullptr;
    QWidget* m_header = nullptr;
    QLineEdit* m_searchField = nullptr;
    QScrollArea* m_list = nullptr;
    QWidget* m_listContent = nullptr;
    QWidget* m_detailColumn = nullptr;
    QWidget* m_detail = nullptr;
    bool m_monitorInstalled = false;
};

// The page of a group in the detail pane: its title over its content, on the
// theme's primary background.
class SettingsDetailPage final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    SettingsDetailPage(const SettingsGroupConfiguration& configuration, const SettingsContext& context,
                       QWidget* parent = nullptr);

    const QString& title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

} // namespace SettingsKit
