// The "Display" settings page: the theme list (a click makes a theme current in
// the theme manager and stores its id in the settings document), the text
// scale and interface scale, the app background (mode, gradient editor, image
// path), the blur and animation switches, and a live preview of the theme's
// colours and of the text scale.
//
// Rules it keeps:
// - It keeps no setting of its own: every control reads and writes the
//   appearance section of the settings document, except the theme, which goes
//   to the theme manager first and then into "selectedThemeId". The checkmark
//   and the "Current: " footer follow the manager's current theme.
// - The theme list is built from the manager once, and again only when the
//   library's themes changed (each time the page is shown it registers the
//   themes the application can offer, which adds only new ones). Repaints and
//   theme changes never build themes.
// - The chosen background image is kept as a plain path; the page neither
//   reads the file nor changes the background mode when one is chosen or
//   cleared. A stored mode that the menu does not offer shows no editor.
// - A stored text scale outside the slider's range keeps its value and its own
//   percentage until the slider is moved.
//
// What it shows is computed by the plain functions below. Main thread.
#pragma once

#include "SettingsKit/Document/InterfaceSections.h"
#include "SettingsKit/Pages/FileChoice.h"

#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QSlider;
class QTabBar;

namespace PeloxComponents {
class ThemeManager;
}

namespace PeloxComponents {
class ThemeLibrary;
}

namespace SettingsKit {

class GradientBuilderView;
class Settings;
class SettingsText;
class SettingsSymbol;

// The one-line description under a theme's name: four known ids, else the
// description the theme catalogue gives the theme, else "Custom theme".
QString richThemeDescription(const QString& themeId);
QString richThemeDescription(const QString& themeId, const PeloxComponents::ThemeLibrary& library);
// The text scale as a whole percentage, truncated toward zero (1.0 is "100%"),
// a scale within a millionth of a percent of a whole one taken as that one.
// A value whose percentage is no finite whole number shows "–".
QString fontScalePercentText(double fontScale, const QLocale& locale = QLocale());
// "Small", "Medium", "Large".
QString interfaceScaleTitle(InterfaceScale scale);
inline constexpr std::array<InterfaceScale, 3> allInterfaceScales{InterfaceScale::small, InterfaceScale::medium,
                                                                  InterfaceScale::large};
// The modes the "Background Mode" menu offers, in order.
inline constexpr std::array<BackgroundMode, 3> menuBackgroundModes{BackgroundMode::solid, BackgroundMode::gradient,
                                                                   BackgroundMode::image};

// The slider's range and step.
inline constexpr double minimumFontScale = 0.8;
inline constexpr double maximumFontScale = 1.4;
inline constexpr double fontScaleStep = 0.05;
// The stored scale of a slider position (0.8 at 16, 1.4 at 28) and the
// position that shows a stored scale (clamped to the range).
double fontScaleAtSliderPosition(int position);
int sliderPositionOfFontScale(double fontScale);
// A preview text's size: its size at 100 % times the scale.
inline double scaledPreviewPointSize(double pointSize, double fontScale) {
    return pointSize * fontScale;
}

// What the "Background" section shows for the stored appearance.
struct BackgroundSectionParts {
    bool gradientEditor = false;
    bool imageChooser = false;
    // "Selected: " and the file name of the stored path.
    std::optional<QString> selectedLine;
    bool clearButton = false;
    bool extensionNote = false;
    bool operator==(const BackgroundSectionParts&) const = default;
};
BackgroundSectionParts backgroundSectionParts(const AppearanceSettings& appearance);

class RichAppearancePage : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    static constexpr double previewSampleSize = 14;
    static constexpr double previewTitleSize = 17;
    static constexpr double previewBodySize = 13;

    // Over the shared store and theme manager, registering the application's
    // themes when shown and asking with the desktop's file dialog.
    explicit RichAppearancePage(QWidget* parent = nullptr);
    RichAppearancePage(Settings& store, PeloxComponents::ThemeManager& manager, std::function<void()> registerAllThemes,
                       FileChooser chooseFile, QWidget* parent = nullptr);
    ~RichAppearancePage() override;

    static QString themeDescription(const QString& themeId) { return richThemeDescription(themeId); }

    // The themes listed, as the manager gave them when the list was last built.
    const QList<PeloxComponents::ThemePointer>& themes() const { return m_themes; }
    // How often the list was built from the manager.
    int themeListBuilds() const { return m_themeListBuilds; }
    // Registers the application's themes and builds the list again when the
    // library's themes changed since.
    void refreshThemes();

    void applyTheme(const PeloxComponents::ThemePointer& theme);
    void chooseBackgroundImage();
    void clearBackgroundImage();
    void setFontScale(double scale);
    void setInterfaceScale(InterfaceScale scale);
    void setBackgroundMode(BackgroundMode mode);

    // Shows the stored appearance in every control.
    void refreshSettings();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildThemeRows();
    void showCurrentTheme();
    AppearanceSettings appearance() const;
    template <typename Edit>
    void editAppearance(Edit&& edit);

    Settings& m_store;
    PeloxComponents::ThemeManager& m_manager;
    std::function<void()> m_registerAllThemes;
    FileChooser m_chooseFile;
    QList<PeloxComponents::ThemePointer> m_themes;
    QStringList m_libraryIds;
    int m_themeListBuilds = 0;
    bool m_refreshing = false;

    QWidget* m_themeRows = nullptr;
    std::vector<std::pair<QString, QWidget*>> m_checkmarks;
    SettingsText* m_currentFooter = nullptr;
    SettingsText* m_percent = nullptr;
    QSlider* m_slider = nullptr;
    QWidget* m_sample = nullptr;
    QTabBar* m_interfaceScale = nullptr;
    QComboBox* m_backgroundMode = nullptr;
    GradientBuilderView* m_gradient = nullptr;
    QWidget* m_imageColumn = nullptr;
    SettingsText* m_selectedImage = nullptr;
    QWidget* m_clearImage = nullptr;
    QAbstractButton* m_extension = nullptr;
    QWidget* m_extensionNote = nullptr;
    QAbstractButton* m_blur = nullptr;
    QAbstractButton* m_animations = nullptr;
    QWidget* m_previewTitle = nullptr;
    QWidget* m_previewBody = nullptr;
};

} // namespace SettingsKit
