// The process-wide "themeDidChange" notification: posted with the new theme
// mode whenever the stored mode is loaded or set, and observed by every theme
// manager (which applies the mode on the next turn of the event loop). Other
// code, such as a settings page, may post it too.
#pragma once

#include "PeloxComponents/Theme/ThemeMode.h"

#include <QObject>

namespace PeloxComponents {

class ThemeNotifications : public QObject {
    Q_OBJECT

public:
    static ThemeNotifications& instance();

    // The notification's name.
    static QString themeDidChangeName() { return QStringLiteral("themeDidChange"); }

    void postThemeDidChange(ThemeMode mode) { emit themeDidChange(mode); }

signals:
    void themeDidChange(PeloxComponents::ThemeMode mode);
};

} // namespace PeloxComponents
