// The plate behind the kit's two search fields: a kit background (the glass
// material or a solid colour, through the theme core's glass background) in
// a rounded rectangle or a capsule, with a one-point border laid over it in
// both cases, glass included. Only the border's opacity follows the focus; a
// change of it fades with the plate's animation when the plate is on screen
// and motion is allowed, so the plate never changes size.
#pragma once

#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace PeloxComponents::Kit {

struct SearchPlateLook {
    KitBackground background;
    ThemeColor borderColor;
    double borderOpacity = 0;

    bool operator==(const SearchPlateLook&) const = default;
};

class SearchPlate final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit SearchPlate(QWidget* parent = nullptr);

    const SearchPlateLook& plateLook() const { return m_look; }
    void setPlateLook(const SearchPlateLook& look, const std::optional<ThemeAnimation>& animation);
    // The border's opacity as drawn now (mid-fade while one runs).
    double shownBorderOpacity() const { return m_shownOpacity; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SearchPlateLook m_look;
    double m_shownOpacity = 0;
    QVariantAnimation* m_fade;
};

} // namespace PeloxComponents::Kit
