// A multi-stage job as a vertical timeline: one row per step, each with a state
// marker at the top of a rail that runs down to the next row's marker, and the
// title, a status line and an optional monospaced detail block beside it.
//
// Every colour is a field of the design theme, chosen by the state
// (timelineStepLook); the increased-contrast look follows the application's
// contrast setting only. Each row is one accessible element whose name reads
// title, state and status, found as "timeline-step-<id>". Rows that join the
// list fade in from the top, a state change cross-fades the marker, and the
// active marker pulses; all of that stops when motion is reduced (the setting
// or the design system's override).
#pragma once

#include "PeloxPatternKit/Data/TimelineStep.h"
#include "PeloxDesignSystem/DesignThemed.h"

#include <QWidget>

#include <vector>

class QLabel;
class QVariantAnimation;
class QVBoxLayout;

namespace PeloxDesignSystem {
class MotionAware;
}

namespace PeloxPatternKit {

class TimelineStepRow;

class TimelineStepper : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    explicit TimelineStepper(std::vector<TimelineStep> steps = {}, QWidget* parent = nullptr);

    const std::vector<TimelineStep>& steps() const { return m_steps; }
    // Rows keep their identity by id: a row whose id stays is updated in place,
    // new ids fade in, ids that left are removed.
    void setSteps(std::vector<TimelineStep> steps);

    TimelineStepRow* row(const QString& id) const;

private:
    std::vector<TimelineStep> m_steps;
    std::vector<TimelineStepRow*> m_rows;
    QVBoxLayout* m_layout;
};

class TimelineStepRow : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    TimelineStepRow(TimelineStep step, bool isLast, QWidget* parent = nullptr);

    const TimelineStep& step() const { return m_step; }
    void setStep(TimelineStep step, bool isLast);
    bool isLast() const { return m_isLast; }

    // Whether the marker pulses now: the step is active and motion is not reduced.
    bool isPulsing() const;
    // Starts the fade-in from the top edge.
    void appear();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void designThemeDidChange() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Geometry;
    Geometry geometryFor(int width) const;
    void applyStep();
    void updatePulse();

    TimelineStep m_step;
    TimelineStepState m_previousState;
    bool m_isLast;
    double m_stateBlend = 1;  // 0 shows the previous state's marker, 1 the current one's
    double m_appearance = 1;
    double m_pulse = 1;
    QLabel* m_detail;
    QVariantAnimation* m_pulseAnimation;
    PeloxDesignSystem::MotionAware* m_stateMotion;
    PeloxDesignSystem::MotionAware* m_appearMotion;
};

} // namespace PeloxPatternKit
