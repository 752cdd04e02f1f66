// The ready-made accessory of a page section: the design system's list
// accessory button with the chevron glyph and no visible text, running one
// action directly when pressed. The action's title is its tooltip and its
// accessible name. The chevron is 24 points square at comfortable density and
// 16 at compact, and always points toward the trailing edge: in a
// right-to-left layout the button is drawn mirrored (through a graphics
// effect, so the design system's accessory look is drawn once, unchanged).
#pragma once

#include "PeloxDesignSystem/ListStyles.h"

#include <functional>

namespace PeloxPatternKit {

struct PageSectionAction {
    QString title;
    std::function<void()> action;
};

class PageSectionActionButton : public PeloxDesignSystem::BrandListAccessoryButton {
    Q_OBJECT

public:
    explicit PageSectionActionButton(PageSectionAction action, QWidget* parent = nullptr);

    double chevronSize() const { return glyphSide(); }

protected:
    double glyphSide() const override;
    void changeEvent(QEvent* event) override;

private:
    void followLayoutDirection();

    PageSectionAction m_action;
};

} // namespace PeloxPatternKit
