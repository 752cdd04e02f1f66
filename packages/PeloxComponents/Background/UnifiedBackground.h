// The kit's general-purpose background: one of five backdrops drawn from the
// theme and brand configuration the widget finds when it paints:
//   themeColor(primary | secondary | tertiary)  the theme's background colour
//   gradient(style)       a brand gradient (BrandGradients)
//   image(name, mode)     an application image, fitted or filling
//   customGradient(spec)  a caller's linear gradient
//   customImage(image, mode)  a caller's image, fitted or filling
// setUnifiedBackground() puts one behind a widget's content, sized to it, and
// leaves the widget's layout alone. The ignoresSafeArea flag is kept for
// callers that pass it; desktop windows have no safe areas to extend into.
#pragma once

#include "PeloxComponents/Background/GradientSpecs.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QImage>
#include <QWidget>

#include <variant>

namespace PeloxComponents {

class UnifiedBackground : public Themed<QWidget> {
    Q_OBJECT

public:
    enum class ThemeColorStyle { primary, secondary, tertiary };
    enum class GradientStyle { authentication, subtle, hero, mesh, topFade, bottomFade, diagonal };
    enum class ContentMode { fit, fill };

    struct ThemeColorBackground {
        ThemeColorStyle style;
    };
    struct GradientBackground {
        GradientStyle style;
    };
    struct ImageBackground {
        QString name;
        ContentMode contentMode;
    };
    struct CustomGradientBackground {
        LinearGradientSpec gradient;
    };
    struct CustomImageBackground {
        QImage image;
        ContentMode contentMode;
    };
    using BackgroundType = std::variant<ThemeColorBackground, GradientBackground, ImageBackground,
                                        CustomGradientBackground, CustomImageBackground>;

    explicit UnifiedBackground(BackgroundType type, bool ignoresSafeArea = true, QWidget* parent = nullptr);

    const BackgroundType& backgroundType() const { return m_type; }
    bool ignoresSafeArea() const { return m_ignoresSafeArea; }

    // Draws `type` in `rect` for a widget's theme and brand configuration.
    static void paint(QPainter& painter, const QRectF& rect, const BackgroundType& type, const QWidget* context);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BackgroundType m_type;
    bool m_ignoresSafeArea;
};

// Places a UnifiedBackground behind the widget's content; returns it.
UnifiedBackground* setUnifiedBackground(QWidget* widget, UnifiedBackground::BackgroundType type,
                                        bool ignoresSafeArea = true);

} // namespace PeloxComponents
