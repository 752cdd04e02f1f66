/*
 * Turns models and themes into plain look values, then paints icons, placeholders, avatars and
 * fixed-ratio images from them. The look functions hold the choices of size, colour and fallback,
 * and the paint code asks for a fresh look each time, so a theme change needs only a repaint or a
 * resize. Remote pictures come through a RemoteImageLoader owned by the widget, whose phaseChanged
 * signal triggers a repaint or, in TimeoutAsyncImage, a swap of child widgets. View models are
 * held by QPointer and not owned. The constructors read or connect to them at once, so they must
 * be non-null there.
 */
#include "PeloxComponents/Kit/Images/ImageViews.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// Shared builder for the presets, with a white symbol and no glass. The values fill
// IconContainerTheme by position, so reordering that struct's fields would silently swap sizes.
IconContainerTheme iconContainerPreset(double size, double iconSize, double border, ThemeColor borderColor) {
    return {size, iconSize, border, ThemeColor::white(), std::move(borderColor), false};
}

// The ring is white and 1.5 wide at every size; only the circle, the symbol and the glow differ
// between presets. KitIconView::look() fades the ring colour to 0.3 later.
LayeredIconTheme layeredPreset(double size, double icon, double glow) {
    return {size, icon, glow, ThemeColor::white(), 1.5};
}

// Centres the symbol in the frame at a whole-number side of at least 1, so a tiny or zero size
// still asks for a valid pixmap. The origin is computed from the rounded side, not from the
// requested size: 16.8 becomes 17, placed 8.5 left of and above the centre. The ratio is the
// screen's device pixel ratio and is kept apart from the side, which is in logical units.
void paintKitSymbol(QPainter& painter, const QRectF& frame, const QString& symbol, double size, const QColor& ink,
                    qreal ratio) {
    const int side = std::max(1, static_cast<int>(std::round(size)));
    const QPointF origin(frame.center().x() - side / 2.0, frame.center().y() - side / 2.0);
    painter.drawPixmap(origin, Symbols::pixmap(symbol, side, ink, ratio));
}

} // namespace

// ---- Icon container ----

IconContainerTheme IconContainerTheme::fromTheme(const Theme& theme) {
    IconContainerTheme built = iconContainerPreset(48, 24, 1, ThemeColor::white().opacity(0.3));
    // Glass is the one setting taken from the global theme here; sizes and colours equal those of
    // standard().
    built.usesGlassEffect = theme.usesGlassEffect();
    return built;
}

IconContainerTheme IconContainerTheme::standard() {
    return preset<IconContainerTheme>([] { return iconContainerPreset(48, 24, 1, ThemeColor::white().opacity(0.3)); });
}
IconContainerTheme IconContainerTheme::small() {
    return preset<IconContainerTheme>([] { return iconContainerPreset(32, 16, 0.5, ThemeColor::white().opacity(0.3)); });
}
IconContainerTheme IconContainerTheme::large() {
    return preset<IconContainerTheme>([] { return iconContainerPreset(56, 28, 1.5, ThemeColor::white().opacity(0.3)); });
}
IconContainerTheme IconContainerTheme::extraLarge() {
    return preset<IconContainerTheme>([] { return iconContainerPreset(72, 36, 1.5, ThemeColor::white().opacity(0.3)); });
}
IconContainerTheme IconContainerTheme::borderless() {
    // The clear border colour is what hides the border. iconContainerLook passes on the colour but
    // not the width, so a width of 0 alone would change nothing on screen.
    return preset<IconContainerTheme>([] { return iconContainerPreset(48, 24, 0, ThemeColor::clear()); });
}

// Maps the model and theme to a look without touching a widget. The disc takes its fill from the
// model's colour, while the symbol and border colours come from the theme. A disabled container is
// dimmed as a whole to 0.6, because the painter applies the opacity before it draws anything.
KitIconLook iconContainerLook(const IconContainerTheme& theme, const IconContainerViewModel& viewModel) {
    const IconContainerModel& model = viewModel.model();
    return {model.iconName,
            theme.iconSize,
            theme.iconColor,
            theme.size,
            {theme.usesGlassEffect, false, GlassShape::circle(), model.color, theme.borderColor, ThemeColor::clear(), 0,
             QSizeF()},
            viewModel.isDisabled() ? 0.6 : 1.0,
            model.accessibilityIdentifier.value_or(QStringLiteral("icon_container"))};
}

// ---- Layered icon ----

LayeredIconTheme LayeredIconTheme::fromTheme(const Theme&) { return layeredPreset(44, 18, 4); }
LayeredIconTheme LayeredIconTheme::small() {
    return preset<LayeredIconTheme>([] { return layeredPreset(36, 14, 3); });
}
LayeredIconTheme LayeredIconTheme::standard() {
    return preset<LayeredIconTheme>([] { return layeredPreset(44, 18, 4); });
}
LayeredIconTheme LayeredIconTheme::large() {
    return preset<LayeredIconTheme>([] { return layeredPreset(64, 28, 6); });
}
LayeredIconTheme LayeredIconTheme::extraLarge() {
    return preset<LayeredIconTheme>([] { return layeredPreset(88, 40, 8); });
}
LayeredIconTheme LayeredIconTheme::compact() {
    return preset<LayeredIconTheme>([] { return layeredPreset(32, 12, 2); });
}
LayeredIconTheme LayeredIconTheme::prominent() {
    return preset<LayeredIconTheme>([] { return layeredPreset(52, 22, 5); });
}
LayeredIconTheme LayeredIconTheme::hero() {
    return preset<LayeredIconTheme>([] { return layeredPreset(104, 48, 10); });
}

// ---- Image placeholder ----

double ImagePlaceholderModel::dimension(Size size) {
    switch (size) {
    case Size::small:
        return 40;
    case Size::medium:
        return 80;
    case Size::large:
        return 120;
    }
    // Reached only by a value outside the enumerators; it gives the medium size.
    return 80;
}

// The symbol takes 35 percent of the square: 14 in a small one, 28 in a medium one and 42 in a
// large one.
double ImagePlaceholderModel::symbolSize(Size size) { return dimension(size) * 0.35; }

ImagePlaceholderTheme ImagePlaceholderTheme::fromTheme(const Theme& theme) {
    return {theme.colors()->secondaryBackground(), theme.colors()->tertiaryText(), theme.corners()->medium(),
            theme.usesGlassEffect()};
}

ImagePlaceholderTheme ImagePlaceholderTheme::standard() {
    return preset<ImagePlaceholderTheme>([] {
        return ImagePlaceholderTheme{SystemColors::gray().opacity(0.15), SystemColors::secondaryLabel(), 12, false};
    });
}

// The model's corner radius wins over the theme's, and an explicit 0 counts as given, so it makes
// square corners. With glass on, the fill is clear so that the theme's background colour does not
// cover the effect. No border is set in either case.
KitIconLook imagePlaceholderLook(const ImagePlaceholderTheme& theme, const ImagePlaceholderModel& model) {
    const double radius = model.cornerRadius.value_or(theme.cornerRadius);
    return {model.icon,
            ImagePlaceholderModel::symbolSize(model.size),
            theme.iconColor,
            ImagePlaceholderModel::dimension(model.size),
            {theme.usesGlassEffect, false, GlassShape::rect(radius),
             theme.usesGlassEffect ? ThemeColor::clear() : theme.backgroundColor, std::nullopt, ThemeColor::clear(), 0,
             QSizeF()},
            1.0,
            QStringLiteral("imagePlaceholder")};
}

// ---- Avatar ----

AvatarTheme AvatarTheme::fromTheme(const Theme& theme) {
    return {theme.colors()->secondaryBackground(), theme.colors()->tertiaryText(), ThemeColor::clear(), 0,
            ThemeFont::system(16, FontWeight::medium), theme.usesGlassEffect()};
}
AvatarTheme AvatarTheme::standard() {
    return preset<AvatarTheme>([] {
        return AvatarTheme{SystemColors::gray().opacity(0.2), SystemColors::secondaryLabel(), ThemeColor::clear(), 0,
                           ThemeFont::system(16, FontWeight::medium), false};
    });
}
AvatarTheme AvatarTheme::bordered() {
    return preset<AvatarTheme>([] {
        return AvatarTheme{SystemColors::gray().opacity(0.2), SystemColors::secondaryLabel(),
                           SystemColors::gray().opacity(0.3), 2, ThemeFont::system(16, FontWeight::medium), false};
    });
}
AvatarTheme AvatarTheme::tinted() {
    return preset<AvatarTheme>([] {
        return AvatarTheme{SystemColors::blue().opacity(0.15), SystemColors::blue(), ThemeColor::clear(), 0,
                           ThemeFont::system(16, FontWeight::medium), false};
    });
}

// A single dot anywhere decides it, so "person.fill" is a symbol and "AB" is text. Initials
// written with dots, such as "A.B.", are taken for a symbol name too.
bool avatarFallbackIsSymbol(const QString& fallback) { return fallback.contains(QLatin1Char('.')); }

// Exactly one of symbol and text is set, which the paint code relies on to pick its fallback. An
// empty fallback counts as text and draws no letters. The look describes the fallback even when an
// image address exists, since it is needed if the load fails; only the accessible name depends on
// the address.
AvatarLook avatarLook(const AvatarTheme& theme, const AvatarModel& model) {
    AvatarLook look;
    look.side = model.size;
    look.background = {theme.usesGlassEffect, false, GlassShape::circle(), theme.backgroundColor, theme.borderColor,
                       ThemeColor::clear(),   0,     QSizeF()};
    if (avatarFallbackIsSymbol(model.fallback)) {
        look.symbol = model.fallback;
    } else {
        look.text = model.fallback;
    }
    // The fallback scales with the avatar.
    look.font = ThemeFont::system(model.size * 0.4, FontWeight::medium);
    // The font above replaces the one in the theme: at the default size of 40 it comes to 16
    // points, and at 80 to 32.
    look.foreground = theme.foregroundColor;
    look.accessibleName = model.imageURL ? QObject::tr("Avatar") : QObject::tr("Avatar: %1").arg(model.fallback);
    return look;
}

// ---- Aspect ratio image ----

double AspectRatioImageModel::AspectRatio::value() const {
    switch (kind) {
    case Kind::custom:
        // A custom value is returned unchecked. The callers guard against zero, negative and NaN
        // values: aspectFitSize returns an empty size and heightForWidth falls back to a square.
        return customValue;
    case Kind::square:
        return 1.0;
    case Kind::portrait4x5:
        return 0.8;
    case Kind::landscape16x9:
        return 16.0 / 9.0;
    }
    return 1.0;
}

AspectRatioImageTheme AspectRatioImageTheme::fromTheme(const Theme& theme) {
    return {theme.colors()->secondaryBackground(), theme.colors()->tertiaryText(), theme.corners()->medium(), 24,
            theme.usesGlassEffect()};
}

AspectRatioImageTheme AspectRatioImageTheme::standard() {
    return preset<AspectRatioImageTheme>([] {
        return AspectRatioImageTheme{SystemColors::gray().opacity(0.15), SystemColors::gray().opacity(0.5), 12, 24,
                                     false};
    });
}

// Tries the full width first and uses the full height only if the result would be too tall. For a
// ratio of 2 in 100 by 80, the width gives a height of 50, which fits, so the result is 100 by 50.
// In 100 by 40 that height is too much, so the result is 80 by 40.
QSizeF aspectFitSize(double ratio, const QSizeF& offered) {
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected along
    // with zero and negative ratios.
    if (!(ratio > 0) || !std::isfinite(ratio) || offered.isEmpty()) {
        return {};
    }
    const double byWidth = offered.width() / ratio;
    if (byWidth <= offered.height()) {
        return {offered.width(), byWidth};
    }
    return {offered.height() * ratio, offered.height()};
}

// Follows what the model asks for, not what has loaded, so the name stays "Image" while a load is
// running or after it failed.
QString aspectRatioImageAccessibleName(const AspectRatioImageModel& model) {
    return (model.url || model.bundleImageName) ? QStringLiteral("Image") : QStringLiteral("Image placeholder");
}

// ---- Icon view ----

KitIconView::KitIconView(IconContainerViewModel* viewModel, std::optional<IconContainerTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_container(viewModel), m_containerTheme(std::move(theme)) {
    // The container's disabled flag can change after construction, so the view listens for it. The
    // view is the connection's context object, which ends the connection when the view is
    // destroyed.
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    refresh();
}

// Unlike the other two constructors this one makes no connection, because the placeholder's view
// model has no setters; a theme change is the only thing that alters its look.
KitIconView::KitIconView(ImagePlaceholderViewModel* viewModel, std::optional<ImagePlaceholderTheme> theme,
                         QWidget* parent)
    : Themed<QWidget>(parent), m_placeholder(viewModel), m_placeholderTheme(std::move(theme)) {
    setAccessibleName(tr("Image placeholder"));
    refresh();
}

KitIconView::KitIconView(LayeredIconViewModel* viewModel, std::optional<LayeredIconTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_layered(viewModel), m_layeredTheme(std::move(theme)) {
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    refresh();
}

// Each constructor sets one of the three view models, so at most one branch applies. If that view
// model has been destroyed, its QPointer is null and a default look comes back, with no symbol and
// a side of 48.
KitIconLook KitIconView::look() const {
    if (m_container) {
        return iconContainerLook(effectiveTheme(m_containerTheme, theme().theme()), *m_container);
    }
    if (m_placeholder) {
        return imagePlaceholderLook(effectiveTheme(m_placeholderTheme, theme().theme()), m_placeholder->model());
    }
    // KitIconLook has no fields of its own for glow and ring, so they travel in the background's
    // shadow radius and shadow offset; paintEvent must unpack them the same way. The side includes
    // the glow on both sides: a 44 circle with a glow of 4 makes a 52 widget. A hidden icon gets
    // opacity 0 and therefore keeps its place in the layout.
    if (m_layered) {
        const LayeredIconTheme current = effectiveTheme(m_layeredTheme, theme().theme());
        const LayeredIconModel& model = m_layered->model();
        // The glow spreads past the circle by its blur radius.
        return {model.iconName,
                current.iconSize,
                ThemeColor::white(),
                current.containerSize + 2 * current.glowRadius,
                {false, false, GlassShape::circle(), model.color, current.borderColor.opacity(0.3), ThemeColor::clear(),
                 current.glowRadius, QSizeF(current.borderWidth, 0)},
                m_layered->isVisible() ? 1.0 : 0.0,
                model.accessibilityIdentifier.value_or(QStringLiteral("layered_icon"))};
    }
    return {};
}

// Shared by construction, view model changes and theme changes, since each may alter size as well
// as colour. The side is rounded up so that a fractional look is not cut off at the right and
// bottom edges.
void KitIconView::refresh() {
    const KitIconLook current = look();
    setObjectName(current.accessibilityIdentifier);
    const int side = static_cast<int>(std::ceil(current.side));
    setFixedSize(side, side);
    update();
}

void KitIconView::themeDidChange() { refresh(); }

QSize KitIconView::sizeHint() const {
    const int side = static_cast<int>(std::ceil(look().side));
    return {side, side};
}

void KitIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KitIconLook current = look();
    const ColorScheme scheme = theme().colorScheme();
    painter.setOpacity(current.opacity);
    const QRectF frame(0, 0, current.side, current.side);
    if (m_layered) {
        // Glow, disc with its ring, then the symbol; the glow's blur radius
        // travels in the look's shadow radius, the ring's width in its offset.
        const double glow = current.background.shadowRadius;
        // Takes the glow margin off again to recover the circle itself: 52 less 4 on each side is
        // 44.
        const QRectF disc = frame.adjusted(glow, glow, -glow, -glow);
        const QColor colour = current.background.backgroundColor.resolved(scheme);
        // The gradient ends exactly at the widget's edge, with a radius of 22 + 4 = 26 in the
        // standard size. An opaque disc then covers the inner 22, so only the faint outer band
        // stays visible, starting near 6 percent strength and fading to nothing.
        QRadialGradient gradient(disc.center(), disc.width() / 2 + glow);
        QColor inner = colour;
        // Alpha is multiplied, not set, so a translucent model colour gets a proportionally weaker
        // glow.
        inner.setAlphaF(colour.alphaF() * 0.4);
        QColor middle = colour;
        middle.setAlphaF(colour.alphaF() * 0.2);
        QColor outer = colour;
        outer.setAlphaF(0);
        gradient.setColorAt(0, inner);
        gradient.setColorAt(0.5, middle);
        gradient.setColorAt(1, outer);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawEllipse(frame);
        painter.setBrush(colour);
        painter.drawEllipse(disc);
        const double ring = current.background.shadowOffset.width();
        painter.setBrush(Qt::NoBrush);
        // The border colour is optional in the background type, but look() sets it for every
        // layered icon, which makes the dereference valid in this branch.
        painter.setPen(QPen(current.background.borderColor->resolved(scheme), ring));
        // A pen is centred on its path, so the ring is moved inwards by half its width, 0.75 for a
        // 1.5 ring. Its outer edge then meets the disc's edge instead of spilling into the glow.
        painter.drawEllipse(disc.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
        paintKitSymbol(painter, disc, current.symbol, current.symbolSize, current.symbolColor.resolved(scheme),
                       devicePixelRatioF());
        return;
    }
    const GlassBackground glass = current.background.resolved(scheme);
    // Half a unit of inset keeps a border 1 wide wholly inside the widget. The symbol is painted
    // between paintBehind and paintOver, so whatever paintOver draws lies on top of it.
    const QRectF inner = frame.adjusted(0.5, 0.5, -0.5, -0.5);
    glass.paintBehind(painter, inner, scheme);
    paintKitSymbol(painter, frame, current.symbol, current.symbolSize, current.symbolColor.resolved(scheme),
                   devicePixelRatioF());
    glass.paintOver(painter, inner);
}

// ---- Timeout async image ----

TimeoutAsyncImage::TimeoutAsyncImage(std::optional<QUrl> url, double timeout, Content content, Placeholder placeholder,
                                     QWidget* parent, QNetworkAccessManager* network)
    : QWidget(parent), m_url(std::move(url)), m_content(std::move(content)), m_placeholder(std::move(placeholder)),
      m_loader(new RemoteImageLoader(network, this)) {
    // The single layout slot holds whichever child rebuild() made last. No load starts here: the
    // first placeholder is built for the idle phase, and the first show or a new address starts
    // the transfer.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    RemoteImageLimits limits;
    // Zero, negative, NaN and infinite time-outs leave the default limits in place. Valid ones are
    // capped at an hour before the conversion to milliseconds, so 2.5 gives 2500 and a huge value
    // cannot overflow the integer.
    if (timeout > 0 && std::isfinite(timeout)) {
        limits.timeout = std::chrono::milliseconds(static_cast<qint64>(std::min(timeout, 3600.0) * 1000));
        // A caller's long time-out is not cut short by the whole-load deadline.
        limits.deadline = std::max(limits.deadline, limits.timeout);
    }
    m_loader->setLimits(limits);
    connect(m_loader, &RemoteImageLoader::phaseChanged, this, [this] { rebuild(); });
    rebuild();
}

void TimeoutAsyncImage::setUrl(const std::optional<QUrl>& url) {
    if (url == m_url) {
        return;
    }
    m_url = url;
    startLoad();
}

// Waiting for the first show means that an image that is never displayed is not fetched. Later
// shows pass through the same check in startLoad() and do not fetch again.
void TimeoutAsyncImage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    startLoad();
}

void TimeoutAsyncImage::startLoad() {
    if (!m_url) {
        return;
    }
    // An image already shown for this address stays while nothing changed.
    if (m_loader->url() == *m_url && m_loader->phase() != RemoteImageLoader::Phase::idle) {
        return;
    }
    m_loader->load(*m_url);
}

// Replaces the child widget to match the loader's phase. The loaded phase is rebuilt even when it
// repeats, because a second load may have brought a different picture; other repeats would only
// recreate the same placeholder. The first call must get through although the phase is still idle,
// which is what m_builtOnce is for.
void TimeoutAsyncImage::rebuild() {
    const RemoteImageLoader::Phase phase = m_loader->phase();
    if (m_builtOnce && phase == m_shownPhase && phase != RemoteImageLoader::Phase::loaded) {
        return;
    }
    m_builtOnce = true;
    m_shownPhase = phase;
    if (m_shown) {
        // Hidden at once so that the old and new children are not seen together, and deleted later
        // so that code of the old child still on the call stack can finish.
        m_shown->hide();
        m_shown->deleteLater();
    }
    // Without a content callback a loaded image falls back to the placeholder, and without a
    // placeholder callback nothing is shown and m_shown becomes null.
    QWidget* made = phase == RemoteImageLoader::Phase::loaded && m_loader->image() && m_content
                        ? m_content(*m_loader->image(), this)
                        : (m_placeholder ? m_placeholder(this) : nullptr);
    m_shown = made;
    if (made) {
        // Covers callbacks that ignore the parent they are given; from here on the widget owns the
        // child. A child added to a parent that is already visible stays hidden until show() is
        // called.
        made->setParent(this);
        layout()->addWidget(made);
        made->show();
    }
}

// ---- Avatar ----

Avatar::Avatar(AvatarViewModel* viewModel, std::optional<AvatarTheme> theme, QWidget* parent,
               QNetworkAccessManager* network)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)),
      m_loader(new RemoteImageLoader(network, this)) {
    // Size, accessible name and address are read once here, which suffices because the avatar's
    // view model has no setters. The load starts at once, without waiting for the widget to be
    // shown.
    setObjectName(QStringLiteral("avatar"));
    const int side = static_cast<int>(std::ceil(viewModel->model().size));
    setFixedSize(side, side);
    setAccessibleName(look().accessibleName);
    connect(m_loader, &RemoteImageLoader::phaseChanged, this, qOverload<>(&QWidget::update));
    if (viewModel->model().imageURL) {
        m_loader->load(*viewModel->model().imageURL);
    }
}

AvatarLook Avatar::look() const {
    return m_viewModel ? avatarLook(effectiveTheme(m_explicitTheme, theme().theme()), m_viewModel->model())
                       : AvatarLook{};
}

QSize Avatar::sizeHint() const {
    const int side = static_cast<int>(std::ceil(look().side));
    return {side, side};
}

void Avatar::themeDidChange() { update(); }

void Avatar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const AvatarLook current = look();
    const ColorScheme scheme = theme().colorScheme();
    const QRectF frame = QRectF(0, 0, current.side, current.side).adjusted(0.5, 0.5, -0.5, -0.5);
    const GlassBackground glass = current.background.resolved(scheme);
    glass.paintBehind(painter, frame, scheme);
    const QColor ink = current.foreground.resolved(scheme);
    // The background is already painted and the border follows after the switch, so each case
    // draws only the inside. Idle and failed share the fallback, so an avatar without an address
    // looks the same as one whose load failed.
    switch (m_loader->phase()) {
    case RemoteImageLoader::Phase::loaded: {
        // The photo fills the circle, cropped to keep its own proportions.
        painter.save();
        // The clip is confined by save and restore; otherwise it would also trim the border that
        // paintOver draws afterwards.
        painter.setClipPath(GlassShape::circle().path(frame));
        const QImage& image = *m_loader->image();
        // Scales until the shorter side fills the frame, then centres the result. For a 40 avatar
        // the frame is 39 wide, so a 200 by 100 photo becomes 78 by 39 and loses 19.5 on each side
        // to the clip.
        const QSizeF scaled = image.size().scaled(frame.size().toSize(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(frame.center().x() - scaled.width() / 2, frame.center().y() - scaled.height() / 2,
                                 scaled.width(), scaled.height()),
                          image);
        painter.restore();
        break;
    }
    case RemoteImageLoader::Phase::loading: {
        painter.setPen(QPen(ink, std::max(1.5, current.side / 24)));
        const double r = current.side / 6;
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc starts at the top and covers 270 degrees, leaving the upper right quarter open.
        painter.drawArc(QRectF(frame.center().x() - r, frame.center().y() - r, 2 * r, 2 * r), 90 * 16, 270 * 16);
        break;
    }
    case RemoteImageLoader::Phase::idle:
    case RemoteImageLoader::Phase::failed:
        if (current.symbol) {
            paintKitSymbol(painter, frame, *current.symbol, current.side * 0.5, ink, devicePixelRatioF());
        } else if (current.text) {
            painter.setFont(current.font.toQFont());
            // Initials read on the avatar's own fill.
            painter.setPen(readableOnTint(ink, glass.backgroundColor, theme()));
            painter.drawText(frame, Qt::AlignCenter, *current.text);
        }
        break;
    }
    glass.paintOver(painter, frame);
}

// ---- Aspect ratio image ----

AspectRatioImage::AspectRatioImage(AspectRatioImageModel model, std::optional<AspectRatioImageTheme> theme,
                                   QWidget* parent, QNetworkAccessManager* network)
    : Themed<QWidget>(parent), m_model(std::move(model)), m_explicitTheme(std::move(theme)) {
    setObjectName(QStringLiteral("aspectRatioImage"));
    setAccessibleName(aspectRatioImageAccessibleName(m_model));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells layouts that the height depends on the width, so that they consult heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The address takes precedence and the resource image is then not read at all, so a failed
    // download leads to the placeholder symbol. Without an address m_loader stays null, which
    // paintEvent tests for.
    if (m_model.url) {
        m_loader = new RemoteImageLoader(network, this);
        connect(m_loader, &RemoteImageLoader::phaseChanged, this, qOverload<>(&QWidget::update));
        m_loader->load(*m_model.url);
    } else if (m_model.bundleImageName) {
        m_bundleImage = QImage(*m_model.bundleImageName);
    }
}

AspectRatioImageTheme AspectRatioImage::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// The ratio is width over height, so a 4 by 5 portrait 200 wide is 250 high.
int AspectRatioImage::heightForWidth(int width) const {
    const double ratio = m_model.ratio.value();
    return ratio > 0 ? static_cast<int>(std::round(width / ratio)) : width;
}

QSize AspectRatioImage::sizeHint() const { return {200, heightForWidth(200)}; }

void AspectRatioImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const AspectRatioImageTheme current = effective();
    const ColorScheme scheme = theme().colorScheme();
    // The widget may be given a shape other than the one it asked for, so the ratio is applied
    // again here and the result is centred, leaving the rest of the widget unpainted.
    const QSizeF fitted = aspectFitSize(m_model.ratio.value(), size());
    const QRectF frame((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(),
                       fitted.height());
    const double radius = m_model.cornerRadius.value_or(current.defaultCornerRadius);
    QPainterPath clip;
    clip.addRoundedRect(frame, radius, radius);
    // Set before any drawing so that the picture, the waiting state and the placeholder all get
    // the same rounded corners.
    painter.setClipPath(clip);
    const QImage* image = nullptr;
    bool loading = false;
    if (m_loader) {
        loading = m_loader->phase() == RemoteImageLoader::Phase::loading;
        if (m_loader->image()) {
            image = &*m_loader->image();
        }
    } else if (!m_bundleImage.isNull()) {
        image = &m_bundleImage;
    }
    // A picture at hand wins over the loading state. It is enlarged to cover the frame and the
    // clip cuts off the excess; no background is painted beneath it, so transparent parts show
    // what lies behind the widget.
    if (image) {
        const QSizeF scaled = image->size().scaled(frame.size().toSize(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(frame.center().x() - scaled.width() / 2, frame.center().y() - scaled.height() / 2,
                                 scaled.width(), scaled.height()),
                          *image);
        return;
    }
    const QColor fill = current.backgroundColor.resolved(scheme);
    if (loading) {
        painter.fillRect(frame, fill);
        painter.setPen(QPen(current.placeholderColor.resolved(scheme), 2));
        const QRectF spinner(frame.center().x() - 10, frame.center().y() - 10, 20, 20);
        painter.drawArc(spinner, 90 * 16, 270 * 16);
        return;
    }
    // The glass takes the place of the flat fill, and its shape uses the same radius as the clip
    // so that their corners match.
    if (current.usesGlassEffect) {
        GlassBackground glass;
        glass.usesGlassEffect = true;
        glass.shape = GlassShape::rect(radius);
        glass.paintBehind(painter, frame, scheme);
    } else {
        painter.fillRect(frame, fill);
    }
    paintKitSymbol(painter, frame, m_model.placeholder, current.placeholderSize,
                   current.placeholderColor.resolved(scheme), devicePixelRatioF());
}

} // namespace PeloxComponents::Kit

#include "moc_ImageViews.cpp"
