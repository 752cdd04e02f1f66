// Corvak's Settings window: the settings framework's window (id "settings",
// 800 by 940) showing the default settings container in the sidebar style,
// with Corvak's own pages (Sign-In, Updates), the framework's built-in pages
// and the debug console on the Developer page (F12 shows the developer pages). It is there with or without
// a back end: the Sign-In page then shows the local form. The signed-in
// user's profile source comes from the window it opens over.
#pragma once

#include "SettingsKit/Content/SettingsWindow.h"

#include "SettingsKit/Permissions/SettingsPage.h"

#include <optional>

namespace SettingsKit {
class SettingsView;
}

namespace Corvak {

class SettingsWindow : public SettingsKit::SettingsWindow {
    Q_OBJECT
public:
    // Opens the window, or brings the open one forward; a request shows that page.
    static SettingsWindow* open(QWidget* parent = nullptr,
                                std::optional<SettingsKit::SettingsPageRequest> request = std::nullopt);

    explicit SettingsWindow(QWidget* parent = nullptr);

    // The settings view inside, once the window has been shown.
    SettingsKit::SettingsView* settingsView() const;
    void showPage(const SettingsKit::SettingsPageRequest& request);
};

} // namespace Corvak
