/*
 * Turns an image model and a theme into a picture in a widget. themedImageLook resolves the two
 * into a ThemedImageLook, with the tint taken from themedImageTint, and paintEvent draws that look
 * either as a symbol or as a loaded image. The look is worked out anew at each paint and not kept,
 * so a change of the view model needs only an update(). The size and theme presets are built on
 * first use and shared by reference.
 */
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"

#include "platform/Symbols/Symbols.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

ThemedImageModel ThemedImageModel::systemImage(QString name, std::optional<QString> accessibilityLabel) {
    return {ImageSource::systemName(std::move(name)), ContentMode::fit, std::nullopt, std::move(accessibilityLabel)};
}
ThemedImageModel ThemedImageModel::assetImage(QString name, std::optional<QString> accessibilityLabel) {
    return {ImageSource::named(std::move(name)), ContentMode::fit, std::nullopt, std::move(accessibilityLabel)};
}
ThemedImageModel ThemedImageModel::placeholder() {
    return {ImageSource::placeholder(), ContentMode::fit, std::nullopt, QStringLiteral("Placeholder")};
}

// Each preset is a function-local static, built on its first call. The theme presets below call
// the size presets, and this way the order of static initialisation cannot hand them an unbuilt
// size.
#define PELOX_IMAGE_SIZE_PRESET(name, w, h)                                                                             \
    const ThemedImageTheme::ImageSize& ThemedImageTheme::ImageSize::name() {                                           \
        static const ImageSize value{w, h};                                                                             \
        return value;                                                                                                   \
    }
// An absent side, as both are in flexible, makes that axis free: the constructor gives it an
// expanding policy and minimumSizeHint a minimum of 0.
PELOX_IMAGE_SIZE_PRESET(small, 24.0, 24.0)
PELOX_IMAGE_SIZE_PRESET(medium, 44.0, 44.0)
PELOX_IMAGE_SIZE_PRESET(large, 64.0, 64.0)
PELOX_IMAGE_SIZE_PRESET(extraLarge, 128.0, 128.0)
PELOX_IMAGE_SIZE_PRESET(flexible, std::nullopt, std::nullopt)
#undef PELOX_IMAGE_SIZE_PRESET

#define PELOX_IMAGE_THEME_PRESET(name, size, tint, use)                                                                 \
    const ThemedImageTheme& ThemedImageTheme::name() {                                                                 \
        static const ThemedImageTheme value{ImageSize::size(), TintStyle::of(TintStyle::Kind::tint), use};              \
        return value;                                                                                                   \
    }
PELOX_IMAGE_THEME_PRESET(default_, medium, none, false)
PELOX_IMAGE_THEME_PRESET(small, small, none, false)
PELOX_IMAGE_THEME_PRESET(medium, medium, none, false)
PELOX_IMAGE_THEME_PRESET(large, large, none, false)
PELOX_IMAGE_THEME_PRESET(extraLarge, extraLarge, none, false)
PELOX_IMAGE_THEME_PRESET(flexible, flexible, none, false)
PELOX_IMAGE_THEME_PRESET(primarySmall, small, primary, true)
PELOX_IMAGE_THEME_PRESET(primaryMedium, medium, primary, true)
PELOX_IMAGE_THEME_PRESET(primaryLarge, large, primary, true)
PELOX_IMAGE_THEME_PRESET(secondarySmall, small, secondary, true)
PELOX_IMAGE_THEME_PRESET(secondaryMedium, medium, secondary, true)
#undef PELOX_IMAGE_THEME_PRESET

std::optional<QColor> themedImageTint(const ResolvedTheme& theme, const ThemedImageTheme& imageTheme) {
    // The flag outranks the style: with useTintColor false, even a custom colour gives no tint.
    if (!imageTheme.useTintColor) {
        return std::nullopt;
    }
    using Kind = ThemedImageTheme::TintStyle::Kind;
    switch (imageTheme.tintStyle.kind) {
    case Kind::custom:
        return imageTheme.tintStyle.color;
    case Kind::primary:
        return theme.color(ColorRole::brandPrimary);
    case Kind::secondary:
        return theme.color(ColorRole::secondaryText);
    case Kind::tertiary:
        return theme.color(ColorRole::tertiaryText);
    case Kind::none:
        break;
    }
    return std::nullopt;
}

ThemedImageLook themedImageLook(const ResolvedTheme& theme, const ThemedImageTheme& imageTheme,
                                const ThemedImageModel& model) {
    using Kind = ThemedImageModel::ImageSource::Kind;
    ThemedImageLook look;
    // The tint is set whatever the rendering mode; for an image resource, paintEvent applies it
    // only together with templateRendering.
    look.tint = themedImageTint(theme, imageTheme);
    look.fills = model.contentMode == ThemedImageModel::ContentMode::fill;
    look.accessibilityLabel = model.accessibilityLabel.value_or(QString());
    // Each case sets exactly one of symbol and resource. paintEvent relies on this: it
    // dereferences resource without a test once symbol is absent.
    switch (model.source.kind) {
    case Kind::systemName:
        look.symbol = model.source.name;
        // A symbol draws in one ink unless the model asks for its original.
        look.templateRendering = model.renderingMode != ThemedImageModel::RenderingMode::original;
        break;
    // Without a rendering mode the two kinds differ: a resource keeps its own colours, since an
    // absent mode is not equal to template_, while a symbol counts as a template, since an absent
    // mode is not original.
    case Kind::named:
        look.resource = model.source.name;
        look.templateRendering = model.renderingMode == ThemedImageModel::RenderingMode::template_;
        break;
    case Kind::placeholder:
        look.symbol = QStringLiteral("photo");
        look.templateRendering = true;
        break;
    }
    return look;
}

// The view model must not be null, as it is read here at once. This constructor does not take
// ownership of it.
ThemedImage::ThemedImage(ThemedImageViewModel* viewModel, ThemedImageTheme imageTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_imageTheme(std::move(imageTheme)) {
    setObjectName(QStringLiteral("themed.image"));
    setSizePolicy(m_imageTheme.size.width ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                  m_imageTheme.size.height ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    setAccessibleName(viewModel->model().accessibilityLabel.value_or(QString()));
    // The size hints depend on the theme alone, so a changed model needs no updateGeometry().
    connect(viewModel, &ThemedViewModel::changed, this, [this] {
        setAccessibleName(m_viewModel->model().accessibilityLabel.value_or(QString()));
        update();
    });
}

ThemedImage::ThemedImage(ThemedImageModel model, ThemedImageTheme imageTheme, QWidget* parent)
    : ThemedImage(new ThemedImageViewModel(std::move(model)), std::move(imageTheme), parent) {
    // The delegated constructor leaves the new view model without a parent; parenting it here ties
    // its life to the widget.
    m_viewModel->setParent(this);
}

// A free side is hinted as 44 and a negative one as 0: a width of 128 with no height gives 128 x
// 44.
QSize ThemedImage::sizeHint() const {
    return QSizeF(std::max(0.0, m_imageTheme.size.width.value_or(44)), std::max(0.0, m_imageTheme.size.height.value_or(44)))
        .toSize();
}

QSize ThemedImage::minimumSizeHint() const {
    const QSize hint = sizeHint();
    return {m_imageTheme.size.width ? hint.width() : 0, m_imageTheme.size.height ? hint.height() : 0};
}

void ThemedImage::paintEvent(QPaintEvent*) {
    // The QPointer turns null when a view model owned elsewhere is destroyed first; the widget
    // then paints nothing.
    if (!m_viewModel) {
        return;
    }
    const ThemedImageLook look = themedImageLook(theme(), m_imageTheme, m_viewModel->model());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = rect();
    if (look.symbol) {
        // A symbol is drawn in a centred square on the shorter side, at least 1 so that an empty
        // frame still asks for a valid size. A 64 x 24 frame gives side 24 at (20, 0).
        const int side = std::max(1, static_cast<int>(std::floor(std::min(frame.width(), frame.height()))));
        const QColor ink = look.tint ? *look.tint : theme().color(ColorRole::primaryText);
        const QPixmap pixmap = Symbols::pixmap(*look.symbol, side, ink, devicePixelRatioF());
        painter.drawPixmap(QPointF(frame.center().x() - side / 2.0, frame.center().y() - side / 2.0), pixmap);
        return;
    }
    // The file is read again at each paint. One that is missing or cannot be decoded gives a null
    // image, and the frame stays empty.
    QImage image(*look.resource);
    if (image.isNull()) {
        return;
    }
    // A 200 x 100 image in a 44 x 44 frame is drawn at 44 x 22 when fitted and at 88 x 44 when
    // filled; the filled one starts at x = -22 and the widget's edges cut off the overhang.
    const QSizeF drawn =
        QSizeF(image.size()).scaled(frame.size(), look.fills ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target(frame.center().x() - drawn.width() / 2, frame.center().y() - drawn.height() / 2, drawn.width(),
                        drawn.height());
    if (look.templateRendering && look.tint) {
        // Template mode: the image's shape in the tint.
        QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // SourceIn keeps the alpha of the image and replaces its colour, so a fully opaque image
        // becomes a plain rectangle of the tint.
        QPainter ink(&tinted);
        ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
        ink.fillRect(tinted.rect(), *look.tint);
        // Painting on the copy has to end before the copy is drawn as a source.
        ink.end();
        painter.drawImage(target, tinted);
        return;
    }
    painter.drawImage(target, image);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedImage.cpp"
