// The segmented "Appearance" picker of the appearance and general pages:
// "System", "Light" and "Dark" with their symbols, one checked, and how a
// chosen mode reaches the application (applyAppearanceMode: the shared theme
// manager stores the mode and repaints the whole application at once; system
// follows the desktop's colour scheme). Main thread.
#pragma once

#include "SettingsKit/Document/InterfaceSections.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <array>
#include <functional>

class QButtonGroup;

namespace SettingsKit {

inline constexpr std::array<AppearanceMode, 3> allAppearanceModes{AppearanceMode::system, AppearanceMode::light,
                                                                  AppearanceMode::dark};

// "System", "Light", "Dark".
QString appearanceModeTitle(AppearanceMode mode);
// "circle.lefthalf.filled", "sun.max.fill", "moon.fill".
QString appearanceModeSymbol(AppearanceMode mode);

// Hands the mode to the shared theme manager.
void applyAppearanceMode(AppearanceMode mode);
using AppearanceApplier = std::function<void(AppearanceMode)>;

class AppearancePicker : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit AppearancePicker(AppearanceMode selection, QWidget* parent = nullptr);

    AppearanceMode selection() const { return m_selection; }
    // Shows the mode without announcing it.
    void setSelection(AppearanceMode mode);

    void themeDidChange() override;

Q_SIGNALS:
    // The user picked another mode.
    void picked(AppearanceMode mode);

private:
    QButtonGroup* m_group;
    AppearanceMode m_selection;
};

} // namespace SettingsKit
