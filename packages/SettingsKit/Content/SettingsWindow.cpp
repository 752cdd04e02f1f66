/*
 * Sets up a settings window in two stages. The constructor fixes sizes, theme manager and close
 * action, while the profile source and then the content wait for the first show event, because
 * content made earlier would look for a source that is not there yet. Both are then kept, so
 * hiding and showing the window again reuses them.
 */
#include "SettingsKit/Content/SettingsWindow.h"

#include "SettingsKit/Parts/SettingsThemeBootstrap.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include "SharedInterfaces/ProfileDataProvider.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace SettingsKit {

SettingsWindow::SettingsWindow(QString id, MakeProvider makeProvider, SharedInterfaces::AnyView content,
                               QWidget* parent, Form form)
    : QWidget(parent, Qt::Window),
      m_id(std::move(id)),
      m_makeProvider(std::move(makeProvider)),
      m_contentView(std::move(content)) {
    setObjectName(m_id);
    setWindowTitle(tr("Settings"));
    if (form == Form::workspace) {
        setMinimumSize(workspaceMinimumSize);
        resize(workspaceDefaultSize);
    } else {
        setMinimumSize(minimumContentSize);
        setMaximumWidth(maximumContentWidth);
        resize(defaultSize);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Until the window's own source is made, pages below see none, not an outer window's.
    if (m_makeProvider) {
        SharedInterfaces::setProfileDataProvider(this, nullptr);
    }
    PeloxComponents::withThemeManager(this, PeloxComponents::ThemeManager::shared());
    auto* close = new QAction(tr("Close"), this);
    close->setShortcuts({QKeySequence::Close, QKeySequence(Qt::Key_Escape)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    // Every theme the application offers is registered each time the window comes on screen.
    bootstrapSettingsThemes(this);
}

SettingsWindow::~SettingsWindow() {
    auto& configuration = SettingsConfiguration::shared();
    // Another window may have registered its own source since, so the entry is cleared only while
    // it is still this window's. The configuration holds a bare pointer, and this window's share
    // of the source is released right after this body.
    if (m_resolvedProvider && configuration.profileProvider() == m_resolvedProvider.get()) {
        configuration.setProfileProvider(nullptr);
    }
}

// Does nothing without a factory or once a source is held. A factory that returns null is asked
// again at the next show, since only a non-null result counts as resolved.
void SettingsWindow::resolveProvider() {
    if (m_resolvedProvider || !m_makeProvider) {
        return;
    }
    m_resolvedProvider = m_makeProvider();
    SharedInterfaces::setProfileDataProvider(this, m_resolvedProvider);
    SettingsConfiguration::shared().setProfileProvider(m_resolvedProvider.get());
}

void SettingsWindow::showEvent(QShowEvent* event) {
    resolveProvider();
    if (m_content == nullptr) {
        m_content = m_contentView.make(this);
        if (m_content != nullptr) {
            layout()->addWidget(m_content);
            m_content->show();
        }
    }
    if (!m_centred) {
        m_centred = true;
        if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
            // A screen lower than the default height gets a window that fits it.
            const int room = screen->availableGeometry().height() - (frameGeometry().height() - height());
            // With 900 points available and a frame 30 taller than the content, room is 870, so a
            // height of 940 becomes 870. With room for 500, the standard form stops at its minimum
            // of 600.
            if (room < height()) {
                resize(width(), std::max(minimumHeight(), room));
            }
            // Read after the resize, so the window is centred by its final height.
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

QAction* openSettingsWindowAction(QObject* parent, std::function<void()> open) {
    auto* action = new QAction(QObject::tr("Settings\u2026"), parent);
    action->setObjectName(QStringLiteral("openSettingsWindow"));
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    action->setShortcutContext(Qt::ApplicationShortcut);
    action->setMenuRole(QAction::PreferencesRole);
    // The parent is also the connection's context, so the callback is not called once the parent
    // is destroyed. An empty function makes the action do nothing.
    QObject::connect(action, &QAction::triggered, parent, [open = std::move(open)] {
        if (open) {
            open();
        }
    });
    return action;
}

} // namespace SettingsKit

#include "moc_SettingsWindow.cpp"
