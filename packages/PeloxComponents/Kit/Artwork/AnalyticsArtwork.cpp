/*
 * Builds the layered background drawings for KPI cards, widgets, report headers, charts and status
 * indicators. Helper functions such as dotTexture() and chartGridElements() work out geometry from
 * a size, with the origin at zero, and the painting code then moves it to the frame's top left
 * corner. The layers() methods turn an object's settings into a list of ArtworkLayer values, whose
 * closures receive the painter, the frame and the colour scheme at painting time. Those closures
 * hold copies of the settings, so a changed value or animation phase shows only once layers() has
 * been called again.
 */
#include "PeloxComponents/Kit/Artwork/AnalyticsArtwork.h"

#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeFont.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PeloxComponents::Kit {

// Limits a value to 0 to 1: -0.5 gives 0 and 1.7 gives 1. NaN is tested first because comparisons
// with it are false, so it would pass through both limits; here it becomes 1. KPICardBackground
// relies on this when it converts its performance to an integer.
double unitClamp(double value) {
    const double capped = std::isnan(value) ? 1.0 : std::min(value, 1.0);
    return capped < 0 ? 0.0 : capped;
}

// Gives a number that looks random but depends on the two arguments alone, so a texture keeps its
// pattern from one repaint to the next. Subtracting the floor, rather than cutting off the
// decimals, turns a negative n into a positive fraction: -0.3 gives 0.7. The pair 0, 0 gives 0.
double seededRandom(double a, double b) {
    const double n = std::sin(a * 127.1 + b * 311.7) * 43758.5453123;
    return n - std::floor(n);
}

// Places a 3-point dot at each step of 15 points, column by column, with an opacity from 0.1 to
// 0.3. Both limits are inclusive: a size of 30 by 15 gives x at 0, 15 and 30 and y at 0 and 15,
// six dots in all. The first dot has opacity 0.1, since its seed is 0, 0.
QList<TextureDot> dotTexture(QSizeF size) {
    QList<TextureDot> dots;
    for (double x = 0; x <= size.width(); x += 15) {
        for (double y = 0; y <= size.height(); y += 15) {
            dots.append({QRectF(x, y, 3, 3), seededRandom(x, y) * 0.2 + 0.1});
        }
    }
    return dots;
}

// A higher density brings the lines closer: 0 spaces them 40 points apart, 1 spaces them 20 apart.
// At density 1, a size of 100 by 40 gives six vertical lines (0 to 100) and three horizontal ones
// (0, 20, 40).
QList<QLineF> gridPatternLines(QSizeF size, double density) {
    QList<QLineF> lines;
    const double spacing = (2.0 - density) * 20.0;
    // A density of 2 or more leaves no positive step, and the loops below would never end. The
    // negated comparison also catches NaN.
    if (!(spacing > 0)) {
        return lines;
    }
    for (double x = 0; x <= size.width(); x += spacing) {
        lines.append(QLineF(x, 0, x, size.height()));
    }
    for (double y = 0; y <= size.height(); y += spacing) {
        lines.append(QLineF(0, y, size.width(), y));
    }
    return lines;
}

// Shares the width between the bars after taking off the inset on both sides and 4 points between
// neighbours. With a size of 100 by 50, an inset of 10 and three values, 100 - 20 - 8 leaves 72,
// so the bars are 24 wide and start at 10, 38 and 66. A value of 0.5 is 25 high and stands on the
// line at 40, with its top at 15.
QList<QRectF> previewBarRects(QSizeF size, const QList<double>& values, double inset) {
    QList<QRectF> bars;
    // Returns before the divisions by the number of values below.
    if (values.isEmpty()) {
        return bars;
    }
    const double spacing = 4;
    const double room = size.width() - 2 * inset - spacing * static_cast<double>(values.size() - 1);
    // When the gaps and insets take more than the whole width, the bars get width 0 instead of a
    // negative one.
    const double width = std::max(0.0, room / static_cast<double>(values.size()));
    const double bottom = size.height() - inset;
    for (qsizetype index = 0; index < values.size(); ++index) {
        const double height = values[index] * size.height();
        bars.append(QRectF(inset + static_cast<double>(index) * (width + spacing), bottom - height, width, height));
    }
    return bars;
}

namespace {

// The opacity is applied before the colour is resolved for light or dark, so callers inside a
// closure pass the scheme they are given at painting time.
QColor analyticsColor(const ThemeColor& color, double opacity, ColorScheme scheme) {
    return color.opacity(opacity).resolved(scheme);
}

// Start and end are fractions of the frame, not points: {0, 0} to {1, 1} runs from the top left to
// the bottom right corner. For a frame at 10, 20 that is 200 by 100, this means from 10, 20 to
// 210, 120. The colours are moved into the closure, so it does not depend on the caller's list.
ArtworkPaint linearGradientPaint(QList<ThemeColor> colors, QPointF start, QPointF end) {
    return [colors = std::move(colors), start, end](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
        QLinearGradient gradient(frame.left() + start.x() * frame.width(), frame.top() + start.y() * frame.height(),
                                 frame.left() + end.x() * frame.width(), frame.top() + end.y() * frame.height());
        // Spreads the colours evenly: three of them sit at 0, 0.5 and 1. A single colour goes to
        // 0, because the division would otherwise be by zero.
        for (qsizetype index = 0; index < colors.size(); ++index) {
            gradient.setColorAt(colors.size() == 1 ? 0 : static_cast<double>(index) / static_cast<double>(colors.size() - 1),
                                colors[index].resolved(scheme));
        }
        painter.fillRect(frame, gradient);
    };
}

// Asked for again at each use inside a painting closure, rather than stored when the layers are
// made.
double analyticsLargeTitle() { return preferredPointSize(TextStyle::largeTitle); }

} // namespace

// Paints the grid with the same spacing formula as gridPatternLines(), but as a texture plus
// strips for the remainder. The two formulas have to change together if both are to describe the
// same grid.
void paintGridPattern(QPainter& painter, const QRectF& frame, double density, const QColor& color) {
    const double spacing = (2.0 - density) * 20.0;
    if (!(spacing > 0) || frame.isEmpty()) {
        return;
    }
    // The grid repeats every `spacing` points: one tile with half a line along
    // each edge (neighbouring tiles complete it), laid as a texture over the
    // frame: a single fill, however many lines.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // An image has whole pixels, so the side is rounded: a spacing of 33.4 at ratio 1 gives 33
    // pixels. The minimum of 1 avoids an empty image when the spacing is less than half a pixel.
    const int side = std::max(1, static_cast<int>(std::lround(spacing * ratio)));
    QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before the lines are drawn on it.
    tile.fill(Qt::transparent);
    {
        // The block ends this painter before the tile goes into the brush, so the drawing on the
        // image is finished by then.
        QPainter tilePainter(&tile);
        tilePainter.setRenderHint(QPainter::Antialiasing);
        // Lets the strips below be given in points although the side was rounded to pixels.
        tilePainter.scale(side / spacing, side / spacing);
        // Each strip is 0.25 wide, and two of them meet where tiles touch, making a line of 0.5.
        // That matches the width used for the strips past the last whole tile.
        tilePainter.fillRect(QRectF(0, 0, 0.25, spacing), color);
        tilePainter.fillRect(QRectF(spacing - 0.25, 0, 0.25, spacing), color);
        tilePainter.fillRect(QRectF(0, 0, spacing, 0.25), color);
        tilePainter.fillRect(QRectF(0, spacing - 0.25, spacing, 0.25), color);
    }
    // Undoes the rounding: 33 pixels at a ratio of 33 / 33.4 cover exactly 33.4 points. Without it
    // the tiles would repeat every 33 points and drift away from the lines drawn below.
    tile.setDevicePixelRatio(side / spacing);
    QBrush brush(tile);
    // A texture repeats from the painter's origin, so it is shifted to make the first tile begin
    // at the frame's corner.
    brush.setTransform(QTransform::fromTranslate(frame.left(), frame.top()));
    // The area that whole tiles can fill. A frame of 110 by 50 with a spacing of 20 gives 100 by
    // 40, leaving a strip 10 wide on the right and one 10 high at the bottom.
    const QSizeF covered(std::floor(frame.width() / spacing) * spacing, std::floor(frame.height() / spacing) * spacing);
    painter.fillRect(QRectF(frame.topLeft(), covered), brush);
    painter.save();
    painter.setPen(Qt::NoPen);
    // Past the last whole tile, the grid's lines continue to the frame's edges.
    if (covered.height() < frame.height()) {
        // Continues the vertical lines through the bottom strip, in the example at 0, 20 and on to
        // 100, from 40 down to 50. In a frame lower than one tile the covered height is 0, and
        // these lines run the full height.
        for (double x = 0; x <= frame.width(); x += spacing) {
            painter.fillRect(QRectF(frame.left() + x - 0.25, frame.top() + covered.height(), 0.5,
                                    frame.height() - covered.height()),
                             color);
        }
    }
    if (covered.width() < frame.width()) {
        // Continues the horizontal lines through the right-hand strip, in the example at 0, 20 and
        // 40, from 100 to 110.
        for (double y = 0; y <= frame.height(); y += spacing) {
            painter.fillRect(QRectF(frame.left() + covered.width(), frame.top() + y - 0.25,
                                    frame.width() - covered.width(), 0.5),
                             color);
        }
    }
    painter.restore();
}

KPICardBackground::KPICardBackground(double performance, KPIType type) : performance(unitClamp(performance)), type(type) {}

// Picks two neighbouring colours of the four in ramp(). A performance of 0 gives {0, 1}, 0.5 gives
// {1, 2} because 1.5 is cut to 1, and 0.7 gives {2, 3}. At exactly 1 the result is {3, 3}, so the
// gradient has the same colour at both ends.
std::pair<int, int> KPICardBackground::rampPair() const {
    const int index = std::clamp(static_cast<int>(performance * 3), 0, 3);
    return {index, std::min(index + 1, 3)};
}

// The comparison is strict: a performance of exactly 0.7 still gives 0.5.
double KPICardBackground::symbolOpacity() const { return performance > 0.7 ? 1.0 : 0.5; }

// Ordered from performance 0 to performance 1. The churn rate runs the other way from revenue,
// green to red, so a high value there ends in red. rampPair() yields indexes up to 3, so a list
// needs four colours.
QList<ThemeColor> KPICardBackground::ramp() const {
    using namespace SystemColors;
    switch (type) {
    case KPIType::revenue:
        return {red(), orange(), yellow(), green()};
    case KPIType::userGrowth:
        return {blue(), cyan(), teal(), mint()};
    case KPIType::conversionRate:
        return {purple(), indigo(), blue(), cyan()};
    case KPIType::churnRate:
        return {green(), yellow(), orange(), red()};
    }
    return {};
}

QString KPICardBackground::symbol() const {
    switch (type) {
    case KPIType::revenue:
        return QStringLiteral("dollarsign.circle.fill");
    case KPIType::userGrowth:
        return QStringLiteral("person.3.fill");
    case KPIType::conversionRate:
        return QStringLiteral("chart.line.uptrend.xyaxis");
    case KPIType::churnRate:
        return QStringLiteral("arrow.down.right.circle.fill");
    }
    return {};
}

QList<ArtworkLayer> KPICardBackground::layers() const {
    const QList<ThemeColor> colors = ramp();
    const auto [first, second] = rampPair();
    // Taken out of the object beforehand, so the closure below owns its copy and does not refer
    // back to this object.
    const QString name = symbol();
    return {
        ArtworkLayer::make(linearGradientPaint({colors[first], colors[second]}, {0, 0}, {1, 1})),
        ArtworkLayer::make(
            [](QPainter& painter, const QRectF& frame, ColorScheme) {
                painter.setPen(Qt::NoPen);
                // The dots depend on the frame's size alone, so moving the frame moves the texture
                // unchanged.
                for (const TextureDot& dot : dotTexture(frame.size())) {
                    painter.setBrush(QColor::fromRgbF(1, 1, 1, static_cast<float>(dot.opacity)));
                    painter.drawEllipse(dot.rect.translated(frame.topLeft()));
                }
            },
            0.3),
        ArtworkLayer::make(
            [name](QPainter& painter, const QRectF& frame, ColorScheme) {
                // Puts the symbol's centre 16 + 40 = 56 points in from the right and bottom edges.
                // In a frame of 200 by 120 at the origin that is 144, 64.
                const double inset = 16;
                const double side = 80;
                paintSymbol(painter, name, QPointF(frame.right() - inset - side / 2, frame.bottom() - inset - side / 2),
                            side, QColor::fromRgbF(1, 1, 1, 0.1f));
            },
            symbolOpacity()),
    };
}

// With the intensity held to 0 to 1, the grid spacing stays between 40 and 20 points, so the
// pattern does not reach the case where it draws nothing.
WidgetBackground::WidgetBackground(double dataIntensity, Trend trend, bool isAlert)
    : dataIntensity(unitClamp(dataIntensity)), trend(trend), isAlert(isAlert) {}

LoopSpec WidgetBackground::pulse() { return {0.8, 0.3, 1000, QEasingCurve::InOutQuad, true}; }

// Returns four layers whether or not there is an alert: base gradient, grid, trend wash and
// border. The border opacity is fixed when this is called, so an animated border needs a new call
// for each step.
QList<ArtworkLayer> WidgetBackground::layers(double borderOpacity) const {
    using namespace SystemColors;
    QList<ArtworkLayer> list;
    list.append(ArtworkLayer::make(isAlert ? linearGradientPaint({red().opacity(0.2), orange().opacity(0.2)}, {0, 0}, {1, 1})
                                           : linearGradientPaint({blue().opacity(0.1), cyan().opacity(0.1)}, {0, 0}, {1, 1})));
    const double density = dataIntensity;
    list.append(ArtworkLayer::make(
        [density](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
            paintGridPattern(painter, frame, density, analyticsColor(gray(), 0.3, scheme));
        },
        0.3));
    // These values stand for a trend that is neither up nor down: gray, running from left to
    // right. Up turns green and runs from the bottom left to the top right, while down turns red
    // and runs from the top left to the bottom right.
    ThemeColor wash = gray();
    QPointF from(0, 0.5);
    QPointF to(1, 0.5);
    if (trend == Trend::up) {
        wash = green();
        from = {0, 1};
        to = {1, 0};
    } else if (trend == Trend::down) {
        wash = red();
        from = {0, 0};
        to = {1, 1};
    }
    // Fades from the wash colour at opacity 0 rather than from another colour, so the hue stays
    // the same along the gradient.
    list.append(ArtworkLayer::make(linearGradientPaint({wash.opacity(0), wash.opacity(0.3)}, from, to), 0.6));
    if (isAlert) {
        list.append(ArtworkLayer::make([borderOpacity](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
            // Multiplied into the painter's opacity instead of replacing it, so an opacity already
            // set on the painter still counts.
            painter.setOpacity(painter.opacity() * borderOpacity);
            painter.setPen(QPen(red().resolved(scheme), 2));
            painter.setBrush(Qt::NoBrush);
            // A 2-point pen is centred on its path, so moving the path in by 1 keeps the whole
            // stroke inside the frame.
            painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 12, 12);
        }));
    } else {
        // An empty layer holds the border's place, so the list keeps its length and positions when
        // the alert goes on or off.
        list.append(ArtworkLayer::make({}));
    }
    return list;
}

// The lists may differ in length: linearGradientPaint() spaces the stops by their number, so the
// three marketing colours land at 0, 0.5 and 1.
QList<ThemeColor> ReportHeaderArtwork::gradient() const {
    using namespace SystemColors;
    switch (reportType) {
    case ReportType::financial:
        return {green(), mint()};
    case ReportType::userAnalytics:
        return {blue(), purple()};
    case ReportType::sales:
        return {orange(), pink()};
    case ReportType::marketing:
        return {purple(), pink(), orange()};
    }
    return {};
}

QStringList ReportHeaderArtwork::symbols() const {
    switch (reportType) {
    case ReportType::financial:
        return {QStringLiteral("dollarsign"), QStringLiteral("chart.bar"), QStringLiteral("arrow.up.right")};
    case ReportType::userAnalytics:
        return {QStringLiteral("person"), QStringLiteral("person.2"), QStringLiteral("person.3")};
    case ReportType::sales:
        return {QStringLiteral("cart"), QStringLiteral("bag"), QStringLiteral("creditcard")};
    case ReportType::marketing:
        return {QStringLiteral("megaphone"), QStringLiteral("star"), QStringLiteral("sparkles")};
    }
    return {};
}

QList<ArtworkLayer> ReportHeaderArtwork::layers() const {
    const QList<double> values = dataPreview;
    const QStringList names = symbols();
    return {
        ArtworkLayer::make(linearGradientPaint(gradient(), {0, 0}, {1, 1})),
        ArtworkLayer::make(
            [values](QPainter& painter, const QRectF& frame, ColorScheme) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.5f));
                // The bar geometry is worked out again for each painting, so it follows the
                // frame's current size.
                for (const QRectF& bar : previewBarRects(frame.size(), values)) {
                    painter.drawRoundedRect(bar.translated(frame.topLeft()), 2, 2);
                }
            },
            0.3),
        ArtworkLayer::make(
            [names](QPainter& painter, const QRectF& frame, ColorScheme) {
                const double side = analyticsLargeTitle();
                // Centres the row of symbols with 20 points between them. If the side were 34,
                // three symbols would take 3 * 34 + 2 * 20 = 142 points, and their centres would
                // lie at -54, 0 and 54 from the middle of the frame.
                const double width = side * static_cast<double>(names.size()) + 20.0 * static_cast<double>(names.size() - 1);
                double x = frame.center().x() - width / 2 + side / 2;
                for (const QString& name : names) {
                    paintSymbol(painter, name, QPointF(x, frame.center().y()), side, QColor::fromRgbF(1, 1, 1, 0.2f));
                    x += side + 20;
                }
            },
            0.5),
    };
}

ChartBackground::GridStyle ChartBackground::gridStyle(ChartType type) {
    switch (type) {
    case ChartType::line:
        return GridStyle::lines;
    case ChartType::bar:
        return GridStyle::columns;
    case ChartType::scatter:
        return GridStyle::dots;
    case ChartType::heatmap:
        return GridStyle::squares;
    }
    return GridStyle::lines;
}

// Fills one of the three lists, depending on the style, and leaves the other two empty.
ChartGridElements chartGridElements(ChartBackground::GridStyle style, QSizeF size) {
    using Style = ChartBackground::GridStyle;
    ChartGridElements elements;
    const double w = size.width();
    const double h = size.height();
    switch (style) {
    case Style::lines:
        // A height of 50 gives lines at 0, 20 and 40; the first lies on the top edge.
        for (double y = 0; y <= h; y += 20) {
            elements.lines.append(QLineF(0, y, w, y));
        }
        break;
    case Style::columns:
        // Keeps 30 points clear at both sides: a width of 100 gives columns centred on 30 and 60.
        // A width below 60 gives none.
        for (double x = 30; x <= w - 30; x += 30) {
            elements.rects.append(QRectF(x - 2, 0, 4, h));
        }
        break;
    case Style::dots:
        // Keeps 25 points clear on all sides, so a size of 100 by 100 gives three by three dots,
        // at 25, 50 and 75.
        for (double x = 25; x <= w - 25; x += 25) {
            for (double y = 25; y <= h - 25; y += 25) {
                elements.circles.append(QRectF(x - 1, y - 1, 2, 2));
            }
        }
        break;
    case Style::squares:
        // Squares of 28 on a step of 30 leave gaps of 2 points between them.
        for (double x = 0; x <= w; x += 30) {
            for (double y = 0; y <= h; y += 30) {
                elements.rects.append(QRectF(x, y, 28, 28));
            }
        }
        break;
    }
    return elements;
}

// The first rectangle is the top right quarter and the second the bottom left. For 100 by 60 they
// are 50 by 30 each, starting at 50, 0 and at 0, 30.
std::pair<QRectF, QRectF> quadrantRects(QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    return {QRectF(w / 2, 0, w / 2, h / 2), QRectF(0, h / 2, w / 2, h / 2)};
}

QList<ArtworkLayer> ChartBackground::layers() const {
    using Style = GridStyle;
    const Style style = gridStyle(chartType);
    // Copied into a local because the closures below capture it by value, not through this object.
    const ThemeColor accent = accentColor;
    QList<ArtworkLayer> list;
    list.append(ArtworkLayer::make([](QPainter& painter, const QRectF& frame, ColorScheme) {
        painter.fillRect(frame, QColor::fromRgbF(0.98f, 0.98f, 0.98f));
    }));
    list.append(ArtworkLayer::make(
        [style](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
            const ChartGridElements elements = chartGridElements(style, frame.size());
            // The ink's strength goes with the style: the squares cover the most area and get the
            // faintest ink, 0.05, while the tiny dots get the strongest, 0.3.
            const double opacity = style == Style::lines ? 0.2 : style == Style::columns ? 0.1 : style == Style::dots ? 0.3 : 0.05;
            const QColor ink = analyticsColor(SystemColors::gray(), opacity, scheme);
            painter.setPen(QPen(ink, 0.5));
            // One list has content for a given style, so one of these three loops draws and the
            // other two pass over empty lists. The lines need the pen set above; the shapes after
            // them are filled without an outline.
            for (const QLineF& line : elements.lines) {
                painter.drawLine(line.translated(frame.topLeft()));
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            for (const QRectF& rect : elements.rects) {
                painter.drawRect(rect.translated(frame.topLeft()));
            }
            for (const QRectF& circle : elements.circles) {
                painter.drawEllipse(circle.translated(frame.topLeft()));
            }
        },
        0.2));
    if (showsQuadrantTints()) {
        list.append(ArtworkLayer::make(
            [accent](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
                const auto [top, bottom] = quadrantRects(frame.size());
                painter.fillRect(top.translated(frame.topLeft()), analyticsColor(accent, 0.1, scheme));
                painter.fillRect(bottom.translated(frame.topLeft()), analyticsColor(SystemColors::red(), 0.1, scheme));
            },
            0.1));
    } else {
        // Stands in for the tints so that the list has four layers in either case.
        list.append(ArtworkLayer::make({}, 0.1));
    }
    // Runs straight down the middle, from a fully transparent accent at the top to opacity 0.1 at
    // the bottom.
    list.append(ArtworkLayer::make(linearGradientPaint({accent.opacity(0), accent.opacity(0.1)}, {0.5, 0}, {0.5, 1}), 0.5));
    return list;
}

StatusIndicatorArtwork::StatusIndicatorArtwork(SystemStatus status, double value, bool isAnimated)
    : status(status), value(unitClamp(value)), isAnimated(isAnimated) {}

ThemeColor StatusIndicatorArtwork::color() const {
    switch (status) {
    case SystemStatus::health:
        return SystemColors::green();
    case SystemStatus::apiStatus:
        return SystemColors::blue();
    case SystemStatus::databaseLoad:
        return SystemColors::orange();
    case SystemStatus::traffic:
        return SystemColors::purple();
    }
    return {};
}

QString StatusIndicatorArtwork::symbol() const {
    switch (status) {
    case SystemStatus::health:
        return QStringLiteral("heart.fill");
    case SystemStatus::apiStatus:
        return QStringLiteral("network");
    case SystemStatus::databaseLoad:
        return QStringLiteral("cylinder.fill");
    case SystemStatus::traffic:
        return QStringLiteral("arrow.left.arrow.right");
    }
    return {};
}

// Derives the symbol and ring values from one sine wave, so they move together. At a phase of 0
// the result is {0.8, 1.0, 1.0}, at a quarter turn {1.0, 1.3, 0.0}, and at three quarters {0.6,
// 0.7, 1.0}, where the clamp cuts 2 down to 1. Without animation the phase is ignored.
StatusIndicatorArtwork::Pulse StatusIndicatorArtwork::pulseAt(double phase) const {
    if (!isAnimated) {
        return {0.8, 1.0, 0.5};
    }
    const double wave = std::sin(phase);
    return {0.8 + 0.2 * wave, 1.0 + 0.3 * wave, std::clamp(1.0 - wave, 0.0, 1.0)};
}

// The range is one whole period of the sine in pulseAt(), so its values agree at both ends and
// starting over causes no jump.
LoopSpec StatusIndicatorArtwork::loop() { return {0, 2 * std::numbers::pi, 2000, QEasingCurve::InOutQuad, false}; }

QList<ArtworkLayer> StatusIndicatorArtwork::layers(double phase) const {
    const ThemeColor tint = color();
    // Evaluated here and not while painting, so the closures keep the pulse of this phase. The
    // caller has to ask for new layers to move the animation on.
    const Pulse pulse = pulseAt(phase);
    const double progress = value;
    const QString name = symbol();
    // The largest circle that fits, centred: a frame of 200 by 100 gives one of diameter 100 with
    // 50 points free on either side. The background, the arc and the ring share it, so they stay
    // concentric.
    const auto circleIn = [](const QRectF& frame) {
        const double side = std::min(frame.width(), frame.height());
        return QRectF(frame.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    };
    QList<ArtworkLayer> list;
    list.append(ArtworkLayer::make([tint, circleIn](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(analyticsColor(tint, 0.2, scheme));
        painter.drawEllipse(circleIn(frame));
    }));
    list.append(ArtworkLayer::make(
        [tint, progress, circleIn](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
            if (progress <= 0) {
                return;
            }
            // Qt counts arc angles in sixteenths of a degree, from three o'clock and
            // counter-clockwise. A progress of 0.25 therefore starts at 1440, the top, and spans
            // -1440, a quarter turn clockwise. The flat cap ends the arc at that angle instead of
            // running past it.
            painter.setPen(QPen(tint.resolved(scheme), 8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            // From the top, clockwise.
            painter.drawArc(circleIn(frame), 90 * 16, -static_cast<int>(std::lround(progress * 360 * 16)));
        },
        1, 0.9));
    list.append(ArtworkLayer::make(
        [tint, name](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
            paintSymbol(painter, name, frame.center(), analyticsLargeTitle(), tint.resolved(scheme));
        },
        1, pulse.symbolScale));
    if (showsPulseRing()) {
        list.append(ArtworkLayer::make([tint, pulse, circleIn](QPainter& painter, const QRectF& frame, ColorScheme scheme) {
            const QRectF circle = circleIn(frame);
            const QPointF centre = circle.center();
            painter.save();
            // Moving to the centre, scaling and moving back makes the ring grow around its own
            // middle; scaling alone would also push it away from the painter's origin. At a scale
            // of 1.3 a circle of 100 becomes 130 across, and the 2-point pen widens to 2.6 with
            // it.
            painter.translate(centre);
            painter.scale(pulse.ringScale, pulse.ringScale);
            painter.translate(-centre);
            painter.setOpacity(painter.opacity() * pulse.ringOpacity);
            painter.setPen(QPen(tint.resolved(scheme), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle);
            painter.restore();
        }));
    } else {
        // Keeps the list at four layers when there is no ring.
        list.append(ArtworkLayer::make({}));
    }
    return list;
}

} // namespace PeloxComponents::Kit
