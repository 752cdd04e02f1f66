/*
 * Binds a styling callback to a widget: follow() installs a named child object that runs the
 * callback at once, then again on the theme manager's changed signal and on environment or parent
 * changes seen through an event filter.
 */
#include "PeloxDesignSystem/DesignThemeFollower.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "SharedInterfaces/Environment.h"

#include <QEvent>
#include <QWidget>

namespace PeloxDesignSystem {

DesignThemeFollower* DesignThemeFollower::follow(QWidget* widget, const QString& name,
                                                 std::function<void(QWidget*)> apply) {
    // The name is the key: followers with other names stay, while deleting this one also removes
    // its event filter and connection.
    if (auto* earlier = widget->findChild<DesignThemeFollower*>(name, Qt::FindDirectChildrenOnly)) {
        delete earlier;
    }
    auto* follower = new DesignThemeFollower(widget, std::move(apply));
    follower->setObjectName(name);
    follower->reapply();
    return follower;
}

DesignThemeFollower::DesignThemeFollower(QWidget* widget, std::function<void(QWidget*)> apply)
    : QObject(widget), m_widget(widget), m_apply(std::move(apply)) {
    widget->installEventFilter(this);
    connectManager();
}

void DesignThemeFollower::connectManager() {
    PeloxComponents::ThemeManager* manager = &PeloxComponents::themeManager(m_widget);
    if (manager == m_manager) {
        return;
    }
    // Without this, the former manager would still trigger reapply() after a move.
    disconnect(m_connection);
    m_manager = manager;
    m_connection = connect(manager, &PeloxComponents::ThemeManager::changed, this, &DesignThemeFollower::reapply);
}

void DesignThemeFollower::reapply() {
    m_apply(m_widget);
}

bool DesignThemeFollower::eventFilter(QObject* watched, QEvent* event) {
    // A new parent may bring another manager, so the connection is renewed first; returning false
    // lets the widget handle the event too.
    if (watched == m_widget && (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType() ||
                                event->type() == QEvent::ParentChange)) {
        connectManager();
        reapply();
    }
    return false;
}

} // namespace PeloxDesignSystem

#include "moc_DesignThemeFollower.cpp"
