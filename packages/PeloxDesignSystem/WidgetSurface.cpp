/*
 * Lays out and paints a rounded card with shadows, fill, optional backdrop and borders around a
 * content widget. applyTheme turns the theme into shadow margins and layout margins, and cardRect
 * takes the stored shadow margins off the widget's rectangle. paintEvent resolves the theme, makes
 * the backdrop painter on the first paint after a reset, and then either runs paintCard directly
 * or passes it to paintPicture with a key of its inputs. event() drops the backdrop or reapplies
 * the theme when the environment changes, so the next paint starts from current values.
 */
#include "PeloxDesignSystem/WidgetSurface.h"

#include "PeloxDesignSystem/StyleShapes.h"
#include "PeloxDesignSystem/WidgetPicture.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxComponents/DesignModifiers/GlassBackground.h"

#include <QCache>
#include <QEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace PeloxDesignSystem {

using PeloxComponents::ColorScheme;

namespace {

// The theme as the hero's content sees it: in the scheme of the hero fill. A
// theme built for the other scheme gets text colours that read on the fill.
DesignTheme themeForScheme(const DesignTheme& theme, ColorScheme scheme) {
    if (theme.colorScheme == scheme) {
        return theme;
    }
    // Being a copy, it keeps the theme's other values, such as the widget radius and the accent.
    DesignTheme adjusted = theme;
    adjusted.colorScheme = scheme;
    const QColor text = scheme == ColorScheme::dark ? QColor(Qt::white) : QColor(Qt::black);
    adjusted.text = text;
    adjusted.secondaryText = withOpacity(text, 0.72);
    adjusted.tertiaryText = withOpacity(text, 0.5);
    adjusted.fill = withOpacity(text, 0.12);
    return adjusted;
}

} // namespace

QString WidgetBackdropPainter::appearance(const QSizeF&) const {
    return {};
}

void paintRoundedShadow(QPainter& painter, const QRectF& rect, double cornerRadius, const QColor& color, double blur,
                        QPointF offset) {
    if (color.alpha() == 0 || rect.isEmpty()) {
        return;
    }
    // Entries are inserted at QCache's default cost of 1, so the limit is 96 shadows, whatever
    // their size.
    static QCache<QString, QImage> cache(96);
    // Room for the blur on each side: a blur of 12 gives 12 * 2 + 2 = 26 pixels, so a 200 by 100
    // rectangle gets an image of 252 by 152.
    const int margin = static_cast<int>(std::ceil(blur)) * 2 + 2;
    // The offset is left out of the key because the image is blurred with none; drawImage below
    // applies it, so shadows that differ only in offset share an image.
    const QString key = QStringLiteral("%1x%2/%3/%4/%5/%6")
                            .arg(rect.width())
                            .arg(rect.height())
                            .arg(cornerRadius)
                            .arg(color.rgba())
                            .arg(blur)
                            .arg(painter.device()->devicePixelRatioF());
    QImage* image = cache.object(key);
    if (image == nullptr) {
        image = new QImage(QSize(std::ceil(rect.width()), std::ceil(rect.height())) + QSize(2 * margin, 2 * margin),
                           QImage::Format_ARGB32_Premultiplied);
        image->fill(Qt::transparent);
        QPainter shadow(image);
        PeloxComponents::paintShadow(shadow, roundedShape(QRectF(margin, margin, rect.width(), rect.height()), cornerRadius),
                                     color, blur, QPointF());
        // The painter must let go of the image before the cache takes ownership of it. At cost 1
        // the new entry fits, so the pointer stays valid for the drawing below.
        shadow.end();
        cache.insert(key, image);
    }
    // Stepping back by the margin puts the shadow's rectangle exactly over the caller's before the
    // offset moves it.
    painter.drawImage(rect.topLeft() - QPointF(margin, margin) + offset, *image);
}

std::optional<WidgetBorderStroke> widgetBorderStroke(WidgetBorder border, const DesignTheme& theme) {
    switch (border) {
    case WidgetBorder::none: return std::nullopt;
    case WidgetBorder::hairline:
        // A width of 0 has to mean no stroke here, because a QPen of width 0 still draws a
        // cosmetic line one pixel wide.
        if (theme.widgetEdgeWidth > 0) {
            return WidgetBorderStroke{theme.widgetEdge, theme.widgetEdgeWidth};
        }
        return std::nullopt;
    case WidgetBorder::strong: return WidgetBorderStroke{theme.separator, 1};
    case WidgetBorder::accent: return WidgetBorderStroke{withOpacity(theme.accent, 0.7), 1.5};
    }
    return std::nullopt;
}

// A widget's shadows are drawn inside its own bounds, which sit in a board's
// cell: their reach is held to a little under the board's gaps, so a card in
// a narrow cell keeps its width for its values. A wider shadow is drawn
// scaled down as a whole (blur and offset alike), so it still fades out
// before the edge instead of ending in a hard line.
namespace {

constexpr double maximumShadowReach = 12;

double fullShadowReach(const DesignTheme& theme) {
    return std::ceil(shadows(theme.widgetDepth, theme.isDark()).ambient.radius * 0.75);
}

// An ambient radius of 24 reaches 18, so the scale is 12 / 18, about 0.67; a radius of 16 reaches
// exactly 12 and stays at 1. The comparison also keeps a reach of 0 out of the division.
double shadowScale(const DesignTheme& theme) {
    const double reach = fullShadowReach(theme);
    return reach > maximumShadowReach ? maximumShadowReach / reach : 1.0;
}

} // namespace

// Uses only the bounding rectangle of the shape and rounds it again with the radius. Both shadows
// take the scale worked out from the ambient one, so they keep their proportion to each other: at
// 12 / 18 a radius of 24 with a y of 6 is drawn as 16 and 4.
void paintWidgetDepthBehind(QPainter& painter, const QPainterPath& shape, double radius, const DesignTheme& theme) {
    const WidgetShadows both = shadows(theme.widgetDepth, theme.isDark());
    const QRectF rect = shape.boundingRect();
    const double scale = shadowScale(theme);
    for (const WidgetShadow& shadow : {both.key, both.ambient}) {
        if (shadow.opacity > 0) {
            paintRoundedShadow(painter, rect, radius, withOpacity(Qt::black, shadow.opacity), shadow.radius * scale,
                               QPointF(0, shadow.y * scale));
        }
    }
}

void paintWidgetDepthOver(QPainter& painter, const QRectF& rect, double radius, const DesignTheme& theme) {
    if (const auto stroke = widgetBorderStroke(theme.widgetBorder, theme)) {
        strokeInside(painter, rect, radius, QPen(stroke->color, stroke->width));
    }
    const double highlight = highlightOpacity(theme.widgetDepth, theme.isDark());
    if (highlight > 0) {
        // The gradient runs straight down from the top edge to the middle of the rectangle: on a
        // card 100 high the highlight is at half strength 25 below the top and gone at 50. Below
        // that the last colour, fully transparent, carries on.
        QLinearGradient gradient(rect.topLeft(), QPointF(rect.left(), rect.center().y()));
        gradient.setColorAt(0, withOpacity(Qt::white, highlight));
        gradient.setColorAt(1, withOpacity(Qt::white, 0));
        strokeInside(painter, rect, radius, QPen(QBrush(gradient), 1));
    }
}

WidgetSurface::WidgetSurface(Surface surface, QWidget* parent)
    : Themed<QWidget>(parent), m_surface(surface), m_content(new QWidget(this)) {
    m_content->setObjectName(QStringLiteral("widgetSurfaceContent"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_content);
    // Full width, at the top: the content keeps its own height.
    layout->setAlignment(m_content, Qt::AlignTop);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Has to come after the layout is installed, since applyTheme sets the margins through
    // layout().
    applyTheme();
}

WidgetSurface::~WidgetSurface() = default;

// The margins come from the ambient shadow alone. A radius of 24 and a y of 6 give a reach of 12
// and a scaled y of 4, so left and right are 12, top 8 and bottom 16. The top is held at 0 when
// the offset is larger than the reach.
QMargins WidgetSurface::shadowMargins(const DesignTheme& theme) {
    const WidgetShadow ambient = shadows(theme.widgetDepth, theme.isDark()).ambient;
    if (ambient.opacity <= 0) {
        return {};
    }
    const double scale = shadowScale(theme);
    const int reach = static_cast<int>(std::lround(fullShadowReach(theme) * scale));
    const int y = static_cast<int>(std::lround(ambient.y * scale));
    return {reach, std::max(0, reach - y), reach, reach + y};
}

// Relies on the margins stored by the last applyTheme, so a change of theme must pass through
// there before the card is painted.
QRectF WidgetSurface::cardRect() const {
    return QRectF(rect()).marginsRemoved(m_shadowMargins);
}

ColorScheme WidgetSurface::contentScheme() const {
    const DesignTheme theme = designTheme(this);
    if (m_surface != Surface::hero) {
        return theme.colorScheme;
    }
    return DesignContrast::prefersDarkScheme(toRgb(theme.widgetHeroBackground)) ? ColorScheme::dark
                                                                                 : ColorScheme::light;
}

bool WidgetSurface::drawsContrastBorder() const {
    return effectiveIncreasedContrast(this);
}

void WidgetSurface::applyTheme() {
    // Runs once per change of the theme or the environment, never per paint:
    // it places the content inside the inset and, for a hero, hands the
    // content the theme of the hero's own scheme.
    const DesignTheme theme = designTheme(this);
    const int inset = m_surface == Surface::media ? 0 : static_cast<int>(std::lround(theme.widgetInset));
    m_shadowMargins = shadowMargins(theme);
    const QMargins shadow = m_shadowMargins;
    // With shadow margins of 12, 8, 12 and 16 and an inset of 16, the content margins are 28, 24,
    // 28 and 32. For media the inset is 0, so the content meets the card's edges.
    layout()->setContentsMargins(shadow.left() + inset, shadow.top() + inset, shadow.right() + inset,
                                 shadow.bottom() + inset);
    if (m_surface == Surface::hero) {
        const DesignTheme inner = themeForScheme(theme, contentScheme());
        // Set on the content and not on this widget, so that designTheme(this) goes on returning
        // the outer theme. Otherwise the adjusted colours would feed into the next applyTheme and
        // the card itself.
        SharedInterfaces::setEnvironment<DesignThemeKey>(m_content, inner);
        // Plain Qt widgets inside the content take their text colour from the palette, not from
        // the theme.
        QPalette palette = m_content->palette();
        palette.setColor(QPalette::WindowText, inner.text);
        palette.setColor(QPalette::Text, inner.text);
        m_content->setPalette(palette);
    }
    if (m_surface == Surface::media) {
        const QRectF inner = QRectF(QPointF(0, 0), QSizeF(m_content->size()));
        // The rounded fill painted by the surface does not clip child widgets; a mask does. It is
        // built from the content's present size, which is why resizeEvent calls applyTheme for
        // media.
        m_content->setMask(QRegion(roundedShape(inner, theme.widgetRadius).toFillPolygon().toPolygon()));
    }
    // A new theme may change only colours and leave the geometry alone, in which case the layout
    // would ask for no repaint.
    update();
}

void WidgetSurface::themeDidChange() {
    applyTheme();
}

void WidgetSurface::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    if (m_surface == Surface::media) {
        applyTheme();
    }
}

bool WidgetSurface::event(QEvent* event) {
    if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType()) {
        const auto* change = static_cast<SharedInterfaces::EnvironmentChangeEvent*>(event);
        if (change->concerns<WidgetBackdropKey>()) {
            m_backdrop.reset();
            m_backdropChecked = false;
            update();
        } else if (change->concerns<DesignThemeKey>() || change->concerns<DesignSystemIncreasedContrastKey>()) {
            applyTheme();
        }
    } else if (event->type() == QEvent::ParentChange) {
        m_backdrop.reset();
        m_backdropChecked = false;
    }
    return Themed<QWidget>::event(event);
}

void WidgetSurface::paintEvent(QPaintEvent*) {
    // An installed theme is used by reference, which spares a copy on each paint;
    // designTheme(this) is asked only when none is installed. The fallback is a local of the whole
    // function so that the reference to it stays valid.
    const auto* installed = SharedInterfaces::findEnvironment<DesignThemeKey>(this);
    const DesignTheme fallback = (installed != nullptr && *installed) ? DesignTheme{} : designTheme(this);
    const DesignTheme& theme = (installed != nullptr && *installed) ? **installed : fallback;

    if (!m_backdropChecked) {
        // Set before the lookup, so finding no backdrop is remembered too and later paints do not
        // search again. The test of make matters because calling an empty std::function throws.
        m_backdropChecked = true;
        if (const auto* backdrop = SharedInterfaces::findEnvironment<WidgetBackdropKey>(this);
            backdrop != nullptr && *backdrop && (*backdrop)->make) {
            m_backdrop = (*backdrop)->make(this);
        }
    }

    QPainter painter(this);
    const QRectF card = cardRect();
    const QString backdrop = m_backdrop ? m_backdrop->appearance(card.size()) : QString();
    // An empty text forces direct drawing only when there is a backdrop; without one the card
    // still goes through the picture.
    if (m_backdrop && backdrop.isEmpty()) {
        painter.save();
        paintCard(painter, theme, card);
        painter.restore();
        return;
    }
    // Every input of paintCard, so surfaces that look alike share a picture.
    const auto stroke = widgetBorderStroke(theme.widgetBorder, theme);
    PictureKey key("WidgetSurface");
    // An input of paintCard that is missing here would leave an outdated picture on screen after
    // it changes, so add new ones to both. The card goes in with its position, because
    // paintPicture adds only the size of the outer rectangle and the shadow margins may differ
    // within it.
    key << static_cast<int>(m_surface) << card << (layoutDirection() == Qt::RightToLeft) << theme.widgetRadius
        << static_cast<int>(theme.widgetDepth) << theme.isDark()
        << (m_surface == Surface::hero ? theme.widgetHeroBackground : theme.widgetBackground) << theme.accent
        << stroke.has_value() << (stroke ? stroke->color : QColor()) << (stroke ? stroke->width : 0.0)
        << drawsContrastBorder() << theme.text << m_backdrop.operator bool() << backdrop;
    // The picture covers the whole widget, not just the card, because the shadows lie outside the
    // card. Capturing locals by reference works since paintPicture calls the lambda before it
    // returns or not at all.
    paintPicture(painter, QRectF(rect()), key, [&](QPainter& picture) { paintCard(picture, theme, card); });
}

void WidgetSurface::paintCard(QPainter& painter, const DesignTheme& theme, const QRectF& card) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedShape(card, theme.widgetRadius);

    // Comes before the clip is set, which would cut off the shadows outside the card, and before
    // the fill, which lies over them.
    paintWidgetDepthBehind(painter, shape, theme.widgetRadius, theme);

    painter.save();
    painter.setClipPath(shape);
    painter.fillPath(shape, m_surface == Surface::hero ? theme.widgetHeroBackground : theme.widgetBackground);
    if (m_surface == Surface::hero) {
        // The accent glow: strongest in the bottom-trailing corner, gone at
        // 80 % of the gradient's radius.
        const QPointF corner = layoutDirection() == Qt::RightToLeft ? card.bottomLeft() : card.bottomRight();
        // A card of 300 by 160 has a diagonal of 340, so the radius is 170 and the glow ends 136
        // from the corner.
        QRadialGradient glow(corner, std::hypot(card.width(), card.height()) / 2);
        glow.setColorAt(0, withOpacity(theme.accent, 0.32));
        glow.setColorAt(0.8, withOpacity(theme.accent, 0));
        glow.setColorAt(1, withOpacity(theme.accent, 0));
        painter.fillPath(shape, glow);
    }
    if (m_backdrop) {
        m_backdrop->paint(painter, card);
    }
    // Lifts the clip and undoes any painter state the backdrop changed, so the borders below are
    // stroked with the antialiasing set at the top.
    painter.restore();

    if (drawsContrastBorder()) {
        strokeInside(painter, card, theme.widgetRadius, QPen(theme.text, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
    // Last, so that neither the fill nor the backdrop covers the border and the highlight; they
    // also lie over the contrast border.
    paintWidgetDepthOver(painter, card, theme.widgetRadius, theme);
}

} // namespace PeloxDesignSystem

#include "moc_WidgetSurface.cpp"
