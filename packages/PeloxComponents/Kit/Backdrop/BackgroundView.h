// A decorative, non-interactive backdrop that fills its area with one of four
// layers chosen by its model's mode: the brand gradient with soft orbs, a
// user's custom gradient (a small JSON document of hex colours and a type),
// a named wallpaper image of the application, or a picture from encoded
// bytes. A missing or undecodable picture draws the fallback brand gradient
// with bubbles; an unusable custom gradient draws the brand gradient. Bad
// input is never an error: backgroundLayer() decides which layer draws.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

namespace PeloxComponents::Kit {

struct BackgroundModel {
    enum class BackgroundMode { gradient, customGradient, wallpaper, image };

    BackgroundMode mode = BackgroundMode::gradient;
    std::optional<QByteArray> customGradientData;
    std::optional<QString> selectedWallpaper;
    std::optional<QByteArray> backgroundImageData;

    static BackgroundModel customGradient(const QStringList& colors, const QString& type);
    static BackgroundModel wallpaper(QString name);
    static BackgroundModel image(QByteArray data);
    bool operator==(const BackgroundModel&) const = default;
};

size_t qHash(const BackgroundModel& model, size_t seed = 0);
QString rawValue(BackgroundModel::BackgroundMode mode);
std::optional<BackgroundModel::BackgroundMode> backgroundModeFromRawValue(const QString& text);

// The stored form of a custom gradient: {"colors": [hex strings], "type": "Linear" | "Radial" | "Angular"}.
struct CustomGradientConfig {
    QStringList colors;
    QString type;

    QByteArray encoded() const;
    // Both keys are required with their JSON types; other keys are ignored.
    static std::optional<CustomGradientConfig> decoded(const QByteArray& data);
    bool operator==(const CustomGradientConfig&) const = default;
};

enum class GradientKind { linear, radial, angular };
// "Linear", "Radial" or "Angular", exactly; any other text is linear.
GradientKind gradientKind(const QString& type);
// The colours that parse (kit hex rules), in order.
QList<QColor> gradientColors(const QStringList& colors);

struct BackgroundTheme {
    ThemeColor brandPrimary;
    ThemeColor brandSecondary;
    ThemeColor brandAccent;
    ThemeColor highlight;
    // Carried for callers; the drawing does not read them.
    bool usesGlassEffect = false;
    double overlayBlurRadius = 0;
    double overlayOpacity = 0;
    bool ignoresSafeArea = true;
    Qt::Edges safeAreaEdges = Qt::TopEdge | Qt::BottomEdge;
    ThemeAnimation transitionAnimation = ThemeAnimation::easeInOut(0.3);

    static BackgroundTheme fromTheme(const Theme& theme);
    static BackgroundTheme default_();
    static BackgroundTheme glass();
    static BackgroundTheme dimmed();
    static BackgroundTheme subtle();
};

// What a model draws.
struct BackgroundLayer {
    enum class Kind { defaultGradient, customGradient, wallpaper, image, fallback };

    Kind kind = Kind::defaultGradient;
    QList<QColor> colors;
    GradientKind gradient = GradientKind::linear;
    QString wallpaper;
    QImage picture;
};

BackgroundLayer backgroundLayer(const BackgroundModel& model);

// The dimming overlay's three stops, black at these opacities.
std::array<double, 3> dimmingStops(const BackgroundTheme& theme);

class BackgroundViewModel final : public KitViewModel {
public:
    explicit BackgroundViewModel(BackgroundModel model = {}, QObject* parent = nullptr);

    const BackgroundModel& model() const { return m_model; }
    void setModel(BackgroundModel model) { assign(m_model, std::move(model)); }

    bool hasValidCustomGradient() const;
    bool hasWallpaper() const { return m_model.selectedWallpaper.has_value(); }
    bool hasBackgroundImage() const { return m_model.backgroundImageData.has_value(); }

private:
    BackgroundModel m_model;
};

// Paints the layer over `area` (the whole widget).
void paintBackgroundLayer(QPainter& painter, const QRectF& area, const BackgroundLayer& layer,
                          const BackgroundTheme& theme, ColorScheme scheme);

class BackgroundView final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit BackgroundView(BackgroundViewModel* viewModel, std::optional<BackgroundTheme> theme = std::nullopt,
                            QWidget* parent = nullptr);

    BackgroundViewModel* viewModel() const { return m_viewModel; }
    BackgroundTheme effective() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<BackgroundViewModel> m_viewModel;
    std::optional<BackgroundTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
