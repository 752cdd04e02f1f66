#pragma once

// The report look as a complete kit theme, in two variants: "Reporting
// Default", built on the platform's semantic colours, and "High Contrast",
// whose colours are explicit light / dark pairs. Both carry the colours of the
// five performance levels. The report look does not follow the user's
// appearance settings: applying an appearance returns the theme unchanged.

#include <QColor>
#include <QString>

#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeColor.h"

namespace ReportTheme {

struct PerformanceLevelColors {
    PeloxComponents::ThemeColor minimal;
    PeloxComponents::ThemeColor basic;
    PeloxComponents::ThemeColor passing;
    PeloxComponents::ThemeColor proficient;
    PeloxComponents::ThemeColor advanced;

    // The colour of a level by name, in any letter case; gray for any other name.
    PeloxComponents::ThemeColor performanceLevelColor(const QString& name) const;
};

class ReportingTheme final : public PeloxComponents::Theme {
public:
    struct Parts {
        QString name;
        QString id;
        PeloxComponents::ColorsPointer colors;
        PeloxComponents::TypographyPointer typography;
        PeloxComponents::LayoutPointer layout;
        PeloxComponents::ButtonSizesPointer buttonSizes;
        PeloxComponents::CornersPointer corners;
        PeloxComponents::ShadowsPointer shadows;
        PeloxComponents::AnimationsPointer animations;
        PerformanceLevelColors performanceLevels;
    };

    explicit ReportingTheme(Parts parts) : parts_(std::move(parts)) {}

    // Each made once, on first use.
    static std::shared_ptr<const ReportingTheme> defaultTheme();
    static std::shared_ptr<const ReportingTheme> highContrast();

    QString name() const override { return parts_.name; }
    QString id() const override { return parts_.id; }
    PeloxComponents::ColorsPointer colors() const override { return parts_.colors; }
    PeloxComponents::TypographyPointer typography() const override { return parts_.typography; }
    PeloxComponents::LayoutPointer layout() const override { return parts_.layout; }
    PeloxComponents::ButtonSizesPointer buttonSizes() const override { return parts_.buttonSizes; }
    PeloxComponents::CornersPointer corners() const override { return parts_.corners; }
    PeloxComponents::ShadowsPointer shadows() const override { return parts_.shadows; }
    PeloxComponents::AnimationsPointer animations() const override { return parts_.animations; }
    const PerformanceLevelColors& performanceLevels() const { return parts_.performanceLevels; }

private:
    Parts parts_;
};

// Muted text: the tertiary text colour at opacity 0.6.
PeloxComponents::ThemeColor mutedText(const PeloxComponents::ThemeColors& colors);

} // namespace ReportTheme
