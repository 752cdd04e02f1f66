// The surface every dashboard widget sits on: a filled card with rounded
// corners (the theme's widget radius) that lifts from the page by the theme's
// widget depth and border. The card is painted from a picture kept for its
// look and size (WidgetPicture.h), so repaints copy it. Three kinds:
// - standard: the widget fill, content inset by the theme's widget inset;
// - hero: the hero fill with an accent glow in the bottom-trailing corner; its
//   content is drawn in the scheme that suits the fill (dark below the one
//   luminance boundary of DesignContrast, light at or above it);
// - media: the widget fill, content flush with the card's edges (clipped to
//   the rounded corners).
// A backdrop set on an ancestor (WidgetBackdropKey; the widget theme bridge
// sets the card gradient wash) lies between the fill and the content. With
// increased contrast (the setting or the design-system override) a 2-point
// border in the theme's text colour lines the inside of the card.
//
// Callers put their content into content(), a plain widget placed at the
// top-leading corner inside the inset.
#pragma once

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPainterPath>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace PeloxDesignSystem {

// Something drawn behind the content of every widget surface below the
// ancestor that set it. Each surface makes its own painter from `make`.
class WidgetBackdropPainter {
public:
    virtual ~WidgetBackdropPainter() = default;
    virtual void paint(QPainter& painter, const QRectF& rect) = 0;
    // What paint() would draw over a rectangle of `size` now, as a text that
    // differs whenever the drawing would; the surface then keeps its card as
    // a picture (WidgetPicture.h) while the text stays the same. Empty (the
    // default) when the painter cannot tell or its drawing changes from paint
    // to paint (an animation): the card is then drawn afresh each time.
    virtual QString appearance(const QSizeF& size) const;
};

struct WidgetBackdrop {
    std::function<std::unique_ptr<WidgetBackdropPainter>(QWidget* host)> make;
};

struct WidgetBackdropKey {
    using Value = std::optional<WidgetBackdrop>;
    static Value defaultValue() { return std::nullopt; }
};

// The stroke of a widget border for a theme, none when it draws nothing.
struct WidgetBorderStroke {
    QColor color;
    double width = 0;
    bool operator==(const WidgetBorderStroke&) const = default;
};
std::optional<WidgetBorderStroke> widgetBorderStroke(WidgetBorder border, const DesignTheme& theme);

// A blurred black-or-coloured shadow of a rounded rectangle, drawn from a
// process-wide cache keyed on its size and look, so repaints do not blur again.
void paintRoundedShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const QColor& color, double blur,
                        QPointF offset);

// The depth and border treatment around a widget shape (behind: shadows; over:
// border stroke and, in the dark appearance, the white top highlight).
void paintWidgetDepthBehind(QPainter& painter, const QPainterPath& shape, double radius, const DesignTheme& theme);
void paintWidgetDepthOver(QPainter& painter, const QRectF& rect, double radius, const DesignTheme& theme);

class WidgetSurface : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    enum class Surface { standard, hero, media };

    explicit WidgetSurface(Surface surface = Surface::standard, QWidget* parent = nullptr);
    ~WidgetSurface() override;

    Surface surface() const { return m_surface; }
    QWidget* content() const { return m_content; }

    // The scheme the content is drawn in (hero: by the fill; else the theme's).
    PeloxComponents::ColorScheme contentScheme() const;
    // Whether the contrast border is drawn now.
    bool drawsContrastBorder() const;
    bool hasBackdrop() const { return m_backdrop != nullptr; }
    // How far the card is inset from the widget's edges to leave room for the
    // shadows of the theme's depth (the blur mostly fades within three
    // quarters of its radius; the offset adds below and takes off above). A
    // reach beyond 12 pixels is scaled down to 12, blur and offset alike.
    static QMargins shadowMargins(const DesignTheme& theme);
    QMargins shadowMargins() const { return m_shadowMargins; }
    // The card's rectangle in the widget.
    QRectF cardRect() const;

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTheme();
    // The card: shadows, fill, hero glow, backdrop, contrast border, depth.
    void paintCard(QPainter& painter, const DesignTheme& theme, const QRectF& card) const;

    Surface m_surface;
    QWidget* m_content;
    std::unique_ptr<WidgetBackdropPainter> m_backdrop;
    bool m_backdropChecked = false;
    QMargins m_shadowMargins;
};

} // namespace PeloxDesignSystem
