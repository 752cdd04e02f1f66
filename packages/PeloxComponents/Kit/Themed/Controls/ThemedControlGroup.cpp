#include "PeloxComponents/Kit/Themed/Controls/ThemedControlGroup.h"

#include "PeloxComponents/Kit/Base/KitBase.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

using GroupStyle = ThemedControlGroupTheme::Style;

} // namespace

ThemedControlGroupTheme ThemedControlGroupTheme::defaultTheme() {
    return preset<ThemedControlGroupTheme>([] { return ThemedControlGroupTheme{GroupStyle::automatic}; });
}
ThemedControlGroupTheme ThemedControlGroupTheme::automatic() {
    return preset<ThemedControlGroupTheme>([] { return ThemedControlGroupTheme{GroupStyle::automatic}; });
}
ThemedControlGroupTheme ThemedControlGroupTheme::navigation() {
    return preset<ThemedControlGroupTheme>([] { return ThemedControlGroupTheme{GroupStyle::navigation}; });
}

ThemedControlGroupViewModel::ThemedControlGroupViewModel(ThemedControlGroupModel model, QObject* parent)
    : ThemedViewModel(parent), m_model(model) {}

ThemedControlGroupViewModel* ThemedControlGroupViewModel::enabled(QObject* parent) {
    return new ThemedControlGroupViewModel({false}, parent);
}

ThemedControlGroupViewModel* ThemedControlGroupViewModel::disabled(QObject* parent) {
    return new ThemedControlGroupViewModel({true}, parent);
}

ThemedControlGroup::ThemedControlGroup(ThemedControlGroupViewModel* viewModel, ThemedControlGroupTheme groupTheme,
                                       const Content& content, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_groupTheme(groupTheme) {
    auto* row = new QHBoxLayout(this);
    // The platform's arrangements: joined in a frame, or spaced like a toolbar.
    if (groupTheme.style == GroupStyle::automatic) {
        row->setContentsMargins(2, 2, 2, 2);
        row->setSpacing(0);
    } else {
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
    }
    if (content) {
        m_controls = content(this);
    }
    for (QWidget* control : m_controls) {
        row->addWidget(control);
    }
    row->addStretch(1);
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    refresh();
}

ThemedControlGroup::ThemedControlGroup(ThemedControlGroupTheme groupTheme, const Content& content, QWidget* parent)
    : ThemedControlGroup(ThemedControlGroupViewModel::enabled(), groupTheme, content, parent) {
    m_viewModel->setParent(this);
}

void ThemedControlGroup::refresh() {
    // The disabled state flows to every control inside.
    setEnabled(!(m_viewModel && m_viewModel->model().isDisabled));
}

void ThemedControlGroup::paintEvent(QPaintEvent*) {
    if (m_groupTheme.style != GroupStyle::automatic || m_controls.isEmpty()) {
        return;
    }
    QRect joined;
    for (QWidget* control : m_controls) {
        if (control->isVisible()) {
            joined = joined.united(control->geometry());
        }
    }
    if (joined.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(joined.adjusted(-2, -2, 2, 2)).adjusted(0.5, 0.5, -0.5, -0.5);
    // The group's look is the platform's: drawn from the palette, not from
    // the kit theme's roles. The joined frame is outlined, not filled: the
    // controls' faces are translucent, and over a second fill a secondary
    // button's face comes out paler than the one its title is chosen for
    // (3.9 : 1 in the dark theme), where over the ground it reads as a
    // button standing alone does.
    QPainterPath path;
    path.addRoundedRect(frame, 6, 6);
    painter.strokePath(path, QPen(palette().color(QPalette::Mid), 1));
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedControlGroup.cpp"
