/*
 * Hangs an event filter on a view and turns a left-button release into a press on the term's mark.
 * termTooltip() looks the key up before it creates anything, so an unknown key leaves no trace.
 * The modifier is a child of the view and is deleted with it.
 */
#include "Corvak/Glossary/TermTooltipModifier.h"

#include "Corvak/Glossary/TermMark.h"
#include "GlossaryKit/TermLibrary.h"

#include <QMouseEvent>
#include <QWidget>

namespace Corvak {

TermTooltipModifier::TermTooltipModifier(TermMark* mark, QWidget* view) : QObject(view), m_mark(mark) {
    setObjectName(QStringLiteral("termTooltip"));
    view->installEventFilter(this);
    view->setCursor(Qt::PointingHandCursor);
    view->setAccessibleDescription(TermMark::accessibilityHint(mark->term()));
}

TermTooltipModifier* TermTooltipModifier::of(const QWidget* view) {
    // Direct children only, so a modifier on a nested widget is not taken for this view's own.
    return view ? view->findChild<TermTooltipModifier*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool TermTooltipModifier::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_mark->press();
        // The release is consumed here and does not reach the view's own handler.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QWidget* termTooltip(QWidget* view, const QString& termKey) {
    if (!view) return view;
    auto term = GlossaryKit::TermLibrary::termForKey(termKey.toStdString());
    if (!term) return view;
    new TermTooltipModifier(new TermMark(std::move(*term), view), view);
    return view;
}

} // namespace Corvak

#include "moc_TermTooltipModifier.cpp"
