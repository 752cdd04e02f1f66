/*
 * Builds one view per step and lays the views out in a row or a column. Setting steps throws the
 * old views away and rebuilds them: a step becomes a button or a plain widget as
 * progressStepInteraction decides, with a mouse-transparent track inside. Clicks go from the
 * button to the stored handler with the step's id. The arrangement is applied after each rebuild
 * and again on a theme change, without rebuilding.
 */
#include "PeloxPatternKit/ProgressTracker.h"

#include "PeloxDesignSystem/ProgressStyles.h"

#include <QAbstractButton>
#include <QBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::BrandProgressTrack;

namespace {

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// A step that can be chosen: the whole step area, gaps included, takes the
// click; the track inside only draws. Active steps report themselves checked
// (selected) to assistive technologies; clicking never changes that.
class ProgressStepButton : public QAbstractButton {
public:
    explicit ProgressStepButton(QWidget* parent) : QAbstractButton(parent) { setCheckable(true); }

    // The size methods forward to the layout and need one to be installed; rebuild sets it before
    // the button joins the tracker's layout.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }
    bool hasHeightForWidth() const override { return layout()->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return layout()->totalHeightForWidth(width); }

protected:
    void paintEvent(QPaintEvent*) override {}
    // Qt calls this on a click and would by default toggle a checkable button; left empty, the
    // state set in rebuild stands.
    void nextCheckState() override {}
};

} // namespace

ProgressTracker::ProgressTracker(std::vector<ProgressTrackerStep> steps, SelectHandler onSelect, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_onSelect(std::move(onSelect)), m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    setObjectName(QStringLiteral("progressTracker"));
    m_layout->setContentsMargins(24, 24, 24, 24);
    // Comes last because rebuild reads both the handler and the layout.
    setSteps(std::move(steps));
}

void ProgressTracker::setSteps(std::vector<ProgressTrackerStep> steps) {
    m_steps = std::move(steps);
    rebuild();
}

QWidget* ProgressTracker::stepView(const QString& id) const {
    // Gives null for an unknown id; a view found is valid until the next setSteps, which deletes
    // it.
    return findChild<QWidget*>(QStringLiteral("progress-step-") + id, Qt::FindDirectChildrenOnly);
}

void ProgressTracker::rebuild() {
    for (QWidget* view : m_views) {
        m_layout->removeWidget(view);
        delete view;
    }
    m_views.clear();
    const bool selectable = static_cast<bool>(m_onSelect);
    for (const ProgressTrackerStep& step : m_steps) {
        const ProgressStepInteraction interaction = progressStepInteraction(step, selectable);
        QWidget* view = nullptr;
        if (interaction.isButton) {
            auto* button = new ProgressStepButton(this);
            button->setEnabled(interaction.isEnabled);
            button->setChecked(interaction.reportsSelected);
            button->setAccessibleName(qText(step.title));
            if (interaction.offersGoTo) {
                button->setToolTip(tr("Go to %1").arg(qText(step.title)));
                button->setCursor(Qt::PointingHandCursor);
            }
            // The lambda holds its own copy of the id, since step refers to an element of m_steps
            // that a later setSteps replaces.
            const QString id = qText(step.id);
            connect(button, &QAbstractButton::clicked, this, [this, id] {
                if (m_onSelect) {
                    m_onSelect(id);
                }
            });
            view = button;
        } else {
            view = new QWidget(this);
        }
        view->setObjectName(QStringLiteral("progress-step-") + qText(step.id));
        auto* inside = new QVBoxLayout(view);
        inside->setContentsMargins(0, 0, 0, 0);
        auto* track = new BrandProgressTrack(qText(step.title), step.state, view);
        // The track is drawn by its state, also on a disabled step; clicks go to the step.
        track->setAttribute(Qt::WA_TransparentForMouseEvents);
        inside->addWidget(track);
        // The stretch takes spare height, so the track stays at the top of a taller step.
        inside->addStretch();
        view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_layout->addWidget(view, 1);
        m_views.push_back(view);
    }
    applyArrangement();
}

void ProgressTracker::applyArrangement() {
    const ProgressTrackerArrangement arrangement = progressTrackerArrangement(currentDesignTheme().typography.textScale());
    m_stacked = arrangement.stacked;
    m_layout->setDirection(m_stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_layout->setSpacing(static_cast<int>(arrangement.spacing));
    // Side by side each step gets an equal share, aligned to the top; stacked each spans the width.
    for (QWidget* view : m_views) {
        m_layout->setStretchFactor(view, m_stacked ? 0 : 1);
        // AlignTop limits only the height, so a side-by-side step still fills its share of the
        // width; the empty alignment lets a stacked step fill its cell both ways.
        m_layout->setAlignment(view, m_stacked ? Qt::Alignment() : Qt::AlignTop);
    }
}

void ProgressTracker::designThemeDidChange() {
    applyArrangement();
    DesignThemed<QWidget>::designThemeDidChange();
}

} // namespace PeloxPatternKit

#include "moc_ProgressTracker.cpp"
