// The root of one main window once the store is open (and, with a back end,
// the user signed in). It owns the window's navigation model and feature-state
// store, shows the section workspace, restores the section the window showed
// last time, keeps the selection in the window's own settings (key
// "selectedSection" under the window's group), opens "corvak://open/<section>"
// links, and holds a link to a super-administrator section until the access
// check has answered.
//
// Rules it keeps:
// - A restored section opens on clean stacks with no history; a reserved
//   section is not restored while access is `denied`.
// - On `denied`, reserved sections leave the history and paths and a selected
//   one falls back to algorithmStudio; a held link is dropped. On `granted`, a
//   held link opens.
// - A link to a section the user's page permissions leave out opens nothing,
//   and such a section is not restored.
// - When the window's content goes away the feature state is reset.
// Main thread.
#pragma once

#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/Navigation/AppNavigationModel.h"
#include "Corvak/Shell/AdminAccessValue.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace Corvak {

class MainShellView;

class WindowRoot : public QWidget {
    Q_OBJECT
public:
    static constexpr AppSection fallbackSection = AppSection::algorithmStudio;

    // `access` may be null: the window then sees `denied`. `windowID` names the
    // window's settings group ("windows/<id>").
    WindowRoot(AdminAccessValue* access, QString windowID, std::function<void()> openWhatsNew,
               QWidget* parent = nullptr);
    ~WindowRoot() override;

    AppNavigationModel& navigation() { return *m_navigation; }
    FeatureStateStore& featureState() { return *m_featureState; }
    MainShellView& shell() { return *m_shell; }

    void openSectionLink(const QUrl& url);
    std::optional<QUrl> linkAwaitingAccess() const { return m_linkAwaitingAccess; }

    // The window's saved section, as a raw value; none before the first save.
    std::optional<QString> storedSection() const;
    static QString settingsKey(const QString& windowID);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void restoreStoredSection();
    void handleAccessChange(AdminAccess access);
    AdminAccess access() const;

    AdminAccessValue* m_access;
    AdminAccessValue m_deniedAccess{AdminAccess::denied};
    QString m_windowID;
    AppNavigationModel* m_navigation;
    FeatureStateStore* m_featureState;
    MainShellView* m_shell;
    std::optional<QUrl> m_linkAwaitingAccess;
    bool m_restored = false;
};

} // namespace Corvak
