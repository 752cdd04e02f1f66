#include "PeloxPatternKit/Widgets/WidgetOpenButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QObject>
#include <QVBoxLayout>

namespace PeloxPatternKit {

namespace {

// The widgets marked inert, by address, with the role each reads as. An
// entry goes when its widget is destroyed (QWidget's destructor announces
// that while the object is still a widget), so an address that a later
// object reuses is not taken for the old widget.
struct InertWidget {
    QWidget* widget;
    QAccessible::Role role;
};

QHash<const QObject*, InertWidget>& inertWidgets() {
    static QHash<const QObject*, InertWidget> widgets;
    return widgets;
}

} // namespace

// Buttons marked inert are described as what they are to the reader: a
// grouping or a static text, never a button.
QAccessibleInterface* inertAccessibleInterface(const QString&, QObject* object) {
    const auto found = inertWidgets().constFind(object);
    if (found == inertWidgets().constEnd()) {
        return nullptr;
    }
    return new QAccessibleWidget(found->widget, found->role);
}

void markInert(QWidget* widget, bool staticText) {
    static const bool installed = [] {
        QAccessible::installFactory(inertAccessibleInterface);
        return true;
    }();
    (void)installed;
    auto& widgets = inertWidgets();
    if (!widgets.contains(widget)) {
        QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { inertWidgets().remove(gone); });
    }
    widgets.insert(widget, {widget, staticText ? QAccessible::StaticText : QAccessible::Grouping});
    widget->setFocusPolicy(Qt::NoFocus);
}

WidgetOpenButton::WidgetOpenButton(std::function<void()> onOpen, QWidget* content, QWidget* parent)
    : QAbstractButton(parent), m_onOpen(std::move(onOpen)), m_content(content) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (m_onOpen) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, [this] { m_onOpen(); });
    } else {
        markInert(this);
    }
}

QSize WidgetOpenButton::sizeHint() const {
    return layout()->sizeHint();
}

bool WidgetOpenButton::hitButton(const QPoint& position) const {
    return m_onOpen && rect().contains(position);
}

void WidgetOpenButton::paintEvent(QPaintEvent*) {
    // The card draws itself; the button adds nothing.
}

} // namespace PeloxPatternKit

#include "moc_WidgetOpenButton.cpp"
