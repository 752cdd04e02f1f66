// The steps of a multi-step flow as a row of short tracks, one per step,
// each coloured by its state and labelled with its title (the design system's
// progress track). At the accessibility text sizes the row becomes a column.
// With a selection handler each enabled step is a button that hands the
// step's id to the handler; the tracker never changes the steps itself: the
// caller updates their states and passes them again. Each step is found as
// "progress-step-<id>".
#pragma once

#include "PeloxPatternKit/Data/ProgressTrackerStep.h"
#include "PeloxDesignSystem/DesignThemed.h"

#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;

namespace PeloxPatternKit {

class ProgressTracker : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    using SelectHandler = std::function<void(const QString& id)>;

    explicit ProgressTracker(std::vector<ProgressTrackerStep> steps, SelectHandler onSelect = {},
                             QWidget* parent = nullptr);

    const std::vector<ProgressTrackerStep>& steps() const { return m_steps; }
    void setSteps(std::vector<ProgressTrackerStep> steps);
    bool isStacked() const { return m_stacked; }
    QWidget* stepView(const QString& id) const;

    void designThemeDidChange() override;

private:
    void rebuild();
    void applyArrangement();

    std::vector<ProgressTrackerStep> m_steps;
    SelectHandler m_onSelect;
    QBoxLayout* m_layout;
    std::vector<QWidget*> m_views;
    bool m_stacked = false;
};

} // namespace PeloxPatternKit
