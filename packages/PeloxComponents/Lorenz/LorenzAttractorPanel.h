// The animated attractor background: a widget that advances its
// LorenzController once per frame at up to 60 frames per second while it is
// shown, and paints it with LorenzRenderer. Frames and palette changes both
// run on the UI thread, one after the other, so a palette change never meets a
// frame half done; it reaches the screen with the next frame. The animation
// pauses while the widget is hidden.
#pragma once

#include "PeloxComponents/Lorenz/LorenzController.h"
#include "PeloxComponents/Lorenz/LorenzRenderer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace PeloxComponents {

class LorenzAttractorPanel : public QWidget {
    Q_OBJECT

public:
    using Palette = LorenzPalette;

    explicit LorenzAttractorPanel(Palette palette = Palette::peloxBlue(), QWidget* parent = nullptr);

    const Palette& attractorPalette() const { return m_controller->palette(); }
    // Takes effect with the next frame; an equal palette changes nothing.
    void setAttractorPalette(const Palette& palette);

    const LorenzController& controller() const { return *m_controller; }
    bool isAnimating() const { return m_timer.isActive(); }
    // Advances one frame now (the timer does this while the panel is shown).
    void advanceFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<LorenzController> m_controller;
    LorenzRenderer m_renderer;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace PeloxComponents
