// Widgets that paint with the theme.
//
// Themed<Base> turns any QWidget class into a themed one: theme() gives the
// effective theme at paint time (read colours and fonts from it inside
// paintEvent and sizeHint; never keep them in members), and themeDidChange()
// runs whenever that theme may have changed: the manager's theme, mode, font
// scale or contrast boost, a theme set on an ancestor, or a move into another
// subtree. By default it asks for a new layout pass and a repaint.
//
//     class PriceTag : public PeloxComponents::Themed<QWidget> {
//         void paintEvent(QPaintEvent*) override {
//             QPainter painter(this);
//             painter.setPen(theme().color(ColorRole::success));
//             painter.setFont(theme().font(FontRole::headline));
//             ...
//         }
//     };
//
// ComponentStyle<Style> holds a component's explicit style choices, which win
// over the values the component derives from the theme.
#pragma once

#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QEvent>
#include <QWidget>

#include <optional>
#include <type_traits>
#include <utility>

namespace PeloxComponents {

class ThemeAware {
public:
    virtual void themeDidChange() = 0;

protected:
    ~ThemeAware() = default;
};

namespace detail {

void registerThemed(QWidget* widget, ThemeAware* aware);
void unregisterThemed(QWidget* widget);
// Reacts to environment changes of the theme keys and to reparenting.
void handleThemedEvent(QWidget* widget, QEvent* event);

} // namespace detail

template <typename Base>
class Themed : public Base, public ThemeAware {
public:
    template <typename... Arguments>
        requires(!(sizeof...(Arguments) == 1 && (std::is_base_of_v<Themed, std::remove_cvref_t<Arguments>> && ...)))
    explicit Themed(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...) {
        detail::registerThemed(this, this);
    }
    Themed(const Themed&) = delete;
    Themed& operator=(const Themed&) = delete;
    ~Themed() override { detail::unregisterThemed(this); }

    // The theme to draw with now.
    const ResolvedTheme& theme() const { return resolvedTheme(this); }

    void themeDidChange() override {
        this->updateGeometry();
        this->update();
    }

protected:
    bool event(QEvent* event) override {
        detail::handleThemedEvent(this, event);
        return Base::event(event);
    }
};

// A component's explicit style, which wins over the style it derives from the
// theme it finds.
template <typename Style>
class ComponentStyle {
public:
    void setExplicit(std::optional<Style> style) { m_explicit = std::move(style); }
    const std::optional<Style>& explicitStyle() const { return m_explicit; }

    template <typename Derive>
    Style resolve(const ResolvedTheme& theme, Derive derive) const {
        return m_explicit ? *m_explicit : derive(theme);
    }

private:
    std::optional<Style> m_explicit;
};

} // namespace PeloxComponents
