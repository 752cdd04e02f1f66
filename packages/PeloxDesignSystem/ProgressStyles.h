// The design system's two progress styles.
//
// BrandProgressView: a labelled progress bar. The label (body font) sits
// above a capsule track in the theme's fill with the done part in the
// progress tint, followed on the same line by the percentage right-aligned
// in a column of at least 40 points (growing with the text size). The
// fraction is clamped (negative or not a number: 0; above 1: 1) and changes
// slide with a spring, at once under reduced motion. Without a fraction the
// bar is a small spinner in the progress tint and there is no read-out.
// Under the increased-contrast setting the track is outlined in the
// secondary text colour.
//
//     auto* export = new BrandProgressView(tr("Exporting runs"), 0.0);
//     connect(job, &ExportJob::progressed, export, [=](double f) { export->setFraction(f); });
//
// BrandProgressTrack: one step of a multi-step flow: a short track coloured
// by the step's state (ahead: the card background; current: the success
// colour, faint; done: the success colour) over its caption, which wraps
// rather than being cut. Assistive technologies read the state as
// "Inactive", "Active" or "Completed".
//
//     row->addWidget(new BrandProgressTrack(tr("Sign in"), ProgressTrackState::completed));
#pragma once

#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxDesignSystem/DesignThemed.h"
#include "PeloxDesignSystem/Tokens/ProgressTrackState.h"

#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace PeloxDesignSystem {

class MotionAware;

// The percentage read-out of a clamped fraction in the user's locale ("42 %"
// where the locale says so).
QString localizedPercentText(double fraction);
// The colour of a step's track in the theme.
QColor progressTrackFill(const DesignTheme& theme, ProgressTrackState state, bool increasedContrast);

class BrandProgressView : public DesignThemed<QWidget> {
    Q_OBJECT

public:
    BrandProgressView(const QString& label, std::optional<double> fraction, bool showsPercentage = true,
                      QWidget* parent = nullptr);

    // The clamped fraction; none while indeterminate.
    std::optional<double> fraction() const { return m_fraction; }
    void setFraction(std::optional<double> fraction);
    double drawnFraction() const { return m_drawn; }
    bool showsPercentage() const { return m_showsPercentage; }
    // The read-out column's width now.
    double percentageWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double labelHeight() const;
    double lineHeight() const;
    void updateAccessibility();

    QString m_label;
    std::optional<double> m_fraction;
    double m_drawn = 0;
    bool m_showsPercentage;
    MotionAware* m_motion = nullptr;
    QVariantAnimation* m_spinner = nullptr;
    double m_spin = 0;
};

class BrandProgressTrack : public DesignThemed<QWidget> {
    Q_OBJECT

public:
    BrandProgressTrack(const QString& label, ProgressTrackState state, QWidget* parent = nullptr);

    ProgressTrackState state() const { return m_state; }
    void setState(ProgressTrackState state);
    QColor trackColor() const;
    DesignLabel* label() const { return m_label; }

    void designThemeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProgressTrackState m_state;
    DesignLabel* m_label = nullptr;
};

} // namespace PeloxDesignSystem
