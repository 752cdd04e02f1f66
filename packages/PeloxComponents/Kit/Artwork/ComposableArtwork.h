// The kit's decorative artworks are stacks of layers. An ArtworkLayer is one
// paint function with the settings that decide how it lies over what is
// beneath it (opacity, scale about the centre, offset in the stack's points,
// blend mode); paintLayers() draws a list back to front. ArtworkView shows a
// layer list built for its size and, for animated artworks, for the phase of
// its one KitLoop (which runs only while the view is visible and motion is
// allowed). Artworks read no theme; they draw with the platform's named
// colours, resolved for the view's colour scheme.
//
// PlaceholderArtwork and IconArtwork pick one of five looks by a variant
// number, wrapped with a floor modulo so a negative number picks a look too
// (-1 is look 4). The tile and the icon's symbol are both filled with their
// colour's gradient. BackgroundArtwork stacks a gradient, a placeholder tile and
// an icon.
#pragma once

#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Theme/ColorScheme.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPainter>
#include <QSizeF>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

using ArtworkPaint = std::function<void(QPainter& painter, const QRectF& frame, ColorScheme scheme)>;

struct ArtworkLayer {
    QUuid id = QUuid::createUuid();
    ArtworkPaint content;
    double opacity = 1;
    double scale = 1;
    QSizeF offset;
    QPainter::CompositionMode blendMode = QPainter::CompositionMode_SourceOver;

    static ArtworkLayer make(ArtworkPaint content, double opacity = 1, double scale = 1, QSizeF offset = {},
                             QPainter::CompositionMode blendMode = QPainter::CompositionMode_SourceOver);
};

// The rectangle a layer draws in: `frame` scaled about its centre, then moved.
QRectF layerFrame(const ArtworkLayer& layer, const QRectF& frame);
void paintLayers(QPainter& painter, const QRectF& frame, const QList<ArtworkLayer>& layers, ColorScheme scheme);

// `variant` wrapped into 0 ..< count with a floor modulo.
int wrappedVariant(int variant, int count = 5);

// A colour's own soft gradient, lighter at the top.
void fillWithColorGradient(QPainter& painter, const QPainterPath& path, const QRectF& frame, const QColor& color);
// A symbol of the icon table, `side` points, centred on `centre`.
void paintSymbol(QPainter& painter, const QString& name, QPointF centre, double side, const QColor& color);
// The same symbol filled with the colour's own gradient (as
// fillWithColorGradient, over the symbol's square): an icon artwork's look.
void paintGradientSymbol(QPainter& painter, const QString& name, QPointF centre, double side, const QColor& color);

struct PlaceholderArtwork {
    int variantIndex = 0;
    QList<ThemeColor> colors;

    explicit PlaceholderArtwork(int variant);
    void paint(QPainter& painter, const QRectF& frame, ColorScheme scheme) const;
};

struct IconArtwork {
    int variantIndex = 0;
    QStringList icons;
    QList<ThemeColor> colors;

    explicit IconArtwork(int variant);
    void paint(QPainter& painter, const QRectF& frame, ColorScheme scheme) const;
};

QList<ArtworkLayer> backgroundArtworkLayers(int variant);

class ArtworkView final : public Themed<QWidget> {
    Q_OBJECT

public:
    using Builder = std::function<QList<ArtworkLayer>(double phase)>;

    ArtworkView(Builder builder, std::optional<LoopSpec> loop = std::nullopt, QWidget* parent = nullptr);

    bool isAnimating() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Builder m_builder;
    KitLoop* m_loop = nullptr;
};

} // namespace PeloxComponents::Kit
