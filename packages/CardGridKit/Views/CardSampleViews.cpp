/*
 * Builds the sample widget of a catalog card and paints the finance samples from constants.
 * sampleView looks the id up in the catalog first, then among the registered builders, and last
 * picks one of the bodies here and wraps it in a CardChrome. The finance bodies share SampleBody,
 * which opens the painter and hands the widget's rectangle to draw; colours and fonts are read
 * from the theme at each paint. registerSampleView fills the map that sampleView and
 * sampleIsPlaceholder read, so a card library has to register before its sample is asked for;
 * widgets already built do not change.
 */
#include "CardGridKit/Views/CardSampleViews.h"

#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/CardValueFormat.h"
#include "CardGridKit/Views/CardChrome.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "CardGridKit/Views/QtNumberLocale.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

namespace CardGridViews {

using CardGridKit::CardValueFormat;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// A string_view need not end in a null character, so the length is passed along with the pointer.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString money(double value) {
    return QString::fromStdString(CardValueFormat::usd().format(value, numberLocale()));
}

// The number is formatted without its sign and the sign is put in front by hand, so a minus is the
// typographic U+2212 whatever the locale uses. Zero counts as positive: -8.5 gives "−8.5%" and 0
// gives "+0.0%" in an English locale.
QString signedPercent(double value) {
    const QString number = QLocale().toString(std::abs(value), 'f', 1);
    return (value < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + number + QStringLiteral("%");
}

// A card body painted from the theme: subclasses draw into the content rect.
class SampleBody : public PeloxComponents::Themed<QWidget> {
public:
    SampleBody() { setMinimumHeight(60); }
    QSize sizeHint() const override { return {200, 110}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter, QRectF(rect()));
    }
    virtual void draw(QPainter& painter, const QRectF& area) = 0;

    // Leaves its font and pen set on the painter, so code that draws shapes after a text has to
    // set its own pen again.
    void drawText(QPainter& painter, const QRectF& area, const QString& text, FontRole font, ColorRole color,
                  int flags = Qt::AlignLeft | Qt::AlignTop) {
        painter.setFont(theme().font(font));
        painter.setPen(theme().color(color));
        painter.drawText(area, flags, text);
    }
    // Bodies stack their texts by adding up these heights, so the role passed here has to be the
    // one the text above was drawn with.
    double lineHeight(FontRole font) const { return QFontMetricsF(theme().font(font)).height(); }
};

class CashFlowBody final : public SampleBody {
protected:
    void draw(QPainter& painter, const QRectF& area) override {
        static constexpr std::array<double, 7> week = {180, -60, 240, 90, -140, 310, 428};
        static constexpr std::array<const char*, 7> labels = {"M", "T", "W", "T", "F", "S", "S"};
        const double half = area.width() / 2;
        drawText(painter, area, money(428.5), FontRole::title2, ColorRole::primaryText);
        drawText(painter, area.adjusted(0, lineHeight(FontRole::title2), 0, 0), QStringLiteral("Earned today"),
                 FontRole::caption, ColorRole::secondaryText);
        drawText(painter, area.adjusted(half, 0, 0, 0), money(3120), FontRole::title2, ColorRole::primaryText);
        drawText(painter, area.adjusted(half, lineHeight(FontRole::title2), 0, 0), QStringLiteral("Projected"),
                 FontRole::caption, ColorRole::secondaryText);

        // The chart starts below the two text lines and a gap of 10. It keeps a height of at least
        // 10 even when the card is too short for it, and then the day letters can fall below the
        // widget's edge.
        const double top = area.top() + lineHeight(FontRole::title2) + lineHeight(FontRole::caption) + 10;
        const double labelHeight = lineHeight(FontRole::caption2);
        const QRectF chart(area.left(), top, area.width(), std::max(10.0, area.bottom() - top - labelHeight));
        // Compares by magnitude but returns the signed value, which is why the division below
        // takes its absolute value again. It is 428 for this week and must not be zero.
        const double largest = *std::max_element(week.begin(), week.end(), [](double a, double b) {
            return std::abs(a) < std::abs(b);
        });
        // The zero line sits 70% down the chart, leaving the upper part for earnings and the lower
        // 30% for losses.
        const double zero = chart.top() + chart.height() * 0.7;
        const double slot = chart.width() / week.size();
        for (std::size_t i = 0; i < week.size(); ++i) {
            // Each side is scaled to its own room, so no bar can leave the chart. In a chart 100
            // high, 428 rises the full 70, while -140 hangs 140 / 428 * 30, about 9.8, below the
            // zero line.
            const double scale = week[i] >= 0 ? (zero - chart.top()) : (chart.bottom() - zero);
            const double h = std::abs(week[i]) / std::abs(largest) * scale;
            const QRectF bar(chart.left() + slot * i + slot * 0.25, week[i] >= 0 ? zero - h : zero, slot * 0.5, h);
            // Set again on every pass because the day letter drawn at the end of the previous one
            // left a text pen, which would outline the bar.
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme().color(week[i] >= 0 ? ColorRole::success : ColorRole::error));
            painter.drawRoundedRect(bar, 2, 2);
            drawText(painter, QRectF(chart.left() + slot * i, chart.bottom(), slot, labelHeight),
                     QString::fromLatin1(labels[i]), FontRole::caption2, ColorRole::tertiaryText, Qt::AlignCenter);
        }
    }
};

class BudgetGaugeBody final : public SampleBody {
protected:
    void draw(QPainter& painter, const QRectF& area) override {
        constexpr double spent = 2140;
        constexpr double budget = 3200;
        const double side = std::min(area.height(), area.width() * 0.5);
        const QRectF dial(area.left(), area.top(), side, side);
        const double width = std::max(6.0, side * 0.1);
        // A pen straddles the line it follows, so the ring is inset by half its width to keep the
        // stroke inside the dial. A dial of 110 has a stroke of 11 and an inset of 5.5.
        const QRectF ring = dial.adjusted(width / 2, width / 2, -width / 2, -width / 2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme().color(ColorRole::tertiaryBackground), width, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The track
        // starts at the lower left (225°) and runs 270° clockwise, hence the negative span,
        // leaving the gap at the bottom.
        painter.drawArc(ring, 225 * 16, -270 * 16);
        painter.setPen(QPen(theme().color(ColorRole::brandPrimary), width, Qt::SolidLine, Qt::RoundCap));
        // The product turns to double at spent, so no integer division loses the fraction: -4320 *
        // 2140 / 3200 is -2889, about 180.6° of the 270°.
        painter.drawArc(ring, 225 * 16, static_cast<int>(-270 * 16 * spent / budget));
        // 2140 / 3200 is 66.875%, shown rounded as 67%.
        drawText(painter, dial, QLocale().toString(std::lround(spent / budget * 100)) + QStringLiteral("%"),
                 FontRole::headline, ColorRole::primaryText, Qt::AlignCenter);
        const QRectF text = area.adjusted(side + CardChromeMetrics::stack() * 2, 0, 0, 0);
        drawText(painter, text, money(spent), FontRole::title3, ColorRole::primaryText);
        drawText(painter, text.adjusted(0, lineHeight(FontRole::title3), 0, 0),
                 QStringLiteral("of ") + money(budget), FontRole::caption, ColorRole::secondaryText);
        drawText(painter, text.adjusted(0, lineHeight(FontRole::title3) + lineHeight(FontRole::caption) + 6, 0, 0),
                 signedPercent(-8.5) + QStringLiteral(" vs last month"), FontRole::caption, ColorRole::success);
    }
};

class CompositionBody final : public SampleBody {
protected:
    void draw(QPainter& painter, const QRectF& area) override {
        static const std::array<std::pair<const char*, double>, 4> segments = {
            {{"Housing", 1450}, {"Food", 620}, {"Transport", 340}, {"Other", 510}}};
        // The sum, 2920, is both the headline amount and the divisor of the segment widths, so the
        // segments fill the bar exactly.
        const double total =
            std::accumulate(segments.begin(), segments.end(), 0.0, [](double sum, const auto& s) { return sum + s.second; });
        drawText(painter, area, money(total), FontRole::title2, ColorRole::primaryText);
        drawText(painter, area, signedPercent(-4.8), FontRole::caption, ColorRole::success, Qt::AlignRight | Qt::AlignTop);
        const double top = area.top() + lineHeight(FontRole::title2) + 8;
        const QRectF bar(area.left(), top, area.width(), 10);
        const auto& palette = theme().chartPalette();
        double x = bar.left();
        QPainterPath clip;
        // The segments are plain rectangles; clipping them to the rounded bar rounds only the two
        // outer ends.
        clip.addRoundedRect(bar, 5, 5);
        painter.save();
        painter.setClipPath(clip);
        for (std::size_t i = 0; i < segments.size(); ++i) {
            // In a bar 292 wide, the four segments are 145, 62, 34 and 51 wide.
            const double w = bar.width() * segments[i].second / total;
            // The colours repeat when the palette is shorter than the list. The check for an empty
            // palette also keeps the remainder from dividing by zero. The legend dots pick their
            // colour the same way and have to stay in step with this.
            painter.fillRect(QRectF(x, bar.top(), w, bar.height()),
                             palette.isEmpty() ? theme().color(ColorRole::brandPrimary) : palette[static_cast<qsizetype>(i) % palette.size()]);
            x += w;
        }
        // Drops the clip, which would otherwise hide the legend below the bar.
        painter.restore();
        const double row = lineHeight(FontRole::caption) + 2;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const double y = bar.bottom() + 8 + row * static_cast<double>(i);
            // Only rows that fit whole are drawn, so a low card loses its last entries rather than
            // showing one cut in half.
            if (y + row > area.bottom()) {
                break;
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette.isEmpty() ? theme().color(ColorRole::brandPrimary) : palette[static_cast<qsizetype>(i) % palette.size()]);
            painter.drawEllipse(QRectF(area.left(), y + row / 2 - 3, 6, 6));
            drawText(painter, QRectF(area.left() + 12, y, area.width() - 12, row), QString::fromLatin1(segments[i].first),
                     FontRole::caption, ColorRole::secondaryText, Qt::AlignLeft | Qt::AlignVCenter);
            drawText(painter, QRectF(area.left(), y, area.width(), row), money(segments[i].second), FontRole::caption,
                     ColorRole::primaryText, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
};

// A card whose dashboard view is not part of this kit yet: its symbol, its
// description and the size it is shown at.
class PlaceholderBody final : public PeloxComponents::Themed<QWidget> {
public:
    PlaceholderBody(QString symbol, QString description, CardGridKit::CardSize size)
        : m_symbol(std::move(symbol)), m_description(std::move(description)), m_size(size) {
        setObjectName(QStringLiteral("samplePlaceholder"));
        setMinimumHeight(40);
    }
    QSize sizeHint() const override { return {160, 90}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto& palette = theme();
        // The symbol shrinks with low cards: at the minimum height of 40 it is 16, and from a
        // height of 70 it stays at 28.
        const double side = std::min(28.0, height() * 0.4);
        QColor tint = palette.color(ColorRole::brandPrimary);
        painter.drawPixmap(QPointF(0, 0), Symbols::pixmap(m_symbol, static_cast<int>(std::lround(side)), tint,
                                                          devicePixelRatioF()));
        // Tiles and pills show the symbol alone; other sizes add the description in the space
        // beneath it.
        const bool compact = m_size == CardGridKit::CardSize::tile || m_size == CardGridKit::CardSize::pill;
        if (compact) {
            return;
        }
        painter.setFont(palette.font(FontRole::callout));
        painter.setPen(palette.color(ColorRole::secondaryText));
        painter.drawText(QRectF(0, side + 8, width(), height() - side - 8), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                         m_description);
    }

private:
    QString m_symbol;
    QString m_description;
    CardGridKit::CardSize m_size;
};

// sampleView picks the body by position in this array, so a reordering or a new entry needs a
// matching change there.
const std::array<std::string_view, 3> builtHere = {"cardgridkit.finance.cash-flow-overview",
                                                   "cardgridkit.finance.budget-gauge",
                                                   "cardgridkit.finance.composition-bar"};

// The map is created on first use, so a registration made during static initialisation works in
// whatever order the libraries start. The transparent comparison allows lookups by string_view
// without building a string.
std::map<std::string, SampleViewBuilder, std::less<>>& registeredSampleViews() {
    static std::map<std::string, SampleViewBuilder, std::less<>> builders;
    return builders;
}

} // namespace

// The id is not checked against the catalog here, but sampleView returns null for an unknown one
// before it looks in this map. The builder must be callable, since sampleView invokes it untested.
void registerSampleView(std::string id, SampleViewBuilder builder) {
    registeredSampleViews()[std::move(id)] = std::move(builder);
}

// Mirrors the branches of sampleView: the id is in the catalog, has no registered builder and is
// not drawn here. A change to either function has to be made in both.
bool sampleIsPlaceholder(std::string_view id) {
    return CardGridKit::CardGridKitLibrary::containsCard(id) && !registeredSampleViews().contains(id) &&
           std::find(builtHere.begin(), builtHere.end(), id) == builtHere.end();
}

QWidget* sampleView(std::string_view id, CardGridKit::CardSize size) {
    const auto definition = CardGridKit::CardGridKitLibrary::card(id);
    if (!definition) {
        return nullptr;
    }
    // Looked up before the bodies below, so a registration also replaces one of the samples drawn
    // in this kit. The builder's widget is returned without a CardChrome around it, and a null
    // from it is passed on to the caller.
    if (const auto registered = registeredSampleViews().find(id); registered != registeredSampleViews().end()) {
        QWidget* card = registered->second(size);
        if (card != nullptr) card->setProperty("cardId", qt(id));
        return card;
    }
    QWidget* body = nullptr;
    QString title = QString::fromStdString(definition->displayName);
    if (id == builtHere[0]) {
        body = new CashFlowBody;
    } else if (id == builtHere[1]) {
        body = new BudgetGaugeBody;
    } else if (id == builtHere[2]) {
        body = new CompositionBody;
        // Takes the place of the catalog's display name in the card's title.
        title = QStringLiteral("Spending Mix");
    } else {
        body = new PlaceholderBody(QString::fromStdString(definition->icon), QString::fromStdString(definition->description),
                                   size);
    }
    auto* chrome = new CardChrome(title, QString::fromStdString(definition->icon), std::nullopt, false,
                                  size == CardGridKit::CardSize::tile || size == CardGridKit::CardSize::pill, body);
    // Registered cards get the same property, so a card's id can be read from the returned widget
    // whichever branch made it.
    chrome->setProperty("cardId", qt(id));
    return chrome;
}

} // namespace CardGridViews
