/*
 * Draws a chosen backdrop and keeps it behind another widget's content. The static paint does all
 * the drawing by dispatching on the variant, taking theme and brand from a context widget, so it
 * also works with a painter on something else; paintEvent just calls it with the widget itself.
 * setUnifiedBackground creates the background as a child of the target and attaches a follower,
 * which watches the target's events to keep the child's size and stacking right. Nothing drawn is
 * cached, so each paint reads the theme and brand again.
 */
#include "PeloxComponents/Background/UnifiedBackground.h"

#include "PeloxComponents/Background/ApplicationImages.h"
#include "PeloxComponents/Background/BrandGradients.h"

#include <QEvent>
#include <QPainter>

namespace PeloxComponents {

namespace {

// Joins several lambdas into one callable for std::visit, which picks the handler by the held
// type. An alternative added to BackgroundType without a handler in paint will not compile.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

void paintImage(QPainter& painter, const QRectF& area, const QImage& image, UnifiedBackground::ContentMode mode) {
    if (image.isNull() || area.isEmpty()) {
        return;
    }
    // For a 400 by 200 image in a 100 by 100 area, filling gives 200 by 100, with 50 hanging over
    // on the left and right, while fitting gives 100 by 50 with bands above and below. No clip is
    // set here, so the overhang is cut only by the painter's own clip or device.
    const auto aspect =
        mode == UnifiedBackground::ContentMode::fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    const QSizeF scaled = QSizeF(image.size()).scaled(area.size(), aspect);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(area.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled), image);
}

// Keeps a background child sized to its widget and behind its content.
class BackgroundFollower final : public QObject {
public:
    // The background owns the follower, so the two are destroyed together, and Qt drops an event
    // filter when its object is destroyed.
    BackgroundFollower(QWidget* widget, UnifiedBackground* background) : QObject(background), m_background(background) {
        widget->installEventFilter(this);
        // Later changes arrive as events, but the widget may already have its final size, so the
        // first placement is made here.
        background->setGeometry(widget->rect());
        background->lower();
    }

protected:
    // A newly added child is stacked above its siblings, and a resize leaves the background at its
    // old size, so both events restore size and order. Resizing the background sends its own event
    // to the background and not to the watched widget, so this does not call itself again.
    // Returning false lets the widget handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded) {
            // The filter is installed on one widget only, so the watched object is that widget and
            // the cast holds.
            m_background->setGeometry(static_cast<QWidget*>(watched)->rect());
            m_background->lower();
        }
        return false;
    }

private:
    UnifiedBackground* m_background;
};

} // namespace

UnifiedBackground::UnifiedBackground(BackgroundType type, bool ignoresSafeArea, QWidget* parent)
    : Themed<QWidget>(parent), m_type(std::move(type)), m_ignoresSafeArea(ignoresSafeArea) {
    // Mouse events pass through to whatever lies beneath, so adding a background does not change
    // what a click reaches.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void UnifiedBackground::paint(QPainter& painter, const QRectF& rect, const BackgroundType& type,
                              const QWidget* context) {
    const ResolvedTheme& theme = resolvedTheme(context);
    const ColorScheme scheme = theme.colorScheme();
    std::visit(Overloaded{
                   [&](const ThemeColorBackground& background) {
                       const ColorRole role = background.style == ThemeColorStyle::primary ? ColorRole::primaryBackground
                                              : background.style == ThemeColorStyle::secondary
                                                  ? ColorRole::secondaryBackground
                                                  : ColorRole::tertiaryBackground;
                       painter.fillRect(rect, theme.color(role));
                   },
                   [&](const GradientBackground& background) {
                       const BrandGradients gradients(SharedInterfaces::environment<BrandConfigurationKey>(context),
                                                      theme.themePointer());
                       // The mesh has to be handled before the switch because it is drawn as an
                       // image and has no LinearGradientSpec.
                       if (background.style == GradientStyle::mesh) {
                           painter.setRenderHint(QPainter::SmoothPixmapTransform);
                           // Each mesh pixel costs a full colour calculation, so each side is
                           // capped at 256 and the image is stretched over the rectangle: 800 by
                           // 100 is rendered at 256 by 100. The smooth transform hides the
                           // enlargement.
                           painter.drawImage(rect, gradients.brandMeshGradient().render(
                                                       rect.size().toSize().boundedTo(QSize(256, 256)), scheme));
                           return;
                       }
                       LinearGradientSpec spec;
                       switch (background.style) {
                       case GradientStyle::authentication:
                           spec = gradients.authenticationGradient();
                           break;
                       case GradientStyle::subtle:
                           spec = gradients.subtleBackground();
                           break;
                       case GradientStyle::hero:
                           spec = gradients.heroGradient();
                           break;
                       case GradientStyle::topFade:
                           spec = gradients.topFadeGradient();
                           break;
                       case GradientStyle::bottomFade:
                           spec = gradients.bottomFadeGradient();
                           break;
                       case GradientStyle::diagonal:
                       // The mesh style has already returned above; it is listed so that the
                       // switch names every style.
                       case GradientStyle::mesh:
                           spec = gradients.diagonalFadeGradient();
                           break;
                       }
                       // The same rectangle goes to both calls, since the gradient's end points
                       // are fixed to it.
                       painter.fillRect(rect, spec.toGradient(rect, scheme));
                   },
                   [&](const ImageBackground& background) {
                       paintImage(painter, rect, ApplicationImages::image(background.name), background.contentMode);
                   },
                   [&](const CustomGradientBackground& background) {
                       painter.fillRect(rect, background.gradient.toGradient(rect, scheme));
                   },
                   [&](const CustomImageBackground& background) {
                       paintImage(painter, rect, background.image, background.contentMode);
                   },
               },
               type);
}

void UnifiedBackground::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()), m_type, this);
}

// The widget owns the returned background, so callers must not keep the pointer beyond the
// widget's life. A second call adds another background and does not replace the first. A null
// widget gives null and creates nothing.
UnifiedBackground* setUnifiedBackground(QWidget* widget, UnifiedBackground::BackgroundType type,
                                        bool ignoresSafeArea) {
    if (widget == nullptr) {
        return nullptr;
    }
    auto* background = new UnifiedBackground(std::move(type), ignoresSafeArea, widget);
    // The pointer is not stored because the follower has already made itself a child of the
    // background.
    new BackgroundFollower(widget, background);
    // A child added to a widget that is already visible stays hidden until it is shown.
    background->show();
    return background;
}

} // namespace PeloxComponents

#include "moc_UnifiedBackground.cpp"
