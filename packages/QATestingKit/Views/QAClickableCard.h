// A rounded surface the tester opens something with: a click, Enter or Space
// while it has the keyboard focus emits activated(). It shows the focus with
// a ring in the brand colour and a pointing hand under the mouse.
#pragma once

#include "QATestingKit/Views/QAThemedParts.h"

namespace QATestingKit {

class QAClickableCard : public QASurface {
    Q_OBJECT
public:
    QAClickableCard(QAColor fill, QACorner corner, QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace QATestingKit
