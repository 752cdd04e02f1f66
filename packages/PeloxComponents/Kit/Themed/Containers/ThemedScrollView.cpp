/*
 * Scrolls one content widget along the axes its theme allows. The content sits in a frame whose
 * layout margins form the inset, and that frame is what the scroll area moves. A pure function
 * turns the theme into a look (bar policies, fit flags, inset, background, overshoot), and apply
 * copies it onto the widgets. The frame is sized by fitContent, not by QScrollArea, after every
 * apply and every resize.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedScrollView.h"

#include "PeloxComponents/Kit/Base/KitBase.h"

#include <QScroller>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

using ScrollAxis = ThemedScrollViewTheme::Axis;
using ScrollPadding = ThemedScrollViewTheme::ContentPadding;

// Presets differ in axis, bars and padding only; the final true turns bounce on for each of them.
ThemedScrollViewTheme scrollPreset(ScrollAxis axis, bool indicators, ScrollPadding padding) {
    return {axis, indicators, padding, true};
}

SpacingStep scrollPaddingStep(ScrollPadding padding) {
    switch (padding) {
    case ScrollPadding::none:
        return SpacingStep::none;
    case ScrollPadding::small:
        return SpacingStep::small;
    case ScrollPadding::medium:
        return SpacingStep::medium;
    case ScrollPadding::large:
        return SpacingStep::large;
    }
    // A value outside the enumerators falls back to medium, the same padding a default theme has.
    return SpacingStep::medium;
}

} // namespace

ThemedScrollViewTheme ThemedScrollViewTheme::default_() {
    return preset<ThemedScrollViewTheme>([] { return scrollPreset(ScrollAxis::vertical, true, ScrollPadding::medium); });
}
ThemedScrollViewTheme ThemedScrollViewTheme::vertical() {
    return preset<ThemedScrollViewTheme>([] { return scrollPreset(ScrollAxis::vertical, true, ScrollPadding::medium); });
}
ThemedScrollViewTheme ThemedScrollViewTheme::horizontal() {
    return preset<ThemedScrollViewTheme>([] { return scrollPreset(ScrollAxis::horizontal, true, ScrollPadding::medium); });
}
ThemedScrollViewTheme ThemedScrollViewTheme::bothAxes() {
    return preset<ThemedScrollViewTheme>([] { return scrollPreset(ScrollAxis::both, true, ScrollPadding::medium); });
}
ThemedScrollViewTheme ThemedScrollViewTheme::noPadding() {
    return preset<ThemedScrollViewTheme>([] { return scrollPreset(ScrollAxis::vertical, true, ScrollPadding::none); });
}
ThemedScrollViewTheme ThemedScrollViewTheme::hiddenIndicators() {
    return preset<ThemedScrollViewTheme>([] { return scrollPreset(ScrollAxis::vertical, false, ScrollPadding::medium); });
}

ThemedScrollViewLook themedScrollViewLook(const ThemedScrollViewTheme& scrollTheme, const ResolvedTheme& theme) {
    ThemedScrollViewLook look;
    // Testing for "not the other axis" makes the value both count as horizontal and as vertical,
    // so it needs no case of its own.
    const bool horizontal = scrollTheme.axis != ScrollAxis::vertical;
    const bool vertical = scrollTheme.axis != ScrollAxis::horizontal;
    // A hidden indicator still scrolls (by wheel, keys and drag); an axis
    // that does not scroll never shows a bar.
    const Qt::ScrollBarPolicy shown = scrollTheme.showIndicators ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    look.horizontalBar = horizontal ? shown : Qt::ScrollBarAlwaysOff;
    look.verticalBar = vertical ? shown : Qt::ScrollBarAlwaysOff;
    // An axis that does not scroll is fitted to the view. For the vertical axis this gives
    // fitsWidth true and fitsHeight false; for both axes the two are false.
    look.fitsWidth = !horizontal;
    look.fitsHeight = !vertical;
    look.inset = spacingStepValue(scrollPaddingStep(scrollTheme.contentPadding), theme);
    look.background = theme.color(ColorRole::primaryBackground);
    look.verticalOvershoot =
        scrollTheme.bounceEnabled ? QScrollerProperties::OvershootAlwaysOn : QScrollerProperties::OvershootWhenScrollable;
    return look;
}

ThemedScrollView::ThemedScrollView(ThemedScrollViewViewModel* viewModel, ThemedScrollViewTheme scrollTheme,
                                   QWidget* content, QWidget* parent)
    : Themed<QScrollArea>(parent), m_viewModel(viewModel), m_scrollTheme(scrollTheme), m_frame(new QWidget),
      m_content(content) {
    setObjectName(QStringLiteral("themedScrollView"));
    setFrameShape(QFrame::NoFrame);
    // Keeps QScrollArea from resizing the frame itself, which would compete with fitContent.
    setWidgetResizable(false);
    m_frame->setObjectName(QStringLiteral("themedScrollView.content"));
    auto* column = new QVBoxLayout(m_frame);
    // Keeps the frame's minimum size at the layout's minimum, so the resize in fitContent cannot
    // squeeze the content below it.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    if (m_content) {
        column->addWidget(m_content);
    }
    // The layout is installed before this call, as QScrollArea expects. The call also hands the
    // frame, created without a parent, to the scroll area.
    setWidget(m_frame);
    viewport()->setAutoFillBackground(true);
    apply();
}

ThemedScrollView::ThemedScrollView(QWidget* content, ThemedScrollViewTheme scrollTheme, QWidget* parent)
    : ThemedScrollView(new ThemedScrollViewViewModel(), scrollTheme, content, parent) {
    // The view model made for the delegated constructor has no parent, so it is attached here to
    // be deleted with the view.
    m_viewModel->setParent(this);
}

void ThemedScrollView::themeDidChange() {
    apply();
    Themed<QScrollArea>::themeDidChange();
}

void ThemedScrollView::apply() {
    const ThemedScrollViewLook shown = look();
    setHorizontalScrollBarPolicy(shown.horizontalBar);
    setVerticalScrollBarPolicy(shown.verticalBar);
    // Rounds to whole pixels, where a bare cast would cut 7.6 down to 7.
    const int inset = static_cast<int>(std::lround(shown.inset));
    m_frame->layout()->setContentsMargins(inset, inset, inset, inset);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, shown.background);
    viewport()->setPalette(palette);
    QScroller* scroller = QScroller::scroller(viewport());
    // Starts from the current properties so that only the vertical overshoot changes and the other
    // scroll metrics keep their values.
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QVariant::fromValue(shown.verticalOvershoot));
    scroller->setScrollerProperties(properties);
    // Must follow the margins, because they are part of the size hint that fitContent reads.
    fitContent();
}

void ThemedScrollView::resizeEvent(QResizeEvent* event) {
    Themed<QScrollArea>::resizeEvent(event);
    // A scroll bar that appears or goes changes the viewport's size and leads back here, so the
    // frame follows the space that is really left.
    fitContent();
}

// Take a 300 by 200 viewport and a hint of 400 by 500. Scrolling vertically, the width becomes 300
// and the height stays 500, or becomes what the layout needs at width 300 if it wraps. Scrolling
// horizontally gives 400 by 200, and both axes give 400 by 500.
void ThemedScrollView::fitContent() {
    // On an axis that does not scroll the content takes the view's length.
    const ThemedScrollViewLook shown = look();
    const QSize hint = m_frame->minimumSizeHint().expandedTo(m_frame->sizeHint());
    int width = hint.width();
    int height = hint.height();
    if (shown.fitsWidth) {
        width = viewport()->width();
        // Wrapped text grows taller as it narrows, so the hint's height, worked out for another
        // width, would not fit here.
        if (m_frame->layout()->hasHeightForWidth()) {
            height = m_frame->layout()->totalHeightForWidth(width);
        }
    } else {
        width = std::max(width, viewport()->width());
    }
    if (shown.fitsHeight) {
        height = viewport()->height();
    } else {
        // Content shorter than the view is stretched to fill it, so the frame never ends above the
        // viewport's lower edge.
        height = std::max(height, viewport()->height());
    }
    m_frame->resize(width, height);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedScrollView.cpp"
