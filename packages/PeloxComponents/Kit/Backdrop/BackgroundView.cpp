/*
 * Backdrop drawing runs in two steps. backgroundLayer() reduces a model to a plain layer
 * description, doing the JSON and picture decoding and settling every fallback;
 * paintBackgroundLayer() then draws that description with a theme and a colour scheme.
 * BackgroundView runs both steps inside each paint and keeps nothing decoded in between, so a
 * change of the view model only has to schedule a repaint. The same drawing can run on any
 * QPainter, because the painting functions know nothing of the widget.
 */
#include "PeloxComponents/Kit/Backdrop/BackgroundView.h"

#include "PeloxComponents/Background/ApplicationImages.h"
#include "PeloxComponents/ComponentRegistry/HexColor.h"
#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QConicalGradient>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace PeloxComponents::Kit {

using Mode = BackgroundModel::BackgroundMode;

// Fills only the field that belongs to its mode; the other two optionals stay empty, which matters
// because equality compares all of them. The gradient is stored in its encoded form, so it takes
// the same decoding path as stored data.
BackgroundModel BackgroundModel::customGradient(const QStringList& colors, const QString& type) {
    BackgroundModel model;
    model.mode = Mode::customGradient;
    model.customGradientData = CustomGradientConfig{colors, type}.encoded();
    return model;
}

BackgroundModel BackgroundModel::wallpaper(QString name) {
    BackgroundModel model;
    model.mode = Mode::wallpaper;
    model.selectedWallpaper = std::move(name);
    return model;
}

BackgroundModel BackgroundModel::image(QByteArray data) {
    BackgroundModel model;
    model.mode = Mode::image;
    model.backgroundImageData = std::move(data);
    return model;
}

// Covers the same four fields as operator==, so equal models hash alike. Hashing has_value() next
// to the value keeps an absent field apart from a present but empty one, which operator== also
// treats as different.
size_t qHash(const BackgroundModel& model, size_t seed) {
    return qHashMulti(seed, rawValue(model.mode), model.customGradientData.has_value(),
                      model.customGradientData.value_or(QByteArray()), model.selectedWallpaper.has_value(),
                      model.selectedWallpaper.value_or(QString()), model.backgroundImageData.has_value(),
                      model.backgroundImageData.value_or(QByteArray()));
}

QString rawValue(Mode mode) {
    switch (mode) {
    case Mode::gradient:
        return QStringLiteral("gradient");
    case Mode::customGradient:
        return QStringLiteral("customGradient");
    case Mode::wallpaper:
        return QStringLiteral("wallpaper");
    case Mode::image:
        return QStringLiteral("image");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new mode lacks its text.
    return {};
}

// Compares against rawValue() instead of keeping a second table, so the two directions cannot
// disagree. The match is case-sensitive: "customgradient" gives nullopt. A new mode must also be
// added to this list, or its text will not be read back.
std::optional<Mode> backgroundModeFromRawValue(const QString& text) {
    for (const Mode mode : {Mode::gradient, Mode::customGradient, Mode::wallpaper, Mode::image}) {
        if (rawValue(mode) == text) {
            return mode;
        }
    }
    return std::nullopt;
}

// QJsonObject keeps its keys sorted and the compact form adds no spacing, so equal configurations
// give equal bytes. Models compare those bytes, and two models built from the same colours and
// type are therefore equal.
QByteArray CustomGradientConfig::encoded() const {
    QJsonObject object;
    object.insert(QStringLiteral("colors"), QJsonArray::fromStringList(colors));
    object.insert(QStringLiteral("type"), type);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<CustomGradientConfig> CustomGradientConfig::decoded(const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Valid JSON whose top level is an array is refused here too.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue colors = object.value(QStringLiteral("colors"));
    const QJsonValue type = object.value(QStringLiteral("type"));
    // A missing key reads as an undefined value, which is neither an array nor a string, so this
    // one test covers both absent keys and wrong types.
    if (!colors.isArray() || !type.isString()) {
        return std::nullopt;
    }
    CustomGradientConfig config;
    config.type = type.toString();
    for (const QJsonValue& entry : colors.toArray()) {
        // One entry that is not a string rejects the whole document. A string that is no valid
        // colour passes here and is dropped later by gradientColors().
        if (!entry.isString()) {
            return std::nullopt;
        }
        config.colors.append(entry.toString());
    }
    return config;
}

GradientKind gradientKind(const QString& type) {
    if (type == QLatin1String("Radial")) {
        return GradientKind::radial;
    }
    if (type == QLatin1String("Angular")) {
        return GradientKind::angular;
    }
    return GradientKind::linear;
}

// The result may be shorter than the input, or empty, so callers must check it. Stops are spread
// over the colours that remain: of three texts with a bad middle one, the two survivors land at 0
// and 1.
QList<QColor> gradientColors(const QStringList& colors) {
    QList<QColor> parsed;
    for (const QString& text : colors) {
        if (const auto color = colorFromHex(text)) {
            parsed.append(*color);
        }
    }
    return parsed;
}

namespace {

// The values are matched to the fields of BackgroundTheme by position, so reordering that struct
// means reordering this list and the one in fromTheme(). Cyan serves as both the secondary and the
// accent colour.
BackgroundTheme backgroundPreset(bool glass, double blur, double opacity, double duration) {
    return {SystemColors::blue(),
            SystemColors::cyan(),
            SystemColors::cyan(),
            ThemeColor::white(),
            glass,
            blur,
            opacity,
            true,
            Qt::TopEdge | Qt::BottomEdge,
            ThemeAnimation::easeInOut(duration)};
}

// Puts colour i of n at i / (n - 1): four colours land at 0, 1/3, 2/3 and 1. A single colour would
// divide zero by zero, so it is set at both ends instead. An empty list sets no stop at all;
// backgroundLayer() picks the custom gradient only when there is at least one colour.
void fillEvenStops(QGradient& gradient, const QList<QColor>& colors) {
    if (colors.size() == 1) {
        gradient.setColorAt(0, colors.front());
        gradient.setColorAt(1, colors.front());
        return;
    }
    for (qsizetype index = 0; index < colors.size(); ++index) {
        gradient.setColorAt(static_cast<double>(index) / static_cast<double>(colors.size() - 1), colors[index]);
    }
}

QColor backdropAt(const ThemeColor& color, double opacity, ColorScheme scheme) {
    return color.opacity(opacity).resolved(scheme);
}

// A soft circle: a radial gradient of `stops` from `inner` to `outer`, centred
// on `centre`; the blur widens the soft edge.
void paintOrb(QPainter& painter, QPointF centre, double inner, double outer, double blur, const QList<QColor>& stops) {
    // The blur is not a filter; it only enlarges the disc. With inner 20, outer 200 and blur 10
    // the radius is 210, the gradient starts at 20 / 210, about 0.095, and three stops fall at
    // about 0.095, 0.548 and 1. At least two stops are needed, since the spacing divides by their
    // count less one.
    const double radius = outer + blur;
    QRadialGradient gradient(centre, radius);
    const double start = std::clamp(inner / radius, 0.0, 1.0);
    for (qsizetype index = 0; index < stops.size(); ++index) {
        const double at = start + (1.0 - start) * static_cast<double>(index) / static_cast<double>(stops.size() - 1);
        gradient.setColorAt(at, stops[index]);
    }
    // Repeats the first colour at the centre, so the disc is flat out to the start position and
    // only then begins to fade.
    gradient.setColorAt(0, stops.front());
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

// Paints back to front: diagonal base, vertical sheen, two orbs, the ring, then the last orb. Even
// the base is drawn at partial opacity, so whatever the painter already holds shows through.
void paintDefaultGradient(QPainter& painter, const QRectF& area, const BackgroundTheme& theme, ColorScheme scheme) {
    QLinearGradient base(area.topLeft(), area.bottomRight());
    fillEvenStops(base, {backdropAt(theme.brandPrimary, 0.7, scheme), backdropAt(theme.brandPrimary, 0.8, scheme),
                         backdropAt(theme.brandSecondary, 0.4, scheme), backdropAt(theme.brandPrimary, 0.3, scheme)});
    painter.fillRect(area, base);
    QLinearGradient sheen(area.topLeft(), area.bottomLeft());
    sheen.setColorAt(0, backdropAt(theme.highlight, 0.1, scheme));
    sheen.setColorAt(1, Qt::transparent);
    painter.fillRect(area, sheen);

    const double w = area.width();
    const double h = area.height();
    const QPointF origin = area.topLeft();
    // Centres are fractions of the area while radii are fixed. In an area of 400 by 800 this orb
    // sits at (80, 240) with radius 210; a smaller area is covered by it to a larger part.
    paintOrb(painter, origin + QPointF(0.2 * w, 0.3 * h), 20, 200, 10,
             {backdropAt(theme.brandPrimary, 0.4, scheme), backdropAt(theme.brandSecondary, 0.2, scheme), Qt::transparent});
    paintOrb(painter, origin + QPointF(0.8 * w, 0.7 * h), 20, 180, 20,
             {backdropAt(theme.brandPrimary, 0.6, scheme), backdropAt(theme.brandPrimary, 0.3, scheme), Qt::transparent});
    // Orb 2's ring sits at the centre of the area.
    QLinearGradient ringInk(area.center() - QPointF(0, 150), area.center() + QPointF(0, 150));
    // The ink runs from 150 above the centre to 150 below it, the ring's own radius, so the ring
    // fades exactly from its top to its bottom.
    ringInk.setColorAt(0, backdropAt(theme.brandPrimary, 0.4, scheme));
    ringInk.setColorAt(1, Qt::transparent);
    // paintOrb() leaves its gradient brush and no pen on the painter. Without this reset the ring
    // would be filled with the previous orb's gradient.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(ringInk), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawEllipse(area.center(), 150, 150);
    paintOrb(painter, origin + QPointF(0.9 * w, 0.2 * h), 10, 120, 15,
             {backdropAt(theme.brandAccent, 0.7, scheme), backdropAt(theme.brandPrimary, 0.4, scheme), Qt::transparent});
}

void paintDimming(QPainter& painter, const QRectF& area, const BackgroundTheme& theme) {
    const auto stops = dimmingStops(theme);
    // The middle stop is the strongest of the three, so when it is not positive there is nothing
    // to darken. This is the usual case for a theme made by fromTheme(), whose overlay opacity is
    // 0.
    if (stops[1] <= 0) {
        return;
    }
    QLinearGradient dim(area.topLeft(), area.bottomLeft());
    dim.setColorAt(0, QColor::fromRgbF(0, 0, 0, static_cast<float>(stops[0])));
    dim.setColorAt(0.5, QColor::fromRgbF(0, 0, 0, static_cast<float>(stops[1])));
    dim.setColorAt(1, QColor::fromRgbF(0, 0, 0, static_cast<float>(stops[2])));
    painter.fillRect(area, dim);
}

void paintFallback(QPainter& painter, const QRectF& area, const BackgroundTheme& theme, ColorScheme scheme) {
    QLinearGradient base(area.topLeft(), area.bottomRight());
    fillEvenStops(base, {theme.brandPrimary.resolved(scheme),
                         theme.brandPrimary.mixed(theme.brandSecondary, 0.35).resolved(scheme),
                         theme.brandSecondary.mixed(theme.brandAccent, 0.35).resolved(scheme),
                         theme.brandAccent.resolved(scheme)});
    painter.fillRect(area, base);
    const double w = area.width();
    const double h = area.height();
    if (w > 0 && h > 0) {
        struct Bubble {
            double opacity, side, x, y, blur;
        };
        // Each bubble has a nominal diameter `side`, a centre given as fractions of the area, and
        // a blur that reaches the same distance inside and outside its edge.
        const Bubble bubbles[] = {{0.1, 250, 0.2, 0.25, 15}, {0.08, 180, 0.5, 0.5, 10}, {0.12, 200, 0.8, 0.7, 12},
                                  {0.07, 150, 0.85, 0.15, 8}, {0.09, 170, 0.15, 0.8, 14}};
        for (const Bubble& bubble : bubbles) {
            const QColor ink = backdropAt(theme.highlight, bubble.opacity, scheme);
            QColor edge = ink;
            edge.setAlpha(0);
            // For side 250 and blur 15 the inner radius is 110 and the full radius 140, so the
            // middle stop falls at 125, the nominal edge. With the ink given twice the bubble is
            // solid up to there and fades out over the last 15.
            paintOrb(painter, area.topLeft() + QPointF(bubble.x * w, bubble.y * h), bubble.side / 2 - bubble.blur,
                     bubble.side / 2, bubble.blur, {ink, ink, edge});
        }
    }
    // Dimming comes last so that it darkens the bubbles as well as the base.
    paintDimming(painter, area, theme);
}

void paintPicture(QPainter& painter, const QRectF& area, const QImage& picture) {
    if (picture.isNull() || area.isEmpty()) {
        return;
    }
    // Aspect fill, centred.
    const QSizeF scaled = QSizeF(picture.size()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    // A picture of 400 by 200 in an area of 100 by 100 becomes 200 by 100 and starts 50 left of
    // the area. No clip is set here; the overhang is cut only by the bounds of what is being
    // painted on.
    const QRectF target(area.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
    painter.drawImage(target, picture);
}

} // namespace

// Blur and overlay opacity are 0, so a view without an explicit theme draws its pictures undimmed.
// Only an explicit theme brings dimming in.
BackgroundTheme BackgroundTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    return {colors->brandPrimary(),
            colors->brandSecondary(),
            colors->brandAccent(),
            ThemeColor::white(),
            theme.usesGlassEffect(),
            0,
            0,
            true,
            Qt::TopEdge | Qt::BottomEdge,
            theme.animations()->medium()};
}

// Each preset passes its own lambda, and each lambda has its own type, so preset() gets a separate
// static value per function. Passing one shared function pointer type instead would make all of
// them return whichever was built first.
BackgroundTheme BackgroundTheme::default_() {
    return preset<BackgroundTheme>([] { return backgroundPreset(false, 0, 0, 0.3); });
}

BackgroundTheme BackgroundTheme::glass() {
    return preset<BackgroundTheme>([] { return backgroundPreset(true, 4, 0.1, 0.3); });
}

// Overlay opacity 0.3 gives dimming stops of 0.03, 0.09 and 0.03. They show only over wallpaper,
// image and fallback layers, as the two gradient layers are never dimmed.
BackgroundTheme BackgroundTheme::dimmed() {
    return preset<BackgroundTheme>([] { return backgroundPreset(false, 0, 0.3, 0.2); });
}

BackgroundTheme BackgroundTheme::subtle() {
    return preset<BackgroundTheme>([] { return backgroundPreset(false, 0, 0.08, 0.3); });
}

// Only the field belonging to the mode is read: image data in a model whose mode is gradient has
// no effect. The layer starts out as the default gradient, and each case changes its kind only
// once its input has proved usable.
BackgroundLayer backgroundLayer(const BackgroundModel& model) {
    BackgroundLayer layer;
    switch (model.mode) {
    case Mode::gradient:
        break;
    case Mode::customGradient:
        if (model.customGradientData) {
            if (const auto config = CustomGradientConfig::decoded(*model.customGradientData)) {
                layer.colors = gradientColors(config->colors);
                // The kind changes only when a colour has parsed. Absent data, broken JSON and a
                // list without one usable colour all leave the default gradient in place.
                if (!layer.colors.isEmpty()) {
                    layer.kind = BackgroundLayer::Kind::customGradient;
                    layer.gradient = gradientKind(config->type);
                }
            }
        }
        break;
    case Mode::wallpaper:
        if (model.selectedWallpaper) {
            layer.kind = BackgroundLayer::Kind::wallpaper;
            layer.wallpaper = *model.selectedWallpaper;
        } else {
            layer.kind = BackgroundLayer::Kind::fallback;
        }
        break;
    case Mode::image:
        // Set first and replaced on success, so absent bytes and bytes that do not decode end in
        // the same fallback.
        layer.kind = BackgroundLayer::Kind::fallback;
        if (model.backgroundImageData) {
            QImage picture;
            if (picture.loadFromData(*model.backgroundImageData)) {
                layer.kind = BackgroundLayer::Kind::image;
                layer.picture = std::move(picture);
            }
        }
        break;
    }
    return layer;
}

// Scales the overlay opacity by 0.1, 0.3 and 0.1, so the middle is darkest and even an opacity of
// 1 gives no more than 30 percent black.
std::array<double, 3> dimmingStops(const BackgroundTheme& theme) {
    return {theme.overlayOpacity * 0.1, theme.overlayOpacity * 0.3, theme.overlayOpacity * 0.1};
}

BackgroundViewModel::BackgroundViewModel(BackgroundModel model, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)) {}

// Looks at the stored data and not at the mode, so it can be true while another mode is selected.
// It decodes the JSON on each call.
bool BackgroundViewModel::hasValidCustomGradient() const {
    if (!m_model.customGradientData) {
        return false;
    }
    const auto config = CustomGradientConfig::decoded(*m_model.customGradientData);
    return config && !config->colors.isEmpty();
}

void paintBackgroundLayer(QPainter& painter, const QRectF& area, const BackgroundLayer& layer,
                          const BackgroundTheme& theme, ColorScheme scheme) {
    // The helpers change pen, brush and render hints freely and do not put them back; this save
    // and the restore at the end protect the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (layer.kind) {
    case BackgroundLayer::Kind::defaultGradient:
        paintDefaultGradient(painter, area, theme, scheme);
        break;
    case BackgroundLayer::Kind::customGradient: {
        if (layer.gradient == GradientKind::radial) {
            // Start radius 10, end radius 300, fixed.
            QRadialGradient gradient(area.center(), 300, area.center(), 10);
            // The first colour lies at radius 10 and the last at 300; anything farther out keeps
            // the last colour.
            fillEvenStops(gradient, layer.colors);
            painter.fillRect(area, gradient);
        } else if (layer.gradient == GradientKind::angular) {
            QConicalGradient gradient(area.center(), 0);
            // Qt's angles run counter-clockwise; the stops run clockwise from 0.
            QList<QColor> reversed(layer.colors.rbegin(), layer.colors.rend());
            // With colours A, B and C, C gets position 0, B 0.5 and A 1. Read clockwise from three
            // o'clock that is A, B, C, with a hard seam where C meets A again.
            fillEvenStops(gradient, reversed);
            painter.fillRect(area, gradient);
        } else {
            QLinearGradient gradient(area.topLeft(), area.bottomRight());
            fillEvenStops(gradient, layer.colors);
            painter.fillRect(area, gradient);
        }
        break;
    }
    case BackgroundLayer::Kind::wallpaper:
        paintPicture(painter, area, ApplicationImages::image(layer.wallpaper));
        // Must follow the picture, which would otherwise cover the dimming.
        paintDimming(painter, area, theme);
        break;
    case BackgroundLayer::Kind::image:
        paintPicture(painter, area, layer.picture);
        paintDimming(painter, area, theme);
        break;
    case BackgroundLayer::Kind::fallback:
        paintFallback(painter, area, theme, scheme);
        break;
    }
    painter.restore();
}

BackgroundView::BackgroundView(BackgroundViewModel* viewModel, std::optional<BackgroundTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    // Lets clicks through to whatever lies behind the backdrop; together with the focus policy it
    // keeps the view out of all interaction.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    connect(viewModel, &KitViewModel::changed, this, qOverload<>(&QWidget::update));
}

BackgroundTheme BackgroundView::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

void BackgroundView::paintEvent(QPaintEvent*) {
    // The view does not own its view model. Once that is destroyed the QPointer reads null and the
    // widget paints nothing.
    if (!m_viewModel) {
        return;
    }
    QPainter painter(this);
    paintBackgroundLayer(painter, QRectF(rect()), backgroundLayer(m_viewModel->model()), effective(),
                         theme().colorScheme());
}

} // namespace PeloxComponents::Kit

#include "moc_BackgroundView.cpp"
