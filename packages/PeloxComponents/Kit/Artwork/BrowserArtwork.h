// The browser-analytics backgrounds (tabs and most visited sites, activity by
// hour, searches, sync, collections) and the sixteen pieces they stack. Every
// piece is a pure function of its inputs: positions, sizes and opacities come
// from seededRandom() of the item's index, so a piece draws the same picture
// on every frame; motion comes only from the phase a background animates
// (its KitLoop, which runs while the view is shown and motion is allowed).
// The plain functions below give each piece's geometry and are what the
// tests check.
#pragma once

#include "PeloxComponents/Kit/Artwork/AnalyticsArtwork.h"

#include <QImage>
#include <QPainterPath>

namespace PeloxComponents::Kit {

struct ScatteredItem {
    QPointF centre;
    double size = 0;
    double opacity = 0;
};

// Item counts, clamped at 0 for inputs the counts cannot use.
int floatingTabCount(double density);
QList<ScatteredItem> floatingTabItems(double density, QSizeF area);
QList<ScatteredItem> starItems(int count, QSizeF area);
QList<ScatteredItem> activityDotItems(QSizeF area);

struct WordItem {
    QString text;
    QPointF centre;
    double size = 0;
    double opacity = 0;
    double tiltDegrees = 0;
};
QList<WordItem> wordCloudItems(const QStringList& terms, QSizeF area);

// The symbol of a domain; the first rule that matches wins. The X service's
// rule matches the domain "x.com" and its subdomains only.
QString domainIcon(const QString& domain);
struct DomainItem {
    QString symbol;
    QPointF centre;
};
QList<DomainItem> domainIconItems(const QStringList& domains, QSizeF area);

// The top and bottom colours of the hour's gradient.
std::pair<ThemeColor, ThemeColor> hourColors(int hour);

struct HeatCell {
    QRectF rect;
    double opacity = 0;
};
QList<HeatCell> heatmapCells(const QList<QList<double>>& activity, QSizeF area);
// The cells laid into an image of the area (ratio pixels per point), each in
// `color` at its opacity, with their corners rounded off.
QImage heatmapImage(const QList<HeatCell>& cells, QSizeF area, const QColor& color, qreal ratio = 1);
QRectF timeBandRect(int hour, QSizeF area);

struct NetworkDrawing {
    QList<QPointF> nodes;
    QList<QLineF> lines;
    double lineOpacity = 0;
};
int connectionNodeCount(double strength);
NetworkDrawing connectionNetwork(double strength, QSizeF area);
NetworkDrawing neuralNetwork(QSizeF area);

QPainterPath cloudPath(QSizeF size);

struct SyncStatusBackground {
    enum class ConnectionQuality { excellent, good, poor };
    enum class SyncDirection { upload, download, bidirectional };

    double syncProgress = 0;
    SyncDirection syncDirection = SyncDirection::bidirectional;
    ConnectionQuality connectionQuality = ConnectionQuality::excellent;

    SyncStatusBackground(double progress, SyncDirection direction, ConnectionQuality quality);
    static ThemeColor qualityColor(ConnectionQuality quality);
    static LoopSpec loop();
    QList<ArtworkLayer> layers(double rotationDegrees = 0) const;
};

// How many of the three strength bars are lit.
int litStrengthBars(SyncStatusBackground::ConnectionQuality quality);
// The arrows shown: up, down.
std::pair<bool, bool> syncArrows(SyncStatusBackground::SyncDirection direction);
QList<QPointF> magnifierParticleOffsets(int count, double phase);

struct SafariTabAnalyticsBackground {
    enum class ColorTemperature { cool, warm, neutral };

    int tabCount = 0;
    QStringList mostVisitedDomains;
    ColorTemperature colorTemperature = ColorTemperature::neutral;

    static QList<ThemeColor> temperatureColors(ColorTemperature temperature);
    double tabDensity() const;
    QList<ArtworkLayer> layers() const;
};

struct ActivityHeatmapBackground {
    QList<QList<double>> activityData;
    int currentHour = 12;
    bool showPulse = false;

    // Empty data is replaced by sampleActivityData().
    ActivityHeatmapBackground(QList<QList<double>> data, int hour, bool pulse);
    static QList<QList<double>> sampleActivityData();
    std::optional<LoopSpec> loop() const;
    QList<ArtworkLayer> layers(double pulsePhase = 0) const;
};

struct SearchAnalyticsBackground {
    QStringList popularSearchTerms;
    double searchVolume = 0;
    bool showNeuralNetwork = false;

    SearchAnalyticsBackground(QStringList terms, double volume, bool neural);
    int particleCount() const;
    static LoopSpec loop();
    QList<ArtworkLayer> layers(double particlePhase = 0) const;
};

struct CollectionPerformanceBackground {
    int collectionSize = 0;
    int favoriteCount = 0;
    double connectionStrength = 0;

    QList<ArtworkLayer> layers() const;
};

} // namespace PeloxComponents::Kit
