// The settings root of the framework, what the application's Settings window
// shows: the built-in pages in five fixed groups (Account, Preferences,
// Privacy & Legal, Support, Developer Tools), with the host's registered pages
// between Support and Developer Tools; pages registered under "Account",
// "Preferences", "Support" or "Developer Tools" close that group itself (the
// developer tools' ones only while the developer pages show). It always lists the same entries; each
// shows or hides itself from the shared settings configuration, and a group
// whose entries are all hidden disappears. Data and Component Library are
// never listed here.
//
// SettingsEmbeddedView is the same content as one single-column list with its
// own navigation (no search), for embedding in another window.
#pragma once

#include "SettingsKit/Content/SettingsView.h"

#include <QWidget>

#include <optional>

class QStackedWidget;

namespace SettingsKit {

class SingleColumnContainer;

class DefaultSettingsContainer final : public SettingsContainer {
public:
    DefaultSettingsContainer(std::optional<ProfileHeaderConfiguration> profileConfiguration = std::nullopt,
                             bool hideSidebarProfile = false)
        : m_profileConfiguration(std::move(profileConfiguration)), m_hideSidebarProfile(hideSidebarProfile) {}

    SettingsContentPointer settingsBody() const override;

    // The settings view over a default container, with its profile header in the context.
    static SettingsView* makeView(std::optional<ProfileHeaderConfiguration> profileConfiguration,
                                  bool hideSidebarProfile, SettingsContext context, QWidget* parent = nullptr);

private:
    std::optional<ProfileHeaderConfiguration> m_profileConfiguration;
    bool m_hideSidebarProfile;
};

class SettingsEmbeddedView final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsEmbeddedView(std::optional<ProfileHeaderConfiguration> profileConfiguration = std::nullopt,
                                  QWidget* parent = nullptr);

    SingleColumnContainer* container() const { return m_container; }

public slots:
    void refresh();
    // Refreshes once control returns to the event loop.
    void scheduleRefresh();

private:
    std::optional<ProfileHeaderConfiguration> m_profileConfiguration;
    SingleColumnContainer* m_container = nullptr;
    bool m_refreshPending = false;
};

} // namespace SettingsKit
