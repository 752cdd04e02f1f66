// A translucent material behind settings content, in the spirit of the
// desktop's window materials: a tint of the window colour that lets the
// content behind it (within the window) show through, and turns opaque while
// its window is not the active one, as such materials do. The material can be
// changed while shown; the same widget repaints with it. Main thread.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace SettingsKit {

// The materials, with the raw values the desktop uses for them.
enum class EffectMaterial {
    titlebar = 3,
    selection = 4,
    menu = 5,
    popover = 6,
    sidebar = 7,
    headerView = 10,
    sheet = 11,
    windowBackground = 12,
    hudWindow = 13,
    fullScreenUI = 15,
    toolTip = 17,
    contentBackground = 18,
    underWindowBackground = 21,
    underPageBackground = 22,
};

// The fill of the material in the palette: translucent while its window is
// active, opaque while it is not.
QColor effectFill(EffectMaterial material, bool windowIsActive, const QPalette& palette);

class EffectView : public QWidget {
    Q_OBJECT
public:
    explicit EffectView(EffectMaterial material, QWidget* parent = nullptr);

    EffectMaterial material() const { return m_material; }
    void setMaterial(EffectMaterial material);
    // What the next paint fills with.
    QColor currentFill() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    EffectMaterial m_material;
};

} // namespace SettingsKit
