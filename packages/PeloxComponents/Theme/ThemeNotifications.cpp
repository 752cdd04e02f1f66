/*
 * Hands out one shared notifier, created on first use and never deleted, even at exit.
 */
#include "PeloxComponents/Theme/ThemeNotifications.h"

namespace PeloxComponents {

ThemeNotifications& ThemeNotifications::instance() {
    static ThemeNotifications* notifications = new ThemeNotifications;
    return *notifications;
}

} // namespace PeloxComponents

#include "moc_ThemeNotifications.cpp"
