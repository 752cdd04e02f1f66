// The general page: the "Appearance" picker (applied to the whole application
// at once whenever the stored mode changes while the page is shown, not when
// the page first shows), the auto-save, menu-bar and launch-at-login switches
// of the general section (stored only), the version, build and platform, and
// "Reset All Settings", which puts every section of the settings document back
// to its defaults and writes the file at once, without asking. Main thread.
#pragma once

#include "SettingsKit/Pages/AppearancePicker.h"

#include <QWidget>

class QAbstractButton;

namespace AppInfo {
class PropertyList;
}

namespace SettingsKit {

class Settings;
class SettingsText;

struct GeneralAboutValues {
    QString appVersion;
    QString buildNumber;
    QString platform;
    bool operator==(const GeneralAboutValues&) const = default;
};

// "CFBundleShortVersionString" or "1.0.0", "CFBundleVersion" or "1", and the
// operating system's name and version.
GeneralAboutValues generalAboutValues(const AppInfo::PropertyList& list, const QString& operatingSystem);

class GeneralSettingsPage : public QWidget {
    Q_OBJECT

public:
    GeneralSettingsPage(Settings& store, AppearanceApplier apply, QWidget* parent = nullptr);
    explicit GeneralSettingsPage(QWidget* parent = nullptr);

    AppearancePicker* picker() const { return m_picker; }
    void resetAllSettings();

private:
    void refresh();

    Settings& m_store;
    AppearanceApplier m_apply;
    AppearancePicker* m_picker;
    QAbstractButton* m_autoSave = nullptr;
    QAbstractButton* m_menuBar = nullptr;
    QAbstractButton* m_launch = nullptr;
};

} // namespace SettingsKit
