// The appearance page: the "Appearance" picker over general.appearanceMode of
// the settings document, and the name of the theme in use ("Theme", read
// only). The page hands the stored mode to the application whenever it comes
// on screen and whenever the stored value changes while it is shown, whoever
// changed it; choosing the mode already selected changes nothing. Main thread.
#pragma once

#include "SettingsKit/Pages/AppearancePicker.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

namespace SettingsKit {

class Settings;
class SettingsText;

class AppearanceSettingsPage : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    AppearanceSettingsPage(Settings& store, AppearanceApplier apply, QWidget* parent = nullptr);
    // Over the shared store, applying through the shared theme manager.
    explicit AppearanceSettingsPage(QWidget* parent = nullptr);

    AppearancePicker* picker() const { return m_picker; }

    void themeDidChange() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Settings& m_store;
    AppearanceApplier m_apply;
    AppearancePicker* m_picker;
    SettingsText* m_themeName;
};

} // namespace SettingsKit
