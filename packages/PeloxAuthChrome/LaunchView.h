// A splash screen: the application's logo and name fade and grow in, a
// progress bar that tracks no real work fills, then onComplete runs.
//
// The logo is the image named by the configuration's logo name among the
// application's resources (":/<name>"), or, when there is none, the
// "app.badge.fill" symbol in the accent colour in the same 120-point frame.
// With the logo switched off only the name shows; the timings stay.
//
// Each time the view comes on screen the sequence starts from the beginning:
// - animated: the logo settles over 0.8 s (ease out); at 0.5 s the progress
//   block fades in over 0.3 s and the progress run starts;
// - not animated: logo, name and progress block show at once and the run starts;
// - the run fills the bar over 1.5 s (linear) and calls onComplete 1.8 s
//   after it started.
// The delayed steps belong to the view: they stop when it goes away or is
// hidden, and a sequence started again replaces the one before, so
// onComplete runs exactly once per completed sequence and never after the
// view is gone. Durations can be scaled for tests.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

namespace PeloxAuth {
class AppConfig;
}

namespace PeloxAuthChrome {

// The durations of the launch sequence, in milliseconds.
struct LaunchTiming {
    int logoEntrance = 800;
    int progressDelay = 500;
    int progressFade = 300;
    int progressFill = 1500;
    int completeAfterRun = 1800;

    // Every duration times `factor`, for tests.
    LaunchTiming scaled(double factor) const;
};

class LaunchView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    LaunchView(const PeloxAuth::AppConfig& config, std::function<void()> onComplete, LaunchTiming timing = {},
               QWidget* parent = nullptr);

    double logoScale() const { return m_logoScale; }
    double logoOpacity() const { return m_logoOpacity; }
    double progressValue() const { return m_progressValue; }
    bool showProgress() const { return m_showProgress; }
    // Whether the logo is the configured image rather than the fallback symbol.
    bool hasLogoImage() const { return !m_logo.isNull(); }

    // Starts the sequence afresh; the view does so itself each time it is shown.
    void start();
    // True while a step of the sequence is still to come (an animation runs or
    // a delayed step waits); false once it has completed or stopped.
    bool isRunning() const;

    QSize sizeHint() const override { return {480, 420}; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void stop();
    void startProgressRun();

    const PeloxAuth::AppConfig& m_config;
    std::function<void()> m_onComplete;
    LaunchTiming m_timing;
    QPixmap m_logo;
    double m_logoScale = 0.8;
    double m_logoOpacity = 0;
    double m_progressValue = 0;
    bool m_showProgress = false;
    double m_progressOpacity = 0;
    QVariantAnimation m_entrance;
    QVariantAnimation m_progressFadeIn;
    QVariantAnimation m_fill;
    QTimer m_progressDelay;
    QTimer m_complete;
};

} // namespace PeloxAuthChrome
