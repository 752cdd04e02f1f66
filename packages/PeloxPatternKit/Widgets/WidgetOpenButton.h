// The whole-card open action of a widget template. With an open action the
// card becomes one plain button: a click anywhere on it (its texts included)
// runs the action once, and the card keeps its look, with no symbol, hint or
// pressed chrome added. Without one the card is shown unchanged: it ignores
// clicks, takes no focus and is not announced as a button. Controls inside the
// card (a refresh button, say) keep working either way.
//
// The template sets its one spoken sentence on this, the outermost view.
#pragma once

#include <QAbstractButton>
#include <QString>

#include <functional>

class QAccessibleInterface;

namespace PeloxPatternKit {

class WidgetOpenButton : public QAbstractButton {
    Q_OBJECT

public:
    WidgetOpenButton(std::function<void()> onOpen, QWidget* content, QWidget* parent = nullptr);

    bool isOpenable() const { return static_cast<bool>(m_onOpen); }
    QWidget* content() const { return m_content; }

    QSize sizeHint() const override;

protected:
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_onOpen;
    QWidget* m_content;
};

// Makes `widget` read as a plain group (or static text) to assistive
// technologies even though it is a button class, for blocks whose items are
// only interactive when the caller gives a selection action.
void markInert(QWidget* widget, bool staticText = false);

// The accessibility factory markInert installs: the description of `object`
// when it is a widget marked inert and still alive, otherwise null. Qt asks
// it about every object anyone wants described, objects half made or half
// destroyed among them; it compares addresses only and touches no object
// it did not mark.
QAccessibleInterface* inertAccessibleInterface(const QString& className, QObject* object);

} // namespace PeloxPatternKit
