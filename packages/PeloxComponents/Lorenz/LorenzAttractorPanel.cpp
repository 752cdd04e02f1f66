/*
 * A repeating 16 ms timer moves the controller forward and asks for a repaint, while painting only
 * reads the controller, so extra repaints do not speed up the animation.
 */
#include "PeloxComponents/Lorenz/LorenzAttractorPanel.h"

#include <QPainter>

namespace PeloxComponents {

LorenzAttractorPanel::LorenzAttractorPanel(Palette palette, QWidget* parent)
    : QWidget(parent), m_controller(std::make_unique<LorenzController>(palette)) {
    // paintEvent fills the whole rect, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, &LorenzAttractorPanel::advanceFrame);
    // Started once and not paused on hide: the halo's phase jumps ahead after a hidden spell,
    // while the trail and camera resume where they stopped.
    m_clock.start();
}

void LorenzAttractorPanel::setAttractorPalette(const Palette& palette) {
    if (palette == m_controller->palette()) {
        return;
    }
    m_controller->apply(palette);
    update();
}

void LorenzAttractorPanel::advanceFrame() {
    m_controller->advanceFrame(static_cast<double>(m_clock.elapsed()) / 1000.0);
    update();
}

void LorenzAttractorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_renderer.paint(painter, rect(), *m_controller);
}

void LorenzAttractorPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_timer.start();
}

void LorenzAttractorPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_timer.stop();
}

} // namespace PeloxComponents

#include "moc_LorenzAttractorPanel.cpp"
