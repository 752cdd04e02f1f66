// Whether the desktop shows light or dark. Qt 6.4 offers no colour-scheme
// query, so the desktop's preference is read over D-Bus from the XDG desktop
// portal (setting "color-scheme" of "org.freedesktop.appearance": 1 prefers
// dark, 2 prefers light) and followed through its SettingChanged signal. Until
// the portal answers, or where there is none (or it has no preference), the
// lightness of the window colour of the palette the application started with
// decides. The portal is asked asynchronously, so start-up never waits.
//
// A read still out when the detector goes, or when the application object is
// destroyed, is waited for there: Qt's bus thread must not be decoding its
// answer while the process runs its exit handlers.
//
// Lives on the UI thread.
#pragma once

#include "PeloxComponents/Theme/ColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPalette>
#include <QPointer>

#include <optional>

class QDBusPendingCallWatcher;

namespace PeloxComponents {

class SystemColorScheme : public QObject {
    Q_OBJECT

public:
    // The process's detector, on the session bus and the palette in force when
    // it is first used (before any theme was applied to the application).
    static SystemColorScheme& shared();

    SystemColorScheme(QDBusConnection bus, QPalette startupPalette, QObject* parent = nullptr);
    ~SystemColorScheme() override;

    ColorScheme current() const { return m_current; }
    // True once the desktop portal has answered with a preference.
    bool answeredByDesktop() const { return m_desktopPreference.has_value(); }

    // The scheme a palette's window colour suggests.
    static ColorScheme fromPalette(const QPalette& palette);
    // The scheme a portal "color-scheme" value asks for; none for "no preference".
    static std::optional<ColorScheme> fromPortalValue(const QVariant& value);

signals:
    void changed(PeloxComponents::ColorScheme scheme);

public slots:
    // The portal's SettingChanged signal (group, key, value).
    void onSettingChanged(const QDBusMessage& message);

private:
    void setDesktopPreference(std::optional<ColorScheme> preference);
    // Blocks until the portal's answer to the first read is in, if it is still out.
    void settleRead();

    QDBusConnection m_bus;
    ColorScheme m_paletteScheme;
    std::optional<ColorScheme> m_desktopPreference;
    ColorScheme m_current;
    QPointer<QDBusPendingCallWatcher> m_read;
};

} // namespace PeloxComponents
