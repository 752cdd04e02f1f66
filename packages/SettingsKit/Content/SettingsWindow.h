// The Settings window a host opens: a single window under an id ("settings"
// for the standard one), 800 by 940 at first (lower on a screen that has no
// room for it) and centred, at least 800 by 600, at most 900 wide, never
// opened at launch or restored from the last run. Ctrl+W or Escape closes it.
//
// Its root makes the host's profile source once, the first time the window is
// shown, keeps it, places it into the window's environment (hiding any source
// an outer window set, from the start) and into the shared settings
// configuration. Without a way to make one, the environment passes through
// unchanged and the configuration is not touched. The content draws with the
// shared theme manager, and every time the window comes on screen the themes
// the application offers are registered.
//
// The workspace form is a larger window a host opens under an id of its own:
// 900 by 780 at first, at least 580 by 620, as large as the user likes.
//
// openSettingsWindowAction() is the application menu's "Settings…" entry,
// Ctrl+, by default.
#pragma once

#include "SharedInterfaces/AnyView.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;

namespace SharedInterfaces {
class ProfileDataProvider;
}

namespace SettingsKit {

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    using MakeProvider = std::function<std::shared_ptr<SharedInterfaces::ProfileDataProvider>()>;

    enum class Form { standard, workspace };

    static constexpr QSize defaultSize{800, 940};
    static constexpr QSize minimumContentSize{800, 600};
    static constexpr int maximumContentWidth = 900;
    static constexpr QSize workspaceDefaultSize{900, 780};
    static constexpr QSize workspaceMinimumSize{580, 620};

    SettingsWindow(QString id, MakeProvider makeProvider, SharedInterfaces::AnyView content,
                   QWidget* parent = nullptr, Form form = Form::standard);
    // Takes the window's profile source back out of the shared configuration,
    // which would otherwise keep pointing at it.
    ~SettingsWindow() override;

    const QString& id() const { return m_id; }
    const std::shared_ptr<SharedInterfaces::ProfileDataProvider>& resolvedProvider() const {
        return m_resolvedProvider;
    }
    QWidget* content() const { return m_content; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void resolveProvider();

    QString m_id;
    MakeProvider m_makeProvider;
    SharedInterfaces::AnyView m_contentView;
    std::shared_ptr<SharedInterfaces::ProfileDataProvider> m_resolvedProvider;
    QWidget* m_content = nullptr;
    bool m_centred = false;
};

// "Settings…" with Ctrl+,; triggering it calls `open`.
QAction* openSettingsWindowAction(QObject* parent, std::function<void()> open);

} // namespace SettingsKit
