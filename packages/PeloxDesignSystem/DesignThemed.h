// The base of the design system's style widgets: a Themed widget that also
// hears about the design-system environment. designThemeDidChange() runs when
// the kit theme changes (manager, subtree theme, reparenting, the
// accessibility settings) and when a design theme or one of the three
// accessibility overrides is set on the widget or an ancestor. By default it
// asks for a new layout and a repaint; widgets that hand colours and fonts to
// standard Qt children (palettes, fonts) override it to hand them again.
//
//     class Badge : public DesignThemed<QWidget> {
//         void paintEvent(QPaintEvent*) override {
//             const DesignTheme theme = currentDesignTheme();   // read at paint time, never kept
//             ...
//         }
//     };
#pragma once

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxComponents/Theme/Themed.h"
#include "SharedInterfaces/Environment.h"

namespace PeloxDesignSystem {

template <typename Base>
class DesignThemed : public PeloxComponents::Themed<Base> {
public:
    using PeloxComponents::Themed<Base>::Themed;

    DesignTheme currentDesignTheme() const { return designTheme(this); }

    void themeDidChange() override { designThemeDidChange(); }

    virtual void designThemeDidChange() {
        this->updateGeometry();
        this->update();
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType()) {
            const auto* change = static_cast<const SharedInterfaces::EnvironmentChangeEvent*>(event);
            if (change->concerns<DesignThemeKey>() || change->concerns<DesignSystemIncreasedContrastKey>() ||
                change->concerns<DesignSystemReduceTransparencyKey>()) {
                designThemeDidChange();
            }
        }
        return PeloxComponents::Themed<Base>::event(event);
    }
};

} // namespace PeloxDesignSystem
