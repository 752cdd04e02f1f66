/*
 * Keeps the screens in the order they were added and picks them by name; a name added twice stays
 * twice.
 */
#include "testing/Screens/ScreenRegistry.h"

#include <QRegularExpression>

namespace Screens {

void ScreenRegistry::add(Screen screen) {
    m_screens.append(std::move(screen));
}

void ScreenRegistry::add(QString name, QSize size, std::function<std::unique_ptr<QWidget>(ScreenFixture&)> build) {
    add(Screen{std::move(name), size, std::move(build)});
}

QList<Screen> ScreenRegistry::matching(const QStringList& patterns) const {
    if (patterns.isEmpty()) {
        return m_screens;
    }
    QList<Screen> found;
    for (const auto& screen : m_screens) {
        for (const auto& pattern : patterns) {
            const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern));
            if (wildcard.match(screen.name).hasMatch()) {
                found.append(screen);
                // One match is enough: "main-account" is listed once for "main-*" and "*account"
                // together, in its place among the screens.
                break;
            }
        }
    }
    return found;
}

} // namespace Screens
