/*
 * Shows one remote picture in a framed widget, with a plain surface and a wheel while it loads and
 * an icon when it fails. The first showing passes the view model's address to the loader, and each
 * phase change of the loader then sets the wheel, records the state in the view model and
 * repaints. What is painted follows the loader's phase; the view model's loading state is only a
 * copy, written while the widget is visible. A new address in the view model starts another load,
 * but not before the first showing. Frame, icon and wheel sizes come from the image theme given at
 * construction, colours and fonts from the current theme.
 */
#include "PeloxComponents/Kit/Themed/Media/ThemedAsyncImage.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Kit/Images/RemoteImage.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedActivityIndicator.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

// Absent, empty or invalid text gives a model without an address, which later shows as a failed
// load and not as an error here. No scheme or host is asked for, so a relative text such as
// "invalid-url" still counts as an address.
ThemedAsyncImageModel ThemedAsyncImageModel::fromUrlString(const std::optional<QString>& text,
                                                           std::optional<QString> accessibilityLabel) {
    std::optional<QUrl> url;
    if (text) {
        // Strict mode rejects malformed text that the default tolerant mode would try to repair.
        const QUrl parsed(*text, QUrl::StrictMode);
        if (parsed.isValid() && !parsed.isEmpty()) {
            url = parsed;
        }
    }
    return {url, ContentMode::fit, std::move(accessibilityLabel)};
}
ThemedAsyncImageModel ThemedAsyncImageModel::fit(std::optional<QUrl> url, std::optional<QString> accessibilityLabel) {
    return {std::move(url), ContentMode::fit, std::move(accessibilityLabel)};
}
ThemedAsyncImageModel ThemedAsyncImageModel::fill(std::optional<QUrl> url, std::optional<QString> accessibilityLabel) {
    return {std::move(url), ContentMode::fill, std::move(accessibilityLabel)};
}

// An absent width means that the frame is free along this axis, which only a custom size can ask
// for. The constructor and the size hints treat each axis on its own by this rule.
std::optional<double> ThemedAsyncImageTheme::ImageSize::frameWidth() const {
    switch (kind) {
    case Kind::custom:
        return width;
    case Kind::thumbnail:
        return 60;
    case Kind::small:
        return 80;
    case Kind::medium:
        return 120;
    case Kind::card:
        return 200;
    case Kind::large:
        return 300;
    case Kind::hero:
        return 400;
    }
    // Reached only by a value outside the enumeration, since each kind returns above.
    return 120;
}

// Must be kept in step with frameWidth(). Card and hero are the kinds with sides that differ, 200
// by 150 and 400 by 250.
std::optional<double> ThemedAsyncImageTheme::ImageSize::frameHeight() const {
    switch (kind) {
    case Kind::custom:
        return height;
    case Kind::thumbnail:
        return 60;
    case Kind::small:
        return 80;
    case Kind::medium:
        return 120;
    case Kind::card:
        return 150;
    case Kind::large:
        return 300;
    case Kind::hero:
        return 250;
    }
    return 120;
}

// The side of the square that the wheel is painted in. It depends on the kind alone, so a custom
// size gets 20 even when its frame is smaller.
double ThemedAsyncImageTheme::ImageSize::progressSide() const {
    // The mini, small and regular control sizes of a progress wheel.
    switch (kind) {
    case Kind::thumbnail:
    case Kind::small:
        return 12;
    case Kind::medium:
    case Kind::card:
        return 16;
    case Kind::custom:
    case Kind::large:
    case Kind::hero:
        break;
    }
    return 20;
}

// The side of the failure icon. A custom size gets 24, whatever width and height it holds.
double ThemedAsyncImageTheme::ImageSize::iconSize() const {
    switch (kind) {
    case Kind::thumbnail:
        return 16;
    case Kind::small:
        return 20;
    case Kind::large:
        return 32;
    case Kind::hero:
        return 48;
    case Kind::custom:
    case Kind::medium:
    case Kind::card:
        break;
    }
    return 24;
}

namespace {

ThemedAsyncImageTheme asyncImagePreset(ThemedAsyncImageTheme::ImageSize::Kind size, double radius, bool indicator,
                                       bool failureText, const char* placeholder) {
    ThemedAsyncImageTheme theme;
    theme.size = ThemedAsyncImageTheme::ImageSize::of(size);
    theme.cornerRadius = radius;
    theme.showLoadingIndicator = indicator;
    theme.showFailureText = failureText;
    theme.placeholderIcon = QString::fromLatin1(placeholder);
    theme.failureIcon = QStringLiteral("exclamationmark.triangle");
    return theme;
}

} // namespace

// Each preset is a static inside its function: it is built at the first call and then lives to the
// end of the program, so callers may keep the reference. The function's name and the size kind are
// separate arguments, because several presets share one size.
#define PELOX_ASYNC_IMAGE_PRESET(name, size, radius, indicator, failureText, placeholder)                               \
    const ThemedAsyncImageTheme& ThemedAsyncImageTheme::name() {                                                       \
        static const ThemedAsyncImageTheme value =                                                                      \
            asyncImagePreset(ImageSize::Kind::size, radius, indicator, failureText, placeholder);                       \
        return value;                                                                                                   \
    }
// The avatar radii are half of their frame's side, 30 of 60, 40 of 80 and 60 of 120, which makes
// the surface a circle. Changing one of those sizes needs the radius changed with it. The avatar,
// grid and list presets show no failure text.
PELOX_ASYNC_IMAGE_PRESET(default_, medium, 8, true, true, "photo")
PELOX_ASYNC_IMAGE_PRESET(thumbnail, thumbnail, 4, true, true, "photo")
PELOX_ASYNC_IMAGE_PRESET(small, small, 6, true, true, "photo")
PELOX_ASYNC_IMAGE_PRESET(medium, medium, 8, true, true, "photo")
PELOX_ASYNC_IMAGE_PRESET(card, card, 12, true, true, "photo")
PELOX_ASYNC_IMAGE_PRESET(large, large, 12, true, true, "photo")
PELOX_ASYNC_IMAGE_PRESET(hero, hero, 16, true, true, "photo")
PELOX_ASYNC_IMAGE_PRESET(avatarSmall, thumbnail, 30, true, false, "person.circle.fill")
PELOX_ASYNC_IMAGE_PRESET(avatarMedium, small, 40, true, false, "person.circle.fill")
PELOX_ASYNC_IMAGE_PRESET(avatarLarge, medium, 60, true, false, "person.circle.fill")
PELOX_ASYNC_IMAGE_PRESET(gridItem, small, 8, true, false, "photo")
PELOX_ASYNC_IMAGE_PRESET(listThumbnail, thumbnail, 6, false, false, "photo")
#undef PELOX_ASYNC_IMAGE_PRESET

ThemedAsyncImageViewModel::LoadingState asyncImageStateForPhase(int loaderPhase) {
    // The number must be a value of the loader's Phase. Idle counts as loading, so a widget whose
    // load has not started yet shows the loading look.
    switch (static_cast<RemoteImageLoader::Phase>(loaderPhase)) {
    case RemoteImageLoader::Phase::loaded:
        return ThemedAsyncImageViewModel::LoadingState::success;
    case RemoteImageLoader::Phase::failed:
        return ThemedAsyncImageViewModel::LoadingState::failure;
    case RemoteImageLoader::Phase::idle:
    case RemoteImageLoader::Phase::loading:
        break;
    }
    return ThemedAsyncImageViewModel::LoadingState::loading;
}

// The view model must not be null, as it is read here at once, and this constructor does not take
// ownership of it.
ThemedAsyncImage::ThemedAsyncImage(ThemedAsyncImageViewModel* viewModel, ThemedAsyncImageTheme imageTheme,
                                   QNetworkAccessManager* network, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_imageTheme(std::move(imageTheme)),
      m_loader(new RemoteImageLoader(network, this)), m_wheel(new KitLoop(this, LoopSpec{0, 1, 1000})) {
    setObjectName(QStringLiteral("themed.asyncImage"));
    // A given side fixes its axis, and an absent one lets the layout stretch it. A custom size
    // with only a height thus keeps that height and grows in width.
    setSizePolicy(m_imageTheme.size.frameWidth() ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                  m_imageTheme.size.frameHeight() ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    connect(m_loader, &RemoteImageLoader::phaseChanged, this, [this] {
        // The wheel is wanted only while it can be seen turning, so its loop does not go on behind
        // a loaded or failed picture.
        m_wheel->setWanted(shownState() == ThemedAsyncImageViewModel::LoadingState::loading &&
                           m_imageTheme.showLoadingIndicator);
        recordShown();
        update();
    });
    connect(viewModel, &ThemedViewModel::changed, this, [this] {
        // Only a different address loads again; a new label or content mode just repaints. Before
        // the first showing nothing is loaded, since showEvent() will read the address current by
        // then.
        if (m_started && m_viewModel && m_viewModel->model().url != m_loadedUrl) {
            reload();
        }
        if (m_viewModel) {
            setAccessibleName(m_viewModel->model().accessibilityLabel.value_or(tr("Image")));
        }
        update();
    });
    setAccessibleName(viewModel->model().accessibilityLabel.value_or(tr("Image")));
    // No phase change has been reported yet, so the wheel for the first loading look must be asked
    // for here.
    m_wheel->setWanted(m_imageTheme.showLoadingIndicator);
}

ThemedAsyncImage::ThemedAsyncImage(std::optional<QUrl> url, ThemedAsyncImageTheme imageTheme,
                                   QNetworkAccessManager* network, QWidget* parent)
    : ThemedAsyncImage(new ThemedAsyncImageViewModel(ThemedAsyncImageModel::fit(std::move(url))), std::move(imageTheme),
                       network, parent) {
    // The view model made for this constructor belongs to nobody else, so the widget becomes its
    // parent and deletes it. This has to wait until the delegated constructor has run, because the
    // widget cannot be a parent before that.
    m_viewModel->setParent(this);
}

ThemedAsyncImageViewModel::LoadingState ThemedAsyncImage::shownState() const {
    return asyncImageStateForPhase(static_cast<int>(m_loader->phase()));
}

void ThemedAsyncImage::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    // The first showing starts the load, as the placeholder appears.
    if (!m_started) {
        // Set once and never cleared here, so hiding the widget and showing it again does not
        // repeat the load.
        m_started = true;
        reload();
    }
    // Phase changes that came while the widget was hidden were not recorded, so a later showing
    // has to catch up.
    recordShown();
}

void ThemedAsyncImage::reload() {
    if (!m_viewModel) {
        return;
    }
    // Stored before the load starts, so that a view model change reported during load() is
    // compared with the new address and does not start a second load.
    m_loadedUrl = m_viewModel->model().url;
    // An absent address is refused by the loader and shows the failure.
    m_loader->load(m_loadedUrl.value_or(QUrl()));
    // Records the state even if load() reported no phase change.
    recordShown();
}

void ThemedAsyncImage::recordShown() {
    // While the widget is hidden the view model keeps its last recorded state. Inside showEvent()
    // the widget already counts as visible, so the calls from there do record.
    if (m_viewModel && isVisible()) {
        m_viewModel->setLoadingState(shownState());
    }
}

QSize ThemedAsyncImage::sizeHint() const {
    // A free axis suggests 120, the medium side. Negative custom values are raised to 0 below, so
    // a width of -5 gives a hint of 0.
    const double w = m_imageTheme.size.frameWidth().value_or(120);
    const double h = m_imageTheme.size.frameHeight().value_or(120);
    return QSizeF(std::max(0.0, w), std::max(0.0, h)).toSize();
}

QSize ThemedAsyncImage::minimumSizeHint() const {
    const QSize hint = sizeHint();
    // A fixed axis may not shrink below its side, while a free one may shrink to nothing.
    return {m_imageTheme.size.frameWidth() ? hint.width() : 0, m_imageTheme.size.frameHeight() ? hint.height() : 0};
}

void ThemedAsyncImage::paintEvent(QPaintEvent*) {
    if (!m_viewModel) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = rect();
    const auto state = shownState();
    // Both conditions are needed because the image is dereferenced next. A success without an
    // image goes on to the icon at the end.
    if (state == ThemedAsyncImageViewModel::LoadingState::success && m_loader->image()) {
        const QImage& image = *m_loader->image();
        // For a 200 by 200 picture in a 200 by 150 frame, fit draws 150 by 150 with its left edge
        // at 25. Fill draws the full 200 by 200 with its top at 75 - 100 = -25, so 25 pixels are
        // lost above and below.
        QSizeF drawn = QSizeF(image.size()).scaled(
            frame.size(), m_viewModel->model().contentMode == ThemedAsyncImageModel::ContentMode::fill
                              ? Qt::KeepAspectRatioByExpanding
                              : Qt::KeepAspectRatio);
        // A filled image may reach past the frame; the widget's own edges
        // are as far as it can draw.
        const QRectF target(frame.center().x() - drawn.width() / 2, frame.center().y() - drawn.height() / 2,
                            drawn.width(), drawn.height());
        painter.drawImage(target, image);
        return;
    }
    const double radius = m_imageTheme.cornerRadius;
    QPainterPath surface;
    surface.addRoundedRect(frame, radius, radius);
    // The surface lies under both the loading and the failure look. A loaded picture has returned
    // before this, so bars left by a fitted picture do not get this colour.
    painter.fillPath(surface, theme().color(ColorRole::tertiaryBackground));
    if (state == ThemedAsyncImageViewModel::LoadingState::loading) {
        if (m_imageTheme.showLoadingIndicator) {
            const double side = m_imageTheme.size.progressSide();
            // Centred by its middle: in a 120 by 120 frame a side of 16 puts the wheel's corner at
            // (52, 52).
            paintActivityWheel(painter, QRectF(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side),
                               theme().color(ColorRole::brandPrimary), m_wheel->value());
        }
        // Without an indicator the bare surface is the whole loading look.
        return;
    }
    // At least one pixel, so that the icon is never asked for with an empty size.
    const int iconSide = std::max(1, static_cast<int>(std::lround(m_imageTheme.size.iconSize())));
    const QPixmap icon =
        Symbols::pixmap(m_imageTheme.failureIcon, iconSide, theme().color(ColorRole::secondaryText), devicePixelRatioF());
    const QFont textFont = theme().font(FontRole::caption2);
    const QFontMetricsF metrics(textFont);
    const QString text = tr("Failed to load");
    const double gap = spacingStepValue(SpacingStep::small, theme());
    // Icon, gap and text are centred as one block. In a frame 120 high, with an icon of 24, a gap
    // of 8 and a text line of 12, the block is 44 high, the icon starts at 60 - 22 = 38 and the
    // text at 38 + 24 + 8 = 70. Without the text the icon alone is centred and starts at 48.
    const double block = iconSide + (m_imageTheme.showFailureText ? gap + metrics.height() : 0);
    const double top = frame.center().y() - block / 2;
    // Divided by 2.0 because the side is an integer, and an odd one would lose its half pixel.
    painter.drawPixmap(QPointF(frame.center().x() - iconSide / 2.0, top), icon);
    if (m_imageTheme.showFailureText) {
        painter.setFont(textFont);
        painter.setPen(theme().color(ColorRole::tertiaryText));
        // The text may use the full width and is shortened with an ellipsis when that is not
        // enough, as can happen in a frame 60 wide.
        painter.drawText(QRectF(0, top + iconSide + gap, width(), metrics.height()), Qt::AlignCenter,
                         metrics.elidedText(text, Qt::ElideRight, width()));
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedAsyncImage.cpp"
