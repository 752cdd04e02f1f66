// Decorative backgrounds for analytics and monitoring screens, each a layer
// list (ComposableArtwork.h) of its own: the KPI card, widget and report
// header backgrounds, the chart backdrop and the status badge. The geometry
// each draws (ramp picks, dot textures, grid lines, bars, quadrants, pulse
// values) is computed by plain functions below, which the tests check.
#pragma once

#include "PeloxComponents/Kit/Artwork/ComposableArtwork.h"

#include <QLineF>
#include <QPainterPath>
#include <QList>
#include <QRectF>

#include <utility>

namespace PeloxComponents::Kit {

// Holds a fraction within 0...1: the smaller of the value and 1 (not a
// number gives 1), then 0 for anything below.
double unitClamp(double value);

// fract(sin(a × 127.1 + b × 311.7) × 43758.5453123), in 0 ..< 1.
double seededRandom(double a, double b);

struct TextureDot {
    QRectF rect;
    double opacity = 0;
};
// The KPI card's dots: every 15 points up to and including the edges.
QList<TextureDot> dotTexture(QSizeF size);
// The grid of a density, 0.5 points wide, in one textured fill.
void paintGridPattern(QPainter& painter, const QRectF& frame, double density, const QColor& color);
// The grid lines of a density: spacing (2 − density) × 20; none without a positive spacing.
QList<QLineF> gridPatternLines(QSizeF size, double density);
// The preview bars standing on the bottom edge, inset by `inset`.
QList<QRectF> previewBarRects(QSizeF size, const QList<double>& values, double inset = 16);

struct KPICardBackground {
    enum class KPIType { revenue, userGrowth, conversionRate, churnRate };

    double performance = 0;
    KPIType type = KPIType::revenue;

    KPICardBackground(double performance, KPIType type);
    // The ramp positions of the gradient's two colours.
    std::pair<int, int> rampPair() const;
    double symbolOpacity() const;
    QList<ThemeColor> ramp() const;
    QString symbol() const;
    QList<ArtworkLayer> layers() const;
};

struct WidgetBackground {
    enum class Trend { up, down, stable };

    double dataIntensity = 0;
    Trend trend = Trend::stable;
    bool isAlert = false;

    WidgetBackground(double dataIntensity, Trend trend, bool isAlert);
    // Layer 4's border pulses 0.8 → 0.3 → 0.8, one second each way.
    static LoopSpec pulse();
    QList<ArtworkLayer> layers(double borderOpacity = 0.8) const;
};

struct ReportHeaderArtwork {
    enum class ReportType { financial, userAnalytics, sales, marketing };

    ReportType reportType = ReportType::financial;
    QList<double> dataPreview;

    QList<ThemeColor> gradient() const;
    QStringList symbols() const;
    QList<ArtworkLayer> layers() const;
};

struct ChartBackground {
    enum class ChartType { line, bar, scatter, heatmap };
    enum class GridStyle { lines, columns, dots, squares };

    ChartType chartType = ChartType::line;
    bool showQuadrants = false;
    ThemeColor accentColor;

    static GridStyle gridStyle(ChartType type);
    bool showsQuadrantTints() const { return chartType == ChartType::scatter && showQuadrants; }
    QList<ArtworkLayer> layers() const;
};

// What a grid style draws in a size: lines, or filled rectangles and circles.
struct ChartGridElements {
    QList<QLineF> lines;
    QList<QRectF> rects;
    QList<QRectF> circles;
};
ChartGridElements chartGridElements(ChartBackground::GridStyle style, QSizeF size);
// The accent and the red quadrant rectangles.
std::pair<QRectF, QRectF> quadrantRects(QSizeF size);

struct StatusIndicatorArtwork {
    enum class SystemStatus { health, apiStatus, databaseLoad, traffic };

    SystemStatus status = SystemStatus::health;
    double value = 0;
    bool isAnimated = false;

    StatusIndicatorArtwork(SystemStatus status, double value, bool isAnimated);
    ThemeColor color() const;
    QString symbol() const;
    bool showsPulseRing() const { return value > 0.8; }
    // Symbol scale, pulse ring scale and pulse ring opacity at phase φ.
    struct Pulse {
        double symbolScale;
        double ringScale;
        double ringOpacity;
    };
    Pulse pulseAt(double phase) const;
    static LoopSpec loop();
    QList<ArtworkLayer> layers(double phase = 0) const;
};

} // namespace PeloxComponents::Kit
