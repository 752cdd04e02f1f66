/*
 * Shows one of several child widgets, chosen by comparing the size each one wants with the
 * widget's current size, and hides the rest. The choice itself is a plain function of sizes and
 * axes, so it can be computed without a widget; the widget gathers the sizes, keeps the resulting
 * index and places the winner. A change of the view model runs apply(), which sets the size policy
 * and then chooses again, while a resize just chooses again. The size hints come from the same
 * measurement as the choice, so the parent layout is told about the very sizes that are compared.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedViewThatFits.h"

#include "PeloxComponents/Kit/Base/KitBase.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PeloxComponents::Kit {

double themedLayoutPriorityValue(const ThemedViewThatFitsModel::LayoutPriority& priority) {
    using Kind = ThemedViewThatFitsModel::LayoutPriority::Kind;
    switch (priority.kind) {
    // The stored value counts for this kind alone and passes through without a limit; the named
    // kinds ignore it.
    case Kind::custom:
        return priority.value;
    case Kind::default_:
        return 0;
    case Kind::low:
        return -1;
    case Kind::high:
        return 1;
    }
    return 0;
}

QString themedAxesName(Qt::Orientations axes) {
    const bool horizontal = axes.testFlag(Qt::Horizontal);
    const bool vertical = axes.testFlag(Qt::Vertical);
    if (horizontal && vertical) {
        return QObject::tr("Both");
    }
    if (horizontal) {
        return QObject::tr("Horizontal");
    }
    if (vertical) {
        return QObject::tr("Vertical");
    }
    return QObject::tr("None");
}

int themedViewThatFitsChoice(const std::vector<QSize>& candidates, QSize available, Qt::Orientations axes) {
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const QSize size = candidates[index];
        // An axis outside the set passes without a comparison, and an exact match counts as
        // fitting. With 400x40, 200x80 and 100x160 offered 300x500 on both axes, the first is too
        // wide and the second is returned, although the third would fit too: order decides, not
        // the best use of space.
        const bool fitsWidth = !axes.testFlag(Qt::Horizontal) || size.width() <= available.width();
        const bool fitsHeight = !axes.testFlag(Qt::Vertical) || size.height() <= available.height();
        if (fitsWidth && fitsHeight) {
            return static_cast<int>(index);
        }
    }
    // Callers should put the least demanding candidate last, since it is the fallback. The empty
    // case is split off because it has no last index.
    return candidates.empty() ? -1 : static_cast<int>(candidates.size()) - 1;
}

namespace {

// A measured length as a whole number, truncated toward zero; lengths that
// are not finite or do not fit read as 0.
long long fitWholeLength(double length) {
    // Both checks must come before the cast, because converting a double outside the range of long
    // long is undefined. The limit lies just under 2^63, about 9.22e18, and NaN is caught by
    // isfinite, as it would slip past the comparison.
    if (!std::isfinite(length) || std::abs(length) >= 9e18) {
        return 0;
    }
    return static_cast<long long>(std::trunc(length));
}

} // namespace

namespace {

// The size a candidate asks for: its hint within its own minimum and maximum.
QSize fitCandidateSize(const QWidget* candidate) {
    // The maximum is applied last, so it wins over a larger minimum. A fixed-size widget yields
    // that size whatever its hint says, and a plain QWidget with no layout and no minimum yields
    // 0x0, because its invalid hint is raised to the zero minimum.
    return candidate->sizeHint().expandedTo(candidate->minimumSize()).boundedTo(candidate->maximumSize());
}

} // namespace

QStringList themedFitReadout(QSizeF size, Qt::Orientations axes) {
    return {QObject::tr("Size: %1 × %2")
                .arg(QString::number(fitWholeLength(size.width())), QString::number(fitWholeLength(size.height()))),
            QObject::tr("Axes: %1").arg(themedAxesName(axes))};
}

namespace {

using FitStyle = ThemedViewThatFitsTheme::FitStyle;

ThemedViewThatFitsTheme fitPreset(FitStyle style, bool debug) { return {style, debug}; }

} // namespace

ThemedViewThatFitsTheme ThemedViewThatFitsTheme::default_() {
    return preset<ThemedViewThatFitsTheme>([] { return fitPreset(FitStyle::automatic, false); });
}
ThemedViewThatFitsTheme ThemedViewThatFitsTheme::automatic() {
    return preset<ThemedViewThatFitsTheme>([] { return fitPreset(FitStyle::automatic, false); });
}
ThemedViewThatFitsTheme ThemedViewThatFitsTheme::compact() {
    return preset<ThemedViewThatFitsTheme>([] { return fitPreset(FitStyle::compact, false); });
}
ThemedViewThatFitsTheme ThemedViewThatFitsTheme::regular() {
    return preset<ThemedViewThatFitsTheme>([] { return fitPreset(FitStyle::regular, false); });
}
ThemedViewThatFitsTheme ThemedViewThatFitsTheme::expanded() {
    return preset<ThemedViewThatFitsTheme>([] { return fitPreset(FitStyle::expanded, false); });
}
// Passes the same style as automatic(), so the flag is the sole difference between the two.
ThemedViewThatFitsTheme ThemedViewThatFitsTheme::debug() {
    return preset<ThemedViewThatFitsTheme>([] { return fitPreset(FitStyle::automatic, true); });
}

// Takes the candidates over as children, so they are destroyed with this widget. The view model is
// not adopted here: its owner may delete it first, in which case the QPointer turns null and
// apply() and choose() fall back to both axes with default priority.
ThemedViewThatFits::ThemedViewThatFits(ThemedViewThatFitsViewModel* viewModel, ThemedViewThatFitsTheme fitTheme,
                                       const QList<QWidget*>& candidates, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_fitTheme(fitTheme), m_candidates(candidates) {
    setObjectName(QStringLiteral("themedViewThatFits"));
    for (QWidget* candidate : m_candidates) {
        candidate->setParent(this);
        // An explicit hide keeps the candidate from being shown along with its parent; choose()
        // later reveals the chosen one.
        candidate->hide();
    }
    // Created even without debug mode, because apply() uses the label unconditionally, and
    // therefore before the apply() call below.
    m_readout = new QLabel(this);
    m_readout->setObjectName(QStringLiteral("themedViewThatFits.readout"));
    m_readout->setTextFormat(Qt::PlainText);
    // Clicks in the label's corner reach the candidate underneath.
    m_readout->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The readout's fixed look: small white text on black at 70 %, rounded 4.
    QFont font = m_readout->font();
    font.setPointSizeF(11);
    m_readout->setFont(font);
    m_readout->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 179); border-radius: 4px; padding: 4px; }"));
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedViewThatFits::apply);
    }
    // The size at this point is not yet the one a layout will give; resizeEvent() repeats the
    // choice when that arrives.
    apply();
}

ThemedViewThatFits::ThemedViewThatFits(ThemedViewThatFitsModel model, ThemedViewThatFitsTheme fitTheme,
                                       const QList<QWidget*>& candidates, QWidget* parent)
    : ThemedViewThatFits(new ThemedViewThatFitsViewModel(model), fitTheme, candidates, parent) {
    // The view model was created without a parent for the delegated constructor, so it is adopted
    // here and deleted together with the view.
    m_viewModel->setParent(this);
}

QSize ThemedViewThatFits::sizeHint() const {
    // As large as the first candidate wants, so a roomy parent shows it.
    return m_candidates.isEmpty() ? QSize(0, 0) : fitCandidateSize(m_candidates.first());
}

QSize ThemedViewThatFits::minimumSizeHint() const {
    // As small as the smallest candidate, so it can shrink to the last one.
    QSize smallest;
    for (const QWidget* candidate : m_candidates) {
        const QSize size = fitCandidateSize(candidate);
        // Width and height are reduced separately: 400x40 and 100x160 give 100x40, smaller than
        // either. The first size is taken as it is, since bounding against the invalid starting
        // size of -1x-1 would keep -1.
        smallest = smallest.isValid() ? smallest.boundedTo(size) : size;
    }
    return smallest.isValid() ? smallest : QSize(0, 0);
}

void ThemedViewThatFits::apply() {
    const ThemedViewThatFitsModel model = m_viewModel ? m_viewModel->model() : ThemedViewThatFitsModel::both();
    // The priority claims space among siblings: above 0 the view grows into
    // what is offered, below 0 it gives way first.
    const double priority = themedLayoutPriorityValue(model.priority);
    // The sign alone matters, so custom(-250.5) acts like low(). Maximum makes the size hint the
    // upper limit, while Expanding asks for more than the hint. The same policy goes to both
    // directions, whatever axes the model compares.
    const QSizePolicy::Policy policy =
        priority > 0 ? QSizePolicy::Expanding : (priority < 0 ? QSizePolicy::Maximum : QSizePolicy::Preferred);
    setSizePolicy(policy, policy);
    m_readout->setVisible(m_fitTheme.debugMode);
    choose();
    // Asks the parent layout to look at the hints and policy again; a resize that results from it
    // runs choose() once more.
    updateGeometry();
}

void ThemedViewThatFits::choose() {
    const ThemedViewThatFitsModel model = m_viewModel ? m_viewModel->model() : ThemedViewThatFitsModel::both();
    std::vector<QSize> sizes;
    for (const QWidget* candidate : m_candidates) {
        // Measured afresh on each run, in candidate order, so that an index into the sizes is also
        // an index into m_candidates.
        sizes.push_back(fitCandidateSize(candidate));
    }
    m_chosen = themedViewThatFitsChoice(sizes, size(), model.axes);
    for (int index = 0; index < m_candidates.size(); ++index) {
        // With no candidates m_chosen is -1 and the loop body does not run. Otherwise exactly one
        // index matches, so one widget is shown and the others are hidden.
        m_candidates[index]->setVisible(index == m_chosen);
        if (index == m_chosen) {
            // The winner gets the whole area, within its own minimum and maximum. When the last
            // one was taken as a fallback, its minimum can make it reach past the edge.
            m_candidates[index]->setGeometry(rect());
        }
    }
    if (m_fitTheme.debugMode) {
        m_readout->setText(themedFitReadout(QSizeF(size()), model.axes).join(QLatin1Char('\n')));
        // Must come before the move, which works from the label's new width. In a view 500 wide a
        // label 90 wide lands at x 410; in a view narrower than the label x stays 0.
        m_readout->adjustSize();
        // In the top right corner, clear of where a candidate's text starts.
        m_readout->move(std::max(0, width() - m_readout->width()), 0);
        m_readout->raise();
    }
}

// Leaves the size policy alone, as that depends on the model and not on the size, and so does not
// ask the parent layout for another pass in the middle of a resize.
void ThemedViewThatFits::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    choose();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedViewThatFits.cpp"
