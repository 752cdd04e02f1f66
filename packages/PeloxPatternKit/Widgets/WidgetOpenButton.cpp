#include "PeloxPatternKit/Widgets/WidgetOpenButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVBoxLayout>

namespace PeloxPatternKit {

namespace {

const char* const inertRole = "widgetInertRole";

// Buttons marked inert are described as what they are to the reader: a
// grouping or a static text, never a button.
QAccessibleInterface* inertAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    const QVariant role = widget->property(inertRole);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void markInert(QWidget* widget, bool staticText) {
    static const bool installed = [] {
        QAccessible::installFactory(inertAccessible);
        return true;
    }();
    (void)installed;
    widget->setProperty(inertRole, static_cast<int>(staticText ? QAccessible::StaticText : QAccessible::Grouping));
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
