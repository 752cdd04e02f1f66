// The ready-made accessory of a page section: a chevron button without
// visible text that runs one action directly when pressed. The action's title
// is its tooltip and its accessible name. The chevron is 24 points square at
// comfortable density and 16 at compact, and always points toward the
// trailing edge (mirrored in a right-to-left layout).
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>

#include <functional>

namespace PeloxPatternKit {

struct PageSectionAction {
    QString title;
    std::function<void()> action;
};

class PageSectionActionButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT

public:
    explicit PageSectionActionButton(PageSectionAction action, QWidget* parent = nullptr);

    double chevronSize() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    PageSectionAction m_action;
    bool m_hovered = false;
};

} // namespace PeloxPatternKit
