/*
 * Derives a card's padding, radius and glass background from the theme and keeps a widget drawn
 * that way. cardStyle() attaches an event filter owned by the widget, which paints the background
 * ahead of the widget's own painting. The look is computed anew from the current theme at each
 * paint, while the padding is stored in the contents margins and so has to be reapplied when the
 * theme, the parent or the environment changes.
 */
#include "PeloxComponents/DesignModifiers/CardStyle.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace PeloxComponents {

CardStyle CardStyle::make(const ResolvedTheme& theme, std::optional<double> padding,
                          std::optional<double> cornerRadius, bool shadow) {
    CardStyle style;
    // value_or keeps an explicit 0, so only an absent padding falls back to the theme.
    style.padding = padding.value_or(theme.layout().cardPadding().top);
    style.cornerRadius = cornerRadius.value_or(theme.corners().medium());
    GlassBackground& background = style.background;
    background.usesGlassEffect = theme.theme().usesGlassEffect();
    background.isInteractive = false;
    background.shape = GlassShape::rect(style.cornerRadius);
    background.backgroundColor = theme.color(ColorRole::secondaryBackground);
    background.borderColor = std::nullopt;
    if (shadow) {
        const ThemeShadow medium = theme.shadows().medium();
        background.shadowColor = theme.resolve(medium.color);
        background.shadowRadius = medium.radius;
        background.shadowOffset = QSizeF(medium.offset.x(), medium.offset.y());
    }
    return style;
}

namespace {

class CardStyler final : public QObject {
public:
    CardStyler(QWidget* widget, std::optional<double> padding, std::optional<double> cornerRadius, bool shadow)
        : QObject(widget), m_widget(widget), m_padding(padding), m_cornerRadius(cornerRadius), m_shadow(shadow) {
        widget->installEventFilter(this);
        applyMargins();
        // Passing this as the context ends the connection when the styler is destroyed along with
        // its widget.
        QObject::connect(&themeManager(widget), &ThemeManager::changed, this, [this] { applyMargins(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_widget) {
            return false;
        }
        if (event->type() == QEvent::Paint) {
            const ResolvedTheme& theme = resolvedTheme(m_widget);
            // The painter lives only in this block, so it is finished before the widget's
            // paintEvent opens its own; two active painters on one widget are not allowed.
            QPainter painter(m_widget);
            make(theme).background.paintBehind(painter, QRectF(m_widget->rect()), theme.colorScheme());
        } else if (event->type() == QEvent::ParentChange ||
                   event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType()) {
            applyMargins();
        }
        // Returning false lets the event go on to the widget, which then draws its content over
        // the background.
        return false;
    }

private:
    CardStyle make(const ResolvedTheme& theme) const {
        return CardStyle::make(theme, m_padding, m_cornerRadius, m_shadow);
    }

    void applyMargins() {
        // Contents margins are whole pixels, so a padding of 12.5 becomes 13.
        const int padding = static_cast<int>(std::lround(make(resolvedTheme(m_widget)).padding));
        m_widget->setContentsMargins(padding, padding, padding, padding);
        m_widget->update();
    }

    QWidget* m_widget;
    std::optional<double> m_padding;
    std::optional<double> m_cornerRadius;
    bool m_shadow;
};

} // namespace

void cardStyle(QWidget* widget, std::optional<double> padding, std::optional<double> cornerRadius, bool shadow) {
    if (widget != nullptr) {
        // The styler is a child of the widget, which deletes it, so no pointer is kept.
        new CardStyler(widget, padding, cornerRadius, shadow);
    }
}

} // namespace PeloxComponents
