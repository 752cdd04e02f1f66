// The Settings window (at least 700 by 500). The settings framework fills it
// later; for now it holds the signed-in account (when the window it opens over
// has a profile provider) and the settings the shell itself owns: the address
// of the update feed.
#pragma once

#include <QDialog>

namespace Corvak {

class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    // Opens the window, or brings the open one forward.
    static SettingsWindow* open(QWidget* parent = nullptr);

    explicit SettingsWindow(QWidget* parent = nullptr);
};

} // namespace Corvak
