/*
 * Builds the toggle's presets, its size-dependent fonts, its view model and the widget that draws
 * it. A click goes to the view model's setOn, which stores the value and may report it to the
 * callback; the view model's changed signal then brings the widget back through refresh, which
 * copies the state into the button and repaints. sizeHint and paintEvent both work from textBlock
 * and the same track, box and padding constants, so a change to one side of the geometry has to be
 * made on the other too.
 */
#include "PeloxComponents/Kit/Themed/Controls/ThemedToggle.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

using ToggleStyle = ThemedToggleTheme::Style;
using ToggleSize = ThemedToggleTheme::Size;

// The drawn controls of the three styles, in points.
constexpr double toggleTrackWidth = 38;
constexpr double toggleTrackHeight = 22;
constexpr double toggleBoxSide = 16;
constexpr double toggleButtonVertical = 6;
constexpr double toggleButtonHorizontal = 12;

} // namespace

ThemedToggleTheme ThemedToggleTheme::defaultTheme() {
    return preset<ThemedToggleTheme>([] { return ThemedToggleTheme{ToggleStyle::switch_, ToggleSize::regular}; });
}
ThemedToggleTheme ThemedToggleTheme::switch_() {
    return preset<ThemedToggleTheme>([] { return ThemedToggleTheme{ToggleStyle::switch_, ToggleSize::regular}; });
}
ThemedToggleTheme ThemedToggleTheme::button() {
    return preset<ThemedToggleTheme>([] { return ThemedToggleTheme{ToggleStyle::button, ToggleSize::regular}; });
}
ThemedToggleTheme ThemedToggleTheme::checkbox() {
    return preset<ThemedToggleTheme>([] { return ThemedToggleTheme{ToggleStyle::checkbox, ToggleSize::regular}; });
}
ThemedToggleTheme ThemedToggleTheme::compact() {
    return preset<ThemedToggleTheme>([] { return ThemedToggleTheme{ToggleStyle::switch_, ToggleSize::compact}; });
}
ThemedToggleTheme ThemedToggleTheme::large() {
    return preset<ThemedToggleTheme>([] { return ThemedToggleTheme{ToggleStyle::switch_, ToggleSize::large}; });
}

// The return after the switch covers a value outside the enumerators and gives the same result as
// regular. The two functions below do likewise.
TextStyle toggleIconTextStyle(ThemedToggleTheme::Size size) {
    switch (size) {
    case ToggleSize::compact:
        return TextStyle::body;
    case ToggleSize::regular:
        return TextStyle::title3;
    case ToggleSize::large:
        return TextStyle::title2;
    }
    return TextStyle::title3;
}

FontRole toggleLabelRole(ThemedToggleTheme::Size size) {
    switch (size) {
    case ToggleSize::compact:
        return FontRole::subheadline;
    case ToggleSize::regular:
        return FontRole::body;
    case ToggleSize::large:
        return FontRole::headline;
    }
    return FontRole::body;
}

FontRole toggleSubtitleRole(ThemedToggleTheme::Size size) {
    switch (size) {
    case ToggleSize::compact:
        return FontRole::caption2;
    case ToggleSize::regular:
        return FontRole::caption;
    case ToggleSize::large:
        return FontRole::subheadline;
    }
    return FontRole::caption;
}

// The starting value is stored without a report, so onChange hears about later changes and not
// about the state the toggle began with.
ThemedToggleViewModel::ThemedToggleViewModel(ThemedToggleModel model, bool isOn, OnChange onChange, QObject* parent)
    : WatchedValueViewModel(parent), m_model(std::move(model)), m_isOn(isOn), m_onChange(std::move(onChange)) {}

ThemedToggleViewModel::ThemedToggleViewModel(QString label, bool isOn, OnChange onChange, QObject* parent)
    : ThemedToggleViewModel(ThemedToggleModel{std::move(label)}, isOn, std::move(onChange), parent) {}

ThemedToggleViewModel::ThemedToggleViewModel(QString label, std::optional<QString> subtitle, std::optional<QString> icon,
                                             bool isOn, OnChange onChange, QObject* parent)
    : ThemedToggleViewModel(ThemedToggleModel{std::move(label), std::move(subtitle), std::move(icon)}, isOn,
                            std::move(onChange), parent) {}

// Two conditions guard the report: the value really changed, and a view is watching. An unwatched
// change is still stored, but silently, which is why toggle() has to report for itself in that
// case.
void ThemedToggleViewModel::setOn(bool isOn) {
    if (assign(m_isOn, isOn) && isWatched()) {
        report();
    }
}

// Two std::function objects can't be compared for equality, so there is no test here for whether
// the new callback differs from the old one.
void ThemedToggleViewModel::setOnChange(OnChange onChange) {
    changeInPlace([&] { m_onChange = std::move(onChange); });
}

void ThemedToggleViewModel::toggle() {
    if (m_model.isDisabled) {
        return;
    }
    // Read before setOn, because setOn can run the callback, and that could alter who is watching.
    // With the earlier answer exactly one of the two paths reports: unwatched and off, setOn(true)
    // stays silent and report() below passes true; watched, setOn has already reported and the
    // call below is skipped.
    const bool watched = isWatched();
    setOn(!m_isOn);
    if (!watched) {
        report();
    }
}

void ThemedToggleViewModel::report() const {
    // Calling an empty std::function throws, so a toggle without a callback has to stop here.
    if (m_onChange) {
        m_onChange(m_isOn);
    }
}

// The widget takes no ownership of the view model passed in. m_viewModel is a QPointer that turns
// null when the view model is deleted, hence the null checks in the methods below.
ThemedToggle::ThemedToggle(ThemedToggleViewModel* viewModel, ThemedToggleTheme toggleTheme, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_viewModel(viewModel),
      m_watch(std::make_unique<WatchingView<ThemedToggleViewModel>>(viewModel)), m_toggleTheme(toggleTheme) {
    setFocusPolicy(Qt::StrongFocus);
    // A switch takes all the width it can get because its label is painted at the left edge and
    // its track at the right. The other two styles keep their parts together and need only their
    // preferred width.
    setSizePolicy(toggleTheme.style == ToggleStyle::switch_ ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                  QSizePolicy::Fixed);
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    // The control edits the state directly, as a binding would.
    connect(this, &QAbstractButton::clicked, this, [this] {
        // QAbstractButton has already flipped its own checked state when clicked arrives. The new
        // value is therefore derived from the view model, which is the source of truth, and
        // refresh copies it back into the button.
        if (m_viewModel && !m_viewModel->model().isDisabled) {
            m_viewModel->setOn(!m_viewModel->isOn());
        }
    });
    refresh();
}

ThemedToggle::ThemedToggle(QString label, ThemedBinding<bool> isOn, ThemedToggleTheme toggleTheme, QWidget* parent)
    : ThemedToggle(new ThemedToggleViewModel(std::move(label), isOn.value, isOn.write), toggleTheme, parent) {
    // The view model is created without a parent, since this object isn't constructed yet while
    // the delegated constructor's arguments are evaluated. Once adopted, it is deleted with the
    // widget's children, which happens after the members, m_watch among them, are destroyed.
    m_viewModel->setParent(this);
}

void ThemedToggle::refresh() {
    if (!m_viewModel) {
        return;
    }
    setEnabled(!m_viewModel->model().isDisabled);
    // Must come before setChecked, which QAbstractButton ignores while the button isn't checkable.
    setCheckable(true);
    setChecked(m_viewModel->isOn());
    setAccessibleName(m_viewModel->model().label);
    // A new label, subtitle or icon can change sizeHint, so the layout has to ask again; update()
    // alone would repaint at the old size.
    updateGeometry();
    update();
}

ControlTextBlock ThemedToggle::textBlock() const {
    ControlTextBlock block;
    if (m_viewModel) {
        block.icon = m_viewModel->model().icon;
        block.label = m_viewModel->model().label;
        block.subtitle = m_viewModel->model().subtitle;
    }
    block.labelFont = theme().font(toggleLabelRole(m_toggleTheme.size));
    block.subtitleFont = theme().font(toggleSubtitleRole(m_toggleTheme.size));
    block.iconColor = theme().color(ColorRole::brandPrimary);
    block.labelColor = theme().color(ColorRole::primaryText);
    block.subtitleColor = theme().color(ColorRole::secondaryText);
    block.iconGap = theme().layout().spacingSmall();
    block.iconColumn = 28;
    block.iconPointSize = preferredPointSize(toggleIconTextStyle(m_toggleTheme.size));
    // A button that is on is filled with brandPrimary, the very colour the icon has by default, so
    // the icon would vanish. All three parts switch to an ink chosen against that fill.
    if (m_toggleTheme.style == ToggleStyle::button && m_viewModel && m_viewModel->isOn()) {
        const QColor tint = theme().color(ColorRole::brandPrimary);
        block.labelColor = readableInk(QColor(Qt::white), tint);
        block.subtitleColor = block.labelColor;
        block.iconColor = block.labelColor;
    }
    return block;
}

QSizeF ThemedToggle::controlSize() const {
    switch (m_toggleTheme.style) {
    case ToggleStyle::switch_:
        return {toggleTrackWidth, toggleTrackHeight};
    case ToggleStyle::checkbox:
        return {toggleBoxSide, toggleBoxSide};
    // The button style has no separate control beside its text; sizeHint adds padding around the
    // text instead.
    case ToggleStyle::button:
        return {0, 0};
    }
    return {0, 0};
}

// With text of 80 by 17 and a gap of 8, a switch needs 80 + 8 + 38 = 126 by max(17, 22) = 22,
// while a button needs 80 + 24 = 104 by 17 + 12 = 29. Fractions round up so that the text isn't
// cut off.
QSize ThemedToggle::sizeHint() const {
    const QSizeF texts = textBlock().size();
    const double gap = theme().layout().spacingSmall();
    const QSizeF control = controlSize();
    double width = texts.width();
    double height = texts.height();
    if (m_toggleTheme.style == ToggleStyle::button) {
        width += 2 * toggleButtonHorizontal;
        height += 2 * toggleButtonVertical;
    } else {
        width += gap + control.width();
        height = std::max(height, control.height());
    }
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize ThemedToggle::minimumSizeHint() const { return sizeHint(); }

bool ThemedToggle::hitButton(const QPoint& position) const { return rect().contains(position); }

void ThemedToggle::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The platform dims a disabled control.
    if (!isEnabled()) {
        painter.setOpacity(controlDisabledOpacity(theme()));
    }
    const bool on = m_viewModel->isOn();
    const QColor tint = theme().color(ColorRole::brandPrimary);
    const QColor offFill = theme().color(ColorRole::inputBorder);
    const QColor offBorder = theme().color(ColorRole::inputBorder);
    const ControlTextBlock block = textBlock();
    const QSizeF texts = block.size();
    const double gap = theme().layout().spacingSmall();
    const double dpr = devicePixelRatioF();
    switch (m_toggleTheme.style) {
    case ToggleStyle::switch_: {
        // In a widget of 200 by 44 the track starts at x 162, y 11. The knob is 22 - 4 = 18 wide
        // and keeps 2 points from the track's edge: its left side is at 180 when on and at 164
        // when off.
        const double top = (height() - toggleTrackHeight) / 2;
        const QRectF track(width() - toggleTrackWidth, top, toggleTrackWidth, toggleTrackHeight);
        QPainterPath path;
        path.addRoundedRect(track, toggleTrackHeight / 2, toggleTrackHeight / 2);
        painter.fillPath(path, on ? tint : offFill);
        const double knob = toggleTrackHeight - 4;
        const double knobLeft = on ? track.right() - 2 - knob : track.left() + 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(knobLeft, top + 2, knob, knob));
        block.paint(painter, QPointF(0, (height() - texts.height()) / 2), dpr);
        break;
    }
    case ToggleStyle::checkbox: {
        // The stroke is centred on the path, so a side of 14.5 plus a 1.5 line fills the 16 points
        // that controlSize reserves, starting at x 0.
        const QRectF box(0.75, (height() - toggleBoxSide) / 2, toggleBoxSide - 1.5, toggleBoxSide - 1.5);
        QPainterPath path;
        path.addRoundedRect(box, 3, 3);
        if (on) {
            painter.fillPath(path, tint);
            const int glyph = 12;
            painter.drawPixmap(QPointF(box.center().x() - glyph / 2.0, box.center().y() - glyph / 2.0),
                               Symbols::pixmap(QString::fromLatin1("checkmark"_symbol), glyph,
                                               readableInk(QColor(Qt::white), tint), dpr));
        } else {
            painter.fillPath(path, theme().color(ColorRole::inputBackground));
            painter.strokePath(path, QPen(offBorder, 1.5));
        }
        block.paint(painter, QPointF(toggleBoxSide + gap, (height() - texts.height()) / 2), dpr);
        break;
    }
    case ToggleStyle::button: {
        // Moving the edges in by half a point keeps the whole one-point outline inside the widget,
        // where it would otherwise be half clipped.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        const double radius = theme().corners().small();
        path.addRoundedRect(frame, radius, radius);
        painter.fillPath(path, on ? tint : theme().color(ColorRole::buttonSecondary));
        if (!on) {
            painter.strokePath(path, QPen(theme().color(ColorRole::separator), 1));
        }
        block.paint(painter, QPointF(toggleButtonHorizontal, (height() - texts.height()) / 2), dpr);
        break;
    }
    }
    if (hasFocus()) {
        // Restores full opacity, so the ring doesn't inherit any dimming set above. It is drawn
        // last to lie on top of the control.
        painter.setOpacity(1);
        painter.setPen(QPen(theme().states().focusRingColor().resolved(theme().colorScheme()),
                            theme().states().focusRingWidth()));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedToggle.cpp"
