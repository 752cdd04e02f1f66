/*
 * Computes and paints the layered backgrounds for browser screens: sync status, tab analytics,
 * activity heatmap, search and collections. Plain functions first turn counts, strengths and an
 * area size into positions, sizes and opacities; the layers() methods then wrap them in paint
 * closures that add the frame's origin. Scattered positions come from seededRandom and an item
 * index, so they stay put between repaints and stretch with the area. The closures hold copies of
 * their values, so an animated value takes effect only through a new call to layers(). Where
 * content is optional, an empty layer takes its place and the list keeps its length.
 */
#include "PeloxComponents/Kit/Artwork/BrowserArtwork.h"

#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeFont.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PeloxComponents::Kit {

namespace {

// A count from a computed value: truncated toward zero, 0 when it is not a
// finite positive number.
int browserCount(double value) {
    // The finite test comes first because converting NaN or infinity to int is undefined.
    if (!std::isfinite(value) || value <= 0) {
        return 0;
    }
    // The cap is applied while the value is still a double, since one beyond the range of int
    // can't be converted. 7.9 gives 7, and 5 million gives 1 million.
    return static_cast<int>(std::min(value, 1.0e6));
}

// Returns a painter that owns its colour list and resolves the colours when it runs, so the same
// layer can be painted in either colour scheme. Start and end are fractions of the frame.
ArtworkPaint browserGradient(QList<ThemeColor> colors, QPointF start, QPointF end) {
    return [colors = std::move(colors), start, end](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
        QLinearGradient gradient(frame.left() + start.x() * frame.width(), frame.top() + start.y() * frame.height(),
                                 frame.left() + end.x() * frame.width(), frame.top() + end.y() * frame.height());
        // Spreads the stops evenly: three colours land at 0, 0.5 and 1. The lower bound of 1 on
        // the divisor keeps a single colour from dividing zero by zero.
        for (qsizetype index = 0; index < colors.size(); ++index) {
            gradient.setColorAt(static_cast<double>(index) / static_cast<double>(std::max<qsizetype>(1, colors.size() - 1)),
                                colors[index].resolved(scheme));
        }
        painter.fillRect(frame, gradient);
    };
}

// Clamps because some opacities are computed from unbounded input, such as the line opacity in
// connectionNetwork.
QColor browserWhite(double opacity) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(std::clamp(opacity, 0.0, 1.0))); }

double browserTitle2() { return preferredPointSize(TextStyle::title2); }

// Item centres are relative to the area, so the frame's corner is added here. An item's opacity
// replaces the alpha of the base colour; it is not multiplied with it.
void paintScattered(QPainter& painter, const QRectF& frame, const QList<ScatteredItem>& items, const QString& symbol,
                    const QColor& base) {
    for (const ScatteredItem& item : items) {
        QColor ink = base;
        ink.setAlphaF(static_cast<float>(std::clamp(item.opacity, 0.0, 1.0)));
        paintSymbol(painter, symbol, frame.topLeft() + item.centre, item.size, ink);
    }
}

} // namespace

// A density of 0.5 gives 10 symbols; a negative density or NaN gives none.
int floatingTabCount(double density) { return browserCount(density * 20); }

// The second argument of seededRandom serves as a channel: 0 for size, 1 for opacity, 2 and 3 for
// position. Each item depends on its own index alone, so a higher density adds symbols without
// moving those already there. Sizes run from 10 up to 20 and opacities from 0.1 up to 0.4.
QList<ScatteredItem> floatingTabItems(double density, QSizeF area) {
    QList<ScatteredItem> items;
    for (int i = 0; i < floatingTabCount(density); ++i) {
        items.append({QPointF(seededRandom(i, 2) * area.width(), seededRandom(i, 3) * area.height()),
                      10 + 10 * seededRandom(i, 0), 0.1 + 0.3 * seededRandom(i, 1)});
    }
    return items;
}

// Uses channels 20 to 23, apart from those of the floating tabs, so the two patterns don't repeat
// each other. A count of 25 still gives 10 stars, and a negative one gives none.
QList<ScatteredItem> starItems(int count, QSizeF area) {
    QList<ScatteredItem> items;
    for (int i = 0; i < std::clamp(count, 0, 10); ++i) {
        items.append({QPointF(seededRandom(i, 22) * area.width(), seededRandom(i, 23) * area.height()),
                      8 + 8 * seededRandom(i, 20), 0.3 + 0.4 * seededRandom(i, 21)});
    }
    return items;
}

// The size 6 matches the fixed radius of 3 with which the heatmap's pulse layer draws these dots.
// That layer doesn't read the size, so both places must change together.
QList<ScatteredItem> activityDotItems(QSizeF area) {
    QList<ScatteredItem> items;
    for (int i = 0; i < 5; ++i) {
        items.append({QPointF(seededRandom(i, 10) * area.width(), seededRandom(i, 11) * area.height()), 6,
                      0.5 + 0.5 * seededRandom(i, 12)});
    }
    return items;
}

// Takes the first ten terms at most. Centres keep 50 from the sides and 20 from the top and
// bottom: in an area 300 wide, x runs from 50 up to 250. Font sizes run from 12 up to 24 and tilts
// from −15 up to 15 degrees. The size follows from the index, not from the word.
QList<WordItem> wordCloudItems(const QStringList& terms, QSizeF area) {
    QList<WordItem> items;
    for (int i = 0; i < std::min<int>(10, static_cast<int>(terms.size())); ++i) {
        items.append({terms[i],
                      QPointF(50 + seededRandom(i, 42) * (area.width() - 100), 20 + seededRandom(i, 43) * (area.height() - 40)),
                      12 + 12 * seededRandom(i, 40), 0.2 + 0.3 * seededRandom(i, 41), seededRandom(i, 44) * 30 - 15});
    }
    return items;
}

// The first match wins, so the order of the tests matters for a name that holds two of the words.
// The comparison is case-sensitive: "docs.github.com" gets the code symbol, but "GitHub.com" falls
// through to the globe, as does an empty name.
QString domainIcon(const QString& domain) {
    if (domain.contains(QLatin1String("github"))) {
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    }
    if (domain.contains(QLatin1String("google"))) {
        return QStringLiteral("magnifyingglass");
    }
    if (domain.contains(QLatin1String("apple"))) {
        return QStringLiteral("applelogo");
    }
    if (domain.contains(QLatin1String("twitter"))) {
        return QStringLiteral("bird");
    }
    // The domain itself or one of its subdomains; "netflix.com" is not x.com.
    if (domain == QLatin1String("x.com") || domain.endsWith(QLatin1String(".x.com"))) {
        return QStringLiteral("bird");
    }
    if (domain.contains(QLatin1String("youtube"))) {
        return QStringLiteral("play.rectangle");
    }
    return QStringLiteral("globe");
}

// Places up to five icons in a zigzag: x steps through 0.2, 0.35, 0.5, 0.65 and 0.8 of the width
// while y alternates between 0.3 and 0.7 of the height. In 400 × 200 the second icon is centred on
// (140, 140).
QList<DomainItem> domainIconItems(const QStringList& domains, QSizeF area) {
    QList<DomainItem> items;
    for (int i = 0; i < std::min<int>(5, static_cast<int>(domains.size())); ++i) {
        items.append({domainIcon(domains[i]),
                      QPointF((0.2 + 0.15 * i) * area.width(), (0.3 + 0.4 * (i % 2)) * area.height())});
    }
    return items;
}

// Both ends of each range are included: 5 is still night and 6 is already morning. Night is the
// fallback rather than a range of its own, so it covers 22 to 5 and also takes an hour outside 0
// to 23.
std::pair<ThemeColor, ThemeColor> hourColors(int hour) {
    using namespace SystemColors;
    if (hour >= 6 && hour <= 11) {
        return {orange().opacity(0.3), yellow().opacity(0.2)};
    }
    if (hour >= 12 && hour <= 17) {
        return {blue().opacity(0.3), cyan().opacity(0.2)};
    }
    if (hour >= 18 && hour <= 21) {
        return {purple().opacity(0.3), pink().opacity(0.2)};
    }
    return {indigo().opacity(0.4), ThemeColor::black().opacity(0.3)};
}

// Divides the area into 24 columns and 7 rows whatever the data holds: surplus rows and values are
// ignored, and short rows leave gaps. Each cell is inset by 1 on every side, so in 240 × 70 the
// first is 8 × 8 at (1, 1).
QList<HeatCell> heatmapCells(const QList<QList<double>>& activity, QSizeF area) {
    QList<HeatCell> cells;
    const double w = area.width() / 24;
    const double h = area.height() / 7;
    for (int row = 0; row < std::min<int>(7, static_cast<int>(activity.size())); ++row) {
        for (int column = 0; column < std::min<int>(24, static_cast<int>(activity[row].size())); ++column) {
            const QPointF centre(w * column + w / 2, h * row + h / 2);
            // Where a column or row is under 2 points, the inset would turn the size negative; it
            // becomes 0 instead.
            const QSizeF size(std::max(0.0, w - 2), std::max(0.0, h - 2));
            cells.append({QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), activity[row][column]});
        }
    }
    return cells;
}

// Writes the cells straight into pixel rows. Cell rectangles arrive in points and are multiplied
// by the ratio by hand, because scan lines know nothing of the device pixel ratio.
QImage heatmapImage(const QList<HeatCell>& cells, QSizeF area, const QColor& color, qreal ratio) {
    // Rounding up covers a last partial pixel, and the minimum of 1 keeps an empty area from
    // making a null image with no rows to write.
    const int width = std::max(1, static_cast<int>(std::ceil(area.width() * ratio)));
    const int height = std::max(1, static_cast<int>(std::ceil(area.height() * ratio)));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Tells the painter to draw the image at its size in points: at ratio 2, 480 pixels cover 240
    // points.
    image.setDevicePixelRatio(ratio);
    const QColor rgb = color.toRgb();
    for (const HeatCell& cell : cells) {
        const double alpha = std::clamp(cell.opacity, 0.0, 1.0) * rgb.alphaF();
        if (alpha <= 0) {
            continue;
        }
        // The image format stores colour already multiplied by alpha, so the ink must be converted
        // before it is written raw. An opacity of 0.5 with an opaque colour gives an alpha of 128.
        const QRgb ink = qPremultiply(qRgba(rgb.red(), rgb.green(), rgb.blue(), static_cast<int>(std::lround(alpha * 255))));
        // Edges are rounded to whole pixels, which keeps each cell crisp. The clamps are what keep
        // the writes below inside the image's rows and columns, as raw memory access has no bounds
        // check.
        const int left = std::clamp(static_cast<int>(std::lround(cell.rect.left() * ratio)), 0, width);
        const int right = std::clamp(static_cast<int>(std::lround(cell.rect.right() * ratio)), 0, width);
        const int top = std::clamp(static_cast<int>(std::lround(cell.rect.top() * ratio)), 0, height);
        const int bottom = std::clamp(static_cast<int>(std::lround(cell.rect.bottom() * ratio)), 0, height);
        // Rounded corners: the first and last rows and columns lose their
        // corner pixels.
        const int corner = std::max(1, static_cast<int>(std::lround(ratio)));
        for (int y = top; y < bottom; ++y) {
            // The bottom and right edges are exclusive, hence the −1. At ratio 2 the corner is 2,
            // so the top two and bottom two rows are shortened by 2 pixels at each end.
            const bool edgeRow = y - top < corner || bottom - 1 - y < corner;
            // The bounds stop the range from reversing in a cell narrower than two corners. With
            // left 4, right 5 and corner 1, both ends become 5 and std::fill writes nothing; a
            // reversed range would be undefined.
            const int from = edgeRow ? std::min(left + corner, right) : left;
            const int to = edgeRow ? std::max(right - corner, from) : right;
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(line + from, line + to, ink);
        }
    }
    return image;
}

// The band is 40 wide and centred on the start of the hour, not on the middle of its heatmap
// column: hour 12 in a width of 480 covers 220 to 260, while that column covers 240 to 260. Hour 0
// begins at −20.
QRectF timeBandRect(int hour, QSizeF area) {
    const double x = static_cast<double>(hour) / 24.0 * area.width();
    return {x - 20, 0, 40, area.height()};
}

// Strength 0 still gives 3 nodes and 0.5 gives 8, while −0.5 comes to −2 and so gives none. The
// cap of 1000 matters because connectionNetwork compares every pair of nodes.
int connectionNodeCount(double strength) {
    const double count = std::trunc(strength * 10) + 3;
    return std::isfinite(count) && count > 0 ? static_cast<int>(std::min(count, 1000.0)) : 0;
}

NetworkDrawing connectionNetwork(double strength, QSizeF area) {
    NetworkDrawing drawing;
    const int count = connectionNodeCount(strength);
    for (int j = 0; j < count; ++j) {
        // The same sine-and-fraction scheme as seededRandom, but with its own factors, so y
        // doesn't follow x. Subtracting the floor leaves a fraction from 0 up to 1, for negative
        // values too.
        const double y = std::sin(j * 269.5 + 183.3) * 43758.5453123;
        drawing.nodes.append(QPointF(seededRandom(j, 1) * area.width(), (y - std::floor(y)) * area.height()));
    }
    for (int i = 0; i < count; ++i) {
        // Starting at i + 1 visits each pair once and never joins a node to itself. It also makes
        // a line's first point the earlier node, on which the collection background's painting
        // order depends. The limit of 100 is in points, so the same nodes have fewer links in a
        // larger area.
        for (int j = i + 1; j < count; ++j) {
            if (QLineF(drawing.nodes[i], drawing.nodes[j]).length() < 100) {
                drawing.lines.append(QLineF(drawing.nodes[i], drawing.nodes[j]));
            }
        }
    }
    drawing.lineOpacity = strength * 0.2;
    return drawing;
}

// Lays out three columns at 25, 50 and 75 percent of the width with four nodes in each, and joins
// every node to all four of the next column: 12 nodes and 32 lines. Counting nodes from 1 over a
// fifth of the height keeps them off the edges, so in 200 × 100 the first is at (50, 20).
NetworkDrawing neuralNetwork(QSizeF area) {
    NetworkDrawing drawing;
    const double a = area.width() * 0.25;
    const double b = area.height() / 5;
    for (int layer = 0; layer < 3; ++layer) {
        for (int node = 1; node <= 4; ++node) {
            const QPointF at(a * (layer + 1), b * node);
            drawing.nodes.append(at);
            if (layer < 2) {
                for (int next = 1; next <= 4; ++next) {
                    drawing.lines.append(QLineF(at, QPointF(a * (layer + 2), b * next)));
                }
            }
        }
    }
    drawing.lineOpacity = 0.1;
    return drawing;
}

// Four quadratic curves run clockwise from the left middle and end where they began, filling the
// span from 30 to 70 percent both ways. The path starts from a zero origin, so the caller moves it
// to the frame.
QPainterPath cloudPath(QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    QPainterPath path(QPointF(0.3 * w, 0.5 * h));
    path.quadTo(QPointF(0.3 * w, 0.3 * h), QPointF(0.5 * w, 0.3 * h));
    path.quadTo(QPointF(0.7 * w, 0.3 * h), QPointF(0.7 * w, 0.5 * h));
    path.quadTo(QPointF(0.7 * w, 0.7 * h), QPointF(0.5 * w, 0.7 * h));
    path.quadTo(QPointF(0.3 * w, 0.7 * h), QPointF(0.3 * w, 0.5 * h));
    return path;
}

// Depends on the numeric order of the enum: value 0 lights all three bars and value 2 lights one.
// Reordering the qualities would change the display.
int litStrengthBars(SyncStatusBackground::ConnectionQuality quality) { return 3 - static_cast<int>(quality); }

// The first flag is the up arrow and the second the down arrow. Each is cleared only by the
// opposite direction, so a direction that is neither upload nor download shows both.
std::pair<bool, bool> syncArrows(SyncStatusBackground::SyncDirection direction) {
    using Direction = SyncStatusBackground::SyncDirection;
    return {direction != Direction::download, direction != Direction::upload};
}

// Places the particles on a circle of radius 30, one radian apart. A phase from 0 to 1 is one full
// turn, so the loop joins without a jump. From the eighth particle on, they wrap past the first
// and fall into the gaps.
QList<QPointF> magnifierParticleOffsets(int count, double phase) {
    QList<QPointF> offsets;
    for (int i = 0; i < std::max(0, count); ++i) {
        const double angle = phase * std::numbers::pi * 2 + i;
        offsets.append(QPointF(std::cos(angle) * 30, std::sin(angle) * 30));
    }
    return offsets;
}

// Clamping here lets the ring use the progress as it is: 1.4 is stored as 1 and can't sweep past a
// full circle.
SyncStatusBackground::SyncStatusBackground(double progress, SyncDirection direction, ConnectionQuality quality)
    : syncProgress(unitClamp(progress)), syncDirection(direction), connectionQuality(quality) {}

ThemeColor SyncStatusBackground::qualityColor(ConnectionQuality quality) {
    switch (quality) {
    case ConnectionQuality::excellent:
        return SystemColors::green();
    case ConnectionQuality::good:
        return SystemColors::yellow();
    case ConnectionQuality::poor:
        return SystemColors::red();
    }
    return {};
}

// The value is an angle in degrees; 360 looks the same as 0, so restarting at a steady pace shows
// no jump.
LoopSpec SyncStatusBackground::loop() { return {0, 360, 2000, QEasingCurve::Linear, false}; }

QList<ArtworkLayer> SyncStatusBackground::layers(double rotationDegrees) const {
    const ThemeColor tint = qualityColor(connectionQuality);
    const double progress = syncProgress;
    const auto arrows = syncArrows(syncDirection);
    const int lit = litStrengthBars(connectionQuality);
    return {
        ArtworkLayer::make(
            [](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
                painter.fillPath(cloudPath(frame.size()).translated(frame.topLeft()),
                                 SystemColors::gray().opacity(0.1).resolved(scheme));
            },
            1, 0.8),
        ArtworkLayer::make(
            [tint, progress](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
                if (progress <= 0) {
                    return;
                }
                // The shorter side sets the diameter, so the ring stays round and centred in an
                // oblong frame.
                const double side = std::min(frame.width(), frame.height());
                const QRectF circle(frame.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
                painter.setPen(QPen(tint.resolved(scheme), 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                painter.setBrush(Qt::NoBrush);
                // Qt measures arcs in sixteenths of a degree, counter-clockwise from three
                // o'clock. Starting at 90 × 16 puts the beginning at the top, and the minus sign
                // makes it run clockwise: a progress of 0.25 sweeps −1440, a quarter turn.
                painter.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(progress * 360 * 16)));
            },
            1, 0.7),
        ArtworkLayer::make(
            [arrows, rotationDegrees](QPainter& painter, const QRectF& frame, ColorScheme) {
                const QPointF centre = frame.center();
                // Moving the origin to the centre, turning and moving back rotates both arrows
                // together about the middle of the frame, rather than about its corner.
                painter.translate(centre);
                painter.rotate(rotationDegrees);
                painter.translate(-centre);
                const double side = browserTitle2();
                if (arrows.first) {
                    paintSymbol(painter, QStringLiteral("arrow.up"), centre - QPointF(0, 10), side, browserWhite(0.6));
                }
                if (arrows.second) {
                    paintSymbol(painter, QStringLiteral("arrow.down"), centre + QPointF(0, 10), side, browserWhite(0.6));
                }
            },
            1, 0.5),
        ArtworkLayer::make(
            [lit, tint](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
                // Three bars of 4 and two gaps of 2 make 16. The step of 6 in the loop is one bar
                // and one gap, so these numbers belong together.
                const double width = 3 * 4 + 2 * 2;
                double x = frame.center().x() - width / 2;
                painter.setPen(Qt::NoPen);
                for (int i = 0; i < 3; ++i) {
                    // Heights are 8, 12 and 16. Each bar is centred vertically, so the bars grow
                    // both up and down instead of standing on a common base line.
                    const double height = 8 + 4 * i;
                    painter.setBrush(i < lit ? tint.resolved(scheme) : SystemColors::gray().opacity(0.3).resolved(scheme));
                    painter.drawRoundedRect(QRectF(x, frame.center().y() - height / 2, 4, height), 1, 1);
                    x += 6;
                }
            },
            1, 0.3, QSizeF(40, -40)),
    };
}

QList<ThemeColor> SafariTabAnalyticsBackground::temperatureColors(ColorTemperature temperature) {
    using namespace SystemColors;
    switch (temperature) {
    case ColorTemperature::cool:
        return {blue(), cyan(), mint()};
    case ColorTemperature::warm:
        return {orange(), pink(), yellow()};
    case ColorTemperature::neutral:
        return {gray(), blue().opacity(0.5), orange().opacity(0.5)};
    }
    return {};
}

// Reaches full density at 100 tabs: 50 tabs give 0.5 and so 10 floating symbols, and 300 tabs give
// 1 and 20 symbols. There is no lower bound here; floatingTabCount turns a negative density into
// no symbols.
double SafariTabAnalyticsBackground::tabDensity() const { return std::min(static_cast<double>(tabCount) / 100.0, 1.0); }

QList<ArtworkLayer> SafariTabAnalyticsBackground::layers() const {
    const double density = tabDensity();
    const QStringList domains = mostVisitedDomains;
    QList<ArtworkLayer> list{
        ArtworkLayer::make(browserGradient(temperatureColors(colorTemperature), {0, 0}, {1, 1}), 0.3),
        ArtworkLayer::make(
            [density](QPainter& painter, const QRectF& frame, ColorScheme) {
                paintScattered(painter, frame, floatingTabItems(density, frame.size()), QStringLiteral("square.on.square"),
                               browserWhite(1));
            },
            0.2),
        ArtworkLayer::make(
            [](QPainter& painter, const QRectF& frame, ColorScheme) {
                // The window strip: three dots and an address pill, 30 points high at the top.
                const QRectF strip(frame.left() + 8, frame.top() + 8, frame.width() - 16, 14);
                painter.setPen(Qt::NoPen);
                painter.setBrush(browserWhite(0.3));
                // Each dot is 8 wide and the step is 12, which leaves 4 between neighbours.
                for (int i = 0; i < 3; ++i) {
                    painter.drawEllipse(QRectF(strip.left() + i * 12, strip.center().y() - 4, 8, 8));
                }
                painter.setBrush(browserWhite(0.2));
                painter.drawRoundedRect(QRectF(strip.center().x() - 50, strip.center().y() - 8, 100, 16), 4, 4);
            },
            0.1),
    };
    if (domains.isEmpty()) {
        // Stands in for the domain icons so that the list has four layers with or without domains.
        list.append(ArtworkLayer::make({}, 0.4));
    } else {
        list.append(ArtworkLayer::make(
            [domains](QPainter& painter, const QRectF& frame, ColorScheme) {
                for (const DomainItem& item : domainIconItems(domains, frame.size())) {
                    paintSymbol(painter, item.symbol, frame.topLeft() + item.centre, browserTitle2(), browserWhite(0.4));
                }
            },
            0.4));
    }
    return list;
}

// Only a wholly empty list is replaced by sample data; a list of empty rows is kept and draws no
// cells. The samples are drawn once, at construction, so repaints and later layers() calls show
// the same values.
ActivityHeatmapBackground::ActivityHeatmapBackground(QList<QList<double>> data, int hour, bool pulse)
    : activityData(data.isEmpty() ? sampleActivityData() : std::move(data)), currentHour(hour), showPulse(pulse) {}

// Makes 7 rows of 24 values that differ from call to call. Hours 0 to 5 stay below 0.2, hours 9 to
// 17 run from 0.5 up to 0.9, and the rest from 0.3 up to 0.7. A draw of 0.5 gives 0.1 at hour 3
// and 0.7 at hour 10.
QList<QList<double>> ActivityHeatmapBackground::sampleActivityData() {
    QList<QList<double>> rows;
    QRandomGenerator* random = QRandomGenerator::global();
    for (int row = 0; row < 7; ++row) {
        QList<double> values;
        for (int hour = 0; hour < 24; ++hour) {
            double low = 0.3;
            double high = 0.7;
            if (hour <= 5) {
                low = 0;
                high = 0.2;
            } else if (hour >= 9 && hour <= 17) {
                low = 0.5;
                high = 0.9;
            }
            values.append(low + (high - low) * random->generateDouble());
        }
        rows.append(values);
    }
    return rows;
}

std::optional<LoopSpec> ActivityHeatmapBackground::loop() const {
    if (!showPulse) {
        return std::nullopt;
    }
    // The phase feeds a sine in layers(), which is 0 at both 0 and 2π, so the end of a cycle meets
    // its start.
    return LoopSpec{0, 2 * std::numbers::pi, 2000, QEasingCurve::InOutQuad, false};
}

QList<ArtworkLayer> ActivityHeatmapBackground::layers(double pulsePhase) const {
    const int hour = currentHour;
    const QList<QList<double>> data = activityData;
    QList<ArtworkLayer> list{
        ArtworkLayer::make([hour](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
            const auto [top, bottom] = hourColors(hour);
            QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
            gradient.setColorAt(0, top.resolved(scheme));
            gradient.setColorAt(1, bottom.resolved(scheme));
            painter.fillRect(frame, gradient);
        }),
        ArtworkLayer::make(
            [data](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
                // The cells are laid straight into an image of the frame and
                // drawn with one call: one blend however many cells.
                const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
                const QImage cells = heatmapImage(heatmapCells(data, frame.size()), frame.size(),
                                                  SystemColors::blue().resolved(scheme), ratio);
                painter.drawImage(frame.topLeft(), cells);
            },
            0.6),
        ArtworkLayer::make(
            [hour](QPainter& painter, const QRectF& frame, ColorScheme) {
                const QRectF band = timeBandRect(hour, frame.size()).translated(frame.topLeft());
                // Fades across the band's width, so the brightest line lies exactly on the start
                // of the hour and the sides vanish.
                QLinearGradient gradient(band.topLeft(), band.topRight());
                gradient.setColorAt(0, Qt::transparent);
                gradient.setColorAt(0.5, browserWhite(0.3));
                gradient.setColorAt(1, Qt::transparent);
                painter.fillRect(band, gradient);
            },
            0.3),
    };
    if (showPulse) {
        // The phase acts on this layer alone, through a factor between 0.9 and 1.1. The dots
        // themselves keep their places.
        list.append(ArtworkLayer::make(
            [](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
                painter.setPen(Qt::NoPen);
                const QColor green = SystemColors::green().resolved(scheme);
                for (const ScatteredItem& dot : activityDotItems(frame.size())) {
                    QColor ink = green;
                    // Multiplies the dot's opacity with the green's own alpha, so a translucent
                    // system colour stays translucent.
                    ink.setAlphaF(static_cast<float>(green.alphaF() * dot.opacity));
                    painter.setBrush(ink);
                    painter.drawEllipse(frame.topLeft() + dot.centre, 3, 3);
                }
            },
            0.8, 1 + 0.1 * std::sin(pulsePhase)));
    } else {
        list.append(ArtworkLayer::make({}, 0.8));
    }
    return list;
}

SearchAnalyticsBackground::SearchAnalyticsBackground(QStringList terms, double volume, bool neural)
    : popularSearchTerms(std::move(terms)), searchVolume(unitClamp(volume)), showNeuralNetwork(neural) {}

// The constructor clamps the volume, so this gives 0 to 50: a volume of 0.5 gives 25 particles,
// and fractions are dropped.
int SearchAnalyticsBackground::particleCount() const { return static_cast<int>(searchVolume * 50); }

// Runs over the 0 to 1 phase that magnifierParticleOffsets turns into one full circle.
LoopSpec SearchAnalyticsBackground::loop() { return {0, 1, 10000, QEasingCurve::Linear, false}; }

QList<ArtworkLayer> SearchAnalyticsBackground::layers(double particlePhase) const {
    using namespace SystemColors;
    const QStringList terms = popularSearchTerms;
    const int particles = particleCount();
    QList<ArtworkLayer> list{
        ArtworkLayer::make(browserGradient({indigo().opacity(0.2), purple().opacity(0.1)}, {0.5, 0}, {0.5, 1})),
    };
    if (terms.isEmpty()) {
        list.append(ArtworkLayer::make({}, 0.3));
    } else {
        list.append(ArtworkLayer::make(
            [terms](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
                // The terms are words to read: the label's ink, whole, on the
                // pale wash; their sizes tell the popular from the rest.
                const QColor ink = SystemColors::label().resolved(scheme);
                for (const WordItem& word : wordCloudItems(terms, frame.size())) {
                    // The state is saved for each word because turns add up: without the restore,
                    // the second word would carry the first word's tilt as well. As the turn is
                    // about the area's centre, it also shifts the word: one 100 points out with a
                    // 15 degree tilt moves by about 26.
                    painter.save();
                    // The turn is about the centre of the whole area.
                    painter.translate(frame.center());
                    painter.rotate(word.tiltDegrees);
                    painter.translate(-frame.center());
                    QFont font = ThemeFont::system(word.size).toQFont();
                    painter.setFont(font);
                    painter.setPen(ink);
                    // Measured with the same font that is drawn, so the box fits the word. The 2
                    // spare points on either side leave room for glyphs that reach past their
                    // advance.
                    const QFontMetricsF metrics(font);
                    const double width = metrics.horizontalAdvance(word.text);
                    painter.drawText(QRectF(frame.left() + word.centre.x() - width / 2 - 2,
                                            frame.top() + word.centre.y() - metrics.height() / 2, width + 4, metrics.height()),
                                     Qt::AlignCenter, word.text);
                    painter.restore();
                }
            },
            1.0));
    }
    list.append(ArtworkLayer::make(
        [particles, particlePhase](QPainter& painter, const QRectF& frame, ColorScheme) {
            paintSymbol(painter, QStringLiteral("magnifyingglass"), frame.center(), 60, browserWhite(0.3));
            painter.setPen(Qt::NoPen);
            painter.setBrush(browserWhite(0.6));
            // With no search volume this loop draws nothing and the magnifying glass stands alone.
            for (const QPointF& offset : magnifierParticleOffsets(particles, particlePhase)) {
                painter.drawEllipse(frame.center() + offset, 1.5, 1.5);
            }
        },
        0.6));
    if (showNeuralNetwork) {
        list.append(ArtworkLayer::make(
            [](QPainter& painter, const QRectF& frame, ColorScheme) {
                // All lines are drawn before any node, so the discs cover the line ends. The
                // network follows from the frame size alone and is worked out again on each paint.
                const NetworkDrawing network = neuralNetwork(frame.size());
                painter.setPen(QPen(browserWhite(network.lineOpacity), 0.5));
                for (const QLineF& line : network.lines) {
                    painter.drawLine(line.translated(frame.topLeft()));
                }
                painter.setPen(Qt::NoPen);
                painter.setBrush(browserWhite(0.3));
                for (const QPointF& node : network.nodes) {
                    painter.drawEllipse(frame.topLeft() + node, 4, 4);
                }
            },
            0.2));
    } else {
        list.append(ArtworkLayer::make({}, 0.2));
    }
    return list;
}

QList<ArtworkLayer> CollectionPerformanceBackground::layers() const {
    using namespace SystemColors;
    // A collection of 100 fills the folders. Larger sizes go above 1 here and are limited where
    // the fill height is computed.
    const double fill = static_cast<double>(collectionSize) / 100.0;
    const int stars = favoriteCount;
    const double strength = connectionStrength;
    QList<ArtworkLayer> list{
        ArtworkLayer::make([](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
            // The radius is a fixed 200 points, whatever the frame size. Beyond it Qt's default
            // spread continues the last colour, so the corners of a large frame are plain blue.
            QRadialGradient gradient(frame.center(), 200);
            gradient.setColorAt(0, purple().opacity(0.2).resolved(scheme));
            gradient.setColorAt(1, blue().opacity(0.1).resolved(scheme));
            painter.fillRect(frame, gradient);
        }),
        ArtworkLayer::make(
            [fill](QPainter& painter, const QRectF& frame, ColorScheme) {
                // Three folders, 20 apart, each filled from the bottom.
                const double side = 40;
                // Three folders of 40 and two gaps of 20 make 160, so the row starts 80 left of
                // the centre and advances by 60.
                double x = frame.center().x() - (3 * side + 40) / 2;
                for (int i = 0; i < 3; ++i) {
                    const QPointF centre(x + side / 2, frame.center().y());
                    paintSymbol(painter, QStringLiteral("folder"), centre, side, browserWhite(0.2));
                    const double height = std::clamp(fill * side, 0.0, side);
                    if (height > 0) {
                        painter.save();
                        // The clip lets through only the lowest part of the filled symbol, laid
                        // over the outline: a fill of 0.25 shows the bottom 10 of 40 points. Save
                        // and restore keep the clip from cutting off the next folder.
                        painter.setClipRect(QRectF(x, centre.y() + side / 2 - height, side, height));
                        paintSymbol(painter, QStringLiteral("folder.fill"), centre, side, browserWhite(0.4));
                        painter.restore();
                    }
                    x += side + 20;
                }
            },
            0.4),
    };
    if (stars > 0) {
        list.append(ArtworkLayer::make(
            [stars](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
                paintScattered(painter, frame, starItems(stars, frame.size()), QStringLiteral("star.fill"),
                               yellow().resolved(scheme));
            },
            0.6));
    } else {
        list.append(ArtworkLayer::make({}, 0.6));
    }
    list.append(ArtworkLayer::make(
        [strength](QPainter& painter, const QRectF& frame, ColorScheme) {
            // Node by node: its lines to later nodes, then its circle, so a
            // circle covers its own lines and lies under later nodes' lines.
            const NetworkDrawing network = connectionNetwork(strength, frame.size());
            const QPen line(browserWhite(network.lineOpacity), 0.5);
            for (const QPointF& node : network.nodes) {
                painter.setPen(line);
                for (const QLineF& segment : network.lines) {
                    // Finds a node's own lines by comparing points, which works because
                    // connectionNetwork copies the earlier node unchanged into p1. Changing the
                    // direction of its lines would break this stacking. Every line is tested for
                    // every node, so the cost grows with both counts.
                    if (segment.p1() == node) {
                        painter.drawLine(segment.translated(frame.topLeft()));
                    }
                }
                painter.setPen(Qt::NoPen);
                painter.setBrush(browserWhite(0.4));
                painter.drawEllipse(frame.topLeft() + node, 3, 3);
            }
        },
        0.3));
    return list;
}

} // namespace PeloxComponents::Kit
