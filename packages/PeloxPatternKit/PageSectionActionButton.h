// The ready-made accessory of a page section: the design system's list
// accessory button with the chevron glyph and no visible text, running one
// action directly when pressed. The action's title is its tooltip and its
// accessible name. The chevron is 24 points square at comfortable density and
// 16 at compact.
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

private:
    PageSectionAction m_action;
};

} // namespace PeloxPatternKit
