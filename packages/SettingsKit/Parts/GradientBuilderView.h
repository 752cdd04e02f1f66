// The editor of the custom background gradient of the appearance settings: a
// live preview, a row of two to six colour stops each with its colour button
// (and, from three stops on, a remove button), an add button below six stops,
// and an angle slider in steps of 15 degrees from 0 to 360 with its label.
//
// The stops live in the view and are stored as hex texts; the angle is read
// from and written to the settings on every change. Every edit of the stops or
// the angle also switches the background to the gradient mode. Coming on
// screen reads the stops again (when the stored list gives two or more
// colours) and writes nothing. GradientModel holds the rules. Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QSlider;

namespace SettingsKit {

class Settings;
class SettingsText;

// Where the gradient is kept: the appearance section of the settings document.
struct GradientSettingsBinding {
    std::function<QStringList()> gradientColors;
    std::function<void(const QStringList&)> setGradientColors;
    std::function<double()> gradientAngle;
    std::function<void(double)> setGradientAngle;
    // Switches the background mode to the gradient unless it is already.
    std::function<void()> useGradientMode;

    // The appearance section of the store's document; each setter is one change.
    static GradientSettingsBinding of(Settings& store);
};

class GradientBuilderView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // Opens the colour dialog for a stop; nothing when the user cancels.
    using ColorChooser = std::function<std::optional<QColor>(const QColor& current, QWidget* parent)>;

    explicit GradientBuilderView(GradientSettingsBinding binding, QWidget* parent = nullptr);
    // Over the shared settings document; follows its angle as it changes.
    explicit GradientBuilderView(Settings& store, QWidget* parent = nullptr);

    const QList<QColor>& stops() const { return m_stops; }
    void setColorChooser(ColorChooser chooser) { m_chooseColor = std::move(chooser); }

    void loadStops();
    void setStop(qsizetype index, const QColor& color);
    void addStop();
    void removeStop(qsizetype index);
    void setAngle(double degrees);
    // The stored angle changed elsewhere: the preview, slider and label follow.
    void refreshAngle();

    void themeDidChange() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void saveStops();
    void rebuildStops();

    GradientSettingsBinding m_binding;
    QList<QColor> m_stops;
    ColorChooser m_chooseColor;
    QWidget* m_preview;
    QHBoxLayout* m_stopRow;
    QSlider* m_slider;
    SettingsText* m_angleLabel;
};

} // namespace SettingsKit
