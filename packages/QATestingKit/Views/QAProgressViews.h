// The beta-test screens' progress indicators, all coloured by one rule
// (progressColorRole): 1.0 or more success, 0.7 or more the brand colour,
// 0.3 or more warning, anything lower error.
//
// - QAProgressBar: a thin rounded bar over a faint track, its fill the
//   clamped fraction wide, with an optional percentage under it.
// - QADetailedProgressBar: the bar fed from two counts with "3 of 7 items"
//   and the percentage (cut, not clamped: 3 of 2 reads 150%) under it.
// - QAProgressRing: a ring whose arc grows clockwise from the top, with the
//   percentage and "completed/total" in its middle.
// - QAAnimatedProgressBar: a gradient bar that is never narrower than it is
//   high, with a highlight sweeping over the filled part while it is between
//   empty and full, a check mark once full and an optional stats line.
//
// Changes of a fraction animate unless reduce motion is in effect (the
// application setting or the design system's override on an ancestor); the
// sweeping highlight then does not run at all.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QVariantAnimation;

namespace PeloxDesignSystem {
class MotionAware;
}

namespace QATestingKit {

class QAProgressBar : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    QAProgressBar(double progress, int height, bool showLabel, double cornerRadius, QWidget* parent = nullptr);

    // The stored, clamped fraction.
    double progress() const { return m_progress; }
    void setProgress(double progress);
    double drawnProgress() const { return m_drawn; }
    QString labelText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {40, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_progress;
    int m_height;
    bool m_showLabel;
    double m_radius;
    double m_drawn;
    PeloxDesignSystem::MotionAware* m_motion = nullptr;
};

class QADetailedProgressBar : public QWidget {
    Q_OBJECT
public:
    QADetailedProgressBar(int completed, int total, int height, double cornerRadius, QWidget* parent = nullptr);

    void setCounts(int completed, int total);
    QAProgressBar* bar() const { return m_bar; }
    QString countText() const;
    QString percentageText() const;

private:
    QAProgressBar* m_bar;
    class QAText* m_count;
    class QAText* m_percent;
    int m_completed;
    int m_total;
};

class QAProgressRing : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    QAProgressRing(int completed, int total, int size = 64, double lineWidth = 6, bool showLabel = true,
                   QWidget* parent = nullptr);

    double progress() const { return m_progress; }
    void setCounts(int completed, int total);
    double drawnProgress() const { return m_drawn; }
    QString percentageText() const;
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_progress;
    int m_completed;
    int m_total;
    int m_size;
    double m_lineWidth;
    bool m_showLabel;
    double m_drawn = 0;
    PeloxDesignSystem::MotionAware* m_motion = nullptr;
};

class QAAnimatedProgressBar : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    QAAnimatedProgressBar(int completed, int total, int height = 12, bool showStats = true, QWidget* parent = nullptr);

    double progress() const { return m_progress; }
    void setCounts(int completed, int total);
    double drawnProgress() const { return m_drawn; }
    bool isShimmering() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {60, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    double m_progress;
    int m_completed;
    int m_total;
    int m_height;
    bool m_showStats;
    double m_drawn = 0;
    double m_shimmer = -1.0;
    bool m_appeared = false;
    PeloxDesignSystem::MotionAware* m_motion = nullptr;
    QVariantAnimation* m_sweep = nullptr;
};

} // namespace QATestingKit
