/*
 * Paints three percentage gauges in paintEvent and builds a demo screen that switches between two
 * of them. Each paint works out its layout and colours afresh from the widget's data, its style
 * and the current theme. Text goes through paintCentredLine, whose returned bottom edge can serve
 * as the top of the next piece, while arcs and track are left to ChartKit's painters, which take
 * their colours in a look struct. The two ring painters also return a rectangle, and the figure is
 * placed by it. The demo keeps one card per gauge and only shows or hides them.
 */
#include "ChartComponents/Views/Gallery/GaugeViews.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ChartComponents/Views/Facilities/FacilityPanel.h"
#include "ChartKit/Radial/RingPainter.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"
#include "ReportTheme/ReportDesignTokens.h"

namespace ChartComponents {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// Scales the alpha the colour already has instead of replacing it, so a half-transparent style
// colour stays fainter than an opaque one: alpha 0.5 at opacity 0.4 gives 0.2.
QColor gaugeOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QFont gaugeWeighted(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

// Centred lines from `top`, each wrapped to `width`; returns the bottom.
double paintCentredLine(QPainter& painter, const QString& text, const QFont& font, const QColor& color, double left,
                        double top, double width) {
    painter.setFont(font);
    painter.setPen(color);
    // The height of 10'000 is only a generous limit for measuring. Measuring and drawing must use
    // the same width and flags, or the text could wrap differently from the height that is
    // returned.
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 10'000),
                                                           Qt::AlignHCenter | Qt::TextWordWrap, text);
    painter.drawText(QRectF(left, top, width, bounds.height()), Qt::AlignHCenter | Qt::TextWordWrap, text);
    return top + bounds.height();
}

} // namespace

// The comparison is made on the unresolved style colours, not on what they look like in the theme.
// A caller that passes the default colour on purpose therefore gets the fallback too.
QColor effectiveStyleColor(const ChartKit::ChartColor& color, const ChartKit::ChartColor& defaultColor,
                           const QColor& fallback, const PeloxComponents::ResolvedTheme& theme) {
    return color == defaultColor ? fallback : color.resolve(theme);
}

RingChartView::RingChartView(RingChartData data, ChartStyle style, bool, QWidget* parent)
    : Themed<QWidget>(parent), m_data(std::move(data)), m_style(style) {
    setObjectName(QStringLiteral("ringChartView"));
    setMinimumSize(160, 200);
}

// The band picks how strongly the two stops show: the top band uses both colours at full strength,
// the lower ones fade the first stop, and the low band fades both. Low leaves the switch by break
// and is answered by the return below it, so every path returns two stops.
QList<QColor> RingChartView::ringColors() const {
    const auto& current = theme();
    const QColor primary = m_style.primaryColor.resolve(current);
    const QColor secondary = m_style.secondaryColor.resolve(current);
    switch (ringColorBand(m_data.percentage)) {
    case RingColorBand::high: return {secondary, primary};
    case RingColorBand::good: return {gaugeOpacity(primary, 0.75), primary};
    case RingColorBand::middle: return {gaugeOpacity(secondary, 0.85), primary};
    case RingColorBand::low: break;
    }
    return {gaugeOpacity(secondary, 0.7), gaugeOpacity(primary, 0.85)};
}

// Works from the bottom up: the description is measured first, the ring gets the height that is
// left, and the centre text is then fitted into the rectangle paintRing returns.
void RingChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto& current = theme();
    const QColor text = m_style.textColor.resolve(current);
    const double small = current.layout().spacingSmall();
    // The description under the ring takes the height it needs.
    double descriptionHeight = 0;
    const QFont caption = current.font(FontRole::caption);
    const QString description = m_data.description ? QString::fromStdString(*m_data.description) : QString();
    if (m_data.description) {
        // The width here must match the one the description is drawn with at the end, and the 8 is
        // the gap above it. In a widget 280 high, a description 30 high takes 38, the ring block
        // is 242 high, and the text runs from 250 to 280.
        descriptionHeight = QFontMetricsF(caption)
                                .boundingRect(QRectF(0, 0, width() - 2 * small, 10'000),
                                              Qt::AlignHCenter | Qt::TextWordWrap, description)
                                .height() +
                            8;
    }
    // A description taller than the widget leaves an empty block, not one of negative height.
    const QRectF block(0, 0, width(), std::max(0.0, height() - descriptionHeight));
    // The background lies behind the ring block only, so the description stands outside it. A
    // fully transparent style colour skips the fill.
    if (m_style.backgroundColor.opacity() > 0) {
        QPainterPath background;
        background.addRoundedRect(block, m_style.cornerRadius, m_style.cornerRadius);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(background, m_style.backgroundColor.resolve(current));
    }
    ChartKit::RingLook look;
    look.width = 18;
    look.track = gaugeOpacity(m_style.secondaryColor.resolve(current), 0.15);
    look.arcStops = ringColors();
    const QRectF inner = ChartKit::paintRing(painter, block, m_data.percentage, look);
    // The figure, label and subtitle centred in the ring.
    QStringList lines;
    // The three lists run in step: entry i of each describes the same line. A new line must append
    // to all three, as the drawing loop indexes them together.
    QList<QFont> fonts;
    QList<QColor> colours;
    if (m_data.showPercentage) {
        lines << QString::fromStdString(m_data.formattedPercentage());
        fonts << gaugeWeighted(current.font(FontRole::headline), QFont::Bold);
        colours << m_style.primaryColor.resolve(current);
    }
    if (m_data.label) {
        lines << QString::fromStdString(*m_data.label);
        fonts << gaugeWeighted(caption, QFont::DemiBold);
        colours << text;
    }
    if (m_data.subtitle) {
        lines << QString::fromStdString(*m_data.subtitle);
        fonts << current.font(FontRole::caption2);
        colours << gaugeOpacity(text, 0.7);
    }
    // Each text counts as one line of its font, with a gap between neighbours. Heights of 20, 14
    // and 12 with gaps of 4 make 54, so the first line starts 27 above the centre.
    double total = 0;
    for (const QFont& font : fonts) total += QFontMetricsF(font).height();
    // The lower bound of 0 matters when no line is shown: without it the count of gaps would be
    // -1.
    total += std::max<qsizetype>(0, lines.size() - 1) * current.layout().spacingXS();
    double y = inner.center().y() - total / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The returned bottom plus the gap is the next line's top. The gap added after the last
        // line has no effect, since y is not read again.
        y = paintCentredLine(painter, lines[i], fonts[i], colours[i], inner.left() + small, y,
                             std::max(0.0, inner.width() - 2 * small)) +
            current.layout().spacingXS();
    }
    if (m_data.description) {
        paintCentredLine(painter, description, caption, gaugeOpacity(text, 0.75), small, block.bottom() + 8,
                         width() - 2 * small);
    }
}

RingPercentView::RingPercentView(RingPercentData data, ChartStyle style, bool animationsEnabled, QWidget* parent)
    : Themed<QWidget>(parent), m_data(std::move(data)), m_style(style), m_animationsEnabled(animationsEnabled) {
    setObjectName(QStringLiteral("ringPercentView"));
    setMinimumSize(200, 110);
}

// Delegates to the full constructor, with `animate` going both into the data and into the widget's
// own flag. The lambda is called while the arguments are being built, so its references to the
// parameters are still valid.
RingPercentView::RingPercentView(double percent, bool animate, std::optional<ChartKit::ChartColor> primaryColor,
                                 std::optional<ChartKit::ChartColor> secondaryColor, QWidget* parent)
    : RingPercentView(RingPercentData::make(percent, animate, 1, true, 5, true, std::nullopt, std::nullopt, std::nullopt),
                      [&] {
                          namespace Semantic = ReportTheme::AppleDesignSystem::Colors::Semantic;
                          // The chosen colours travel in the style, so the effective colour
                          // methods judge them like any other style: one that equals the default
                          // style's colour still gives way to the data's colour or the theme's.
                          ChartStyle style = ChartStyle::themed(
                              primaryColor.value_or(ChartKit::ChartColor::adaptive(Semantic::accent())),
                              secondaryColor.value_or(ChartKit::ChartColor::adaptive(Semantic::secondary())),
                              ChartKit::ChartColor::exact(Qt::transparent),
                              ChartKit::ChartColor::adaptive(Semantic::label()));
                          return style;
                      }(),
                      animate, parent) {}

// Three sources in order: a style colour that differs from the default, then the data's hex
// string, then the theme's brand colour. A string that colorFromHexString cannot turn into a
// colour falls through to the theme.
QColor RingPercentView::effectivePrimaryColor() const {
    const auto& defaults = ChartStyle::defaultStyle();
    if (!(m_style.primaryColor == defaults.primaryColor)) return m_style.primaryColor.resolve(theme());
    if (m_data.primaryColor) {
        if (const auto hex = colorFromHexString(*m_data.primaryColor)) {
            // The components are passed on unscaled, so fromRgbF reads them as fractions from 0 to
            // 1.
            return QColor::fromRgbF(static_cast<float>(hex->red), static_cast<float>(hex->green),
                                    static_cast<float>(hex->blue), static_cast<float>(hex->alpha));
        }
    }
    return theme().color(ColorRole::brandPrimary);
}

// The same order of sources as for the primary colour, but ending at the theme's secondary text
// colour. The track and the ticks both derive from it at different opacities.
QColor RingPercentView::effectiveSecondaryColor() const {
    const auto& defaults = ChartStyle::defaultStyle();
    if (!(m_style.secondaryColor == defaults.secondaryColor)) return m_style.secondaryColor.resolve(theme());
    if (m_data.secondaryColor) {
        if (const auto hex = colorFromHexString(*m_data.secondaryColor)) {
            return QColor::fromRgbF(static_cast<float>(hex->red), static_cast<float>(hex->green),
                                    static_cast<float>(hex->blue), static_cast<float>(hex->alpha));
        }
    }
    return theme().color(ColorRole::secondaryText);
}

// Unlike the arc's colours, the text colour has no source in the data: it is the style's or the
// theme's.
QColor RingPercentView::effectiveTextColor() const {
    return effectiveStyleColor(m_style.textColor, ChartStyle::defaultStyle().textColor,
                               theme().color(ColorRole::secondaryText), theme());
}

// Fits the half ring first and then stacks the text upwards from its base line. The arch sets the
// vertical position of the text, while the rectangle from paintHalfRing sets its left edge and
// width.
void RingPercentView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto& current = theme();
    // A 2:1 area, centred.
    const double w = std::min<double>(width(), 2.0 * height());
    // Room under the arch's ends for the round caps and the end ticks.
    const double h = std::max(0.0, std::min(w / 2, height() - 10.0));
    const QRectF area((width() - 2 * h) / 2, (height() - 10 - h) / 2, 2 * h, h);
    const std::vector<double> ticks = m_data.showTickMarks ? m_data.tickMarkPositions() : std::vector<double>{};
    ChartKit::HalfRingLook look;
    look.width = 16;
    look.track = gaugeOpacity(effectiveSecondaryColor(), 0.15);
    look.value = effectivePrimaryColor();
    look.ticks = gaugeOpacity(effectiveSecondaryColor(), 0.4);
    const QRectF under = ChartKit::paintHalfRing(painter, area, m_data.arcFraction(), ticks, look);
    // The label belongs to the figure: with the percentage switched off, neither is drawn and only
    // the arch remains.
    if (!m_data.showPercentage) return;
    const QFont figure = gaugeWeighted(current.font(FontRole::title1), QFont::Bold);
    const QFont label = current.font(FontRole::caption);
    const double figureHeight = QFontMetricsF(figure).height();
    const double labelHeight = m_data.label ? QFontMetricsF(label).height() : 0;
    // Figure and label together end 16 above the base line. With the base at 110, a figure 34 high
    // and a label 15 high, the top is 45 and the label ends at 94. Without a label its height
    // counts as 0 and the figure moves down.
    const double top = area.bottom() - 16 - figureHeight - labelHeight;
    double y = paintCentredLine(painter, QString::fromStdString(m_data.formattedPercentage()), figure,
                                effectivePrimaryColor(), under.left(), top, under.width());
    if (m_data.label) {
        paintCentredLine(painter, QString::fromStdString(*m_data.label), label, effectiveTextColor(), under.left(), y,
                         under.width());
    }
}

StudentComparisonGauge::StudentComparisonGauge(StudentComparisonData data, ChartStyle style, bool, QWidget* parent)
    : Themed<QWidget>(parent), m_data(std::move(data)), m_style(style) {
    setObjectName(QStringLiteral("studentComparisonGauge"));
}

QColor StudentComparisonGauge::effectivePrimaryColor() const {
    return effectiveStyleColor(m_style.primaryColor, ChartStyle::defaultStyle().primaryColor,
                               theme().color(ColorRole::brandPrimary), theme());
}

// The fallback is the second colour of the theme's chart palette. The size check keeps a palette
// with fewer than two entries from being read past its end.
QColor StudentComparisonGauge::effectiveSecondaryColor() const {
    const auto& palette = theme().chartPalette();
    const QColor fallback = palette.size() > 1 ? palette[1] : theme().color(ColorRole::brandSecondary);
    return effectiveStyleColor(m_style.secondaryColor, ChartStyle::defaultStyle().secondaryColor, fallback, theme());
}

// Lays everything out from the top down with y as a running cursor: figure, caption, track, ticks
// with their labels, and interpretation. Changing the height of one part moves all that follow,
// provided y is advanced by the same amount.
void StudentComparisonGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto& current = theme();
    const double xs = current.layout().spacingXS();
    const double small = current.layout().spacingSmall();
    const double inset = 8;
    // The track keeps `inset` free on both sides, and the tick positions below use the same inset
    // and width so that they line up with it. In a widget 300 wide the track is 284, and a tick at
    // fraction 0.25 stands at 8 + 71 = 79.
    const double trackWidth = std::max(0.0, width() - 2 * inset);
    double y = 0;
    y = paintCentredLine(painter, QString::fromStdString(m_data.formattedPercentile()),
                         gaugeWeighted(current.font(FontRole::title1), QFont::Bold), effectivePrimaryColor(), 0, y,
                         width());
    y = paintCentredLine(painter, tr("Percentile"), gaugeWeighted(current.font(FontRole::callout), QFont::Medium),
                         current.color(ColorRole::secondaryText), 0, y + xs, width()) +
        small;
    const QColor primary = effectivePrimaryColor();
    ChartKit::LinearGaugeLook look;
    look.track = effectiveStyleColor(m_style.backgroundColor, ChartStyle::defaultStyle().backgroundColor,
                                     current.color(ColorRole::secondaryBackground), current);
    look.fill = gaugeOpacity(primary, 0.3);
    look.indicator = primary;
    ChartKit::paintLinearGauge(painter, QRectF(inset, y, trackWidth, 20), m_data.fillFraction(), look);
    // The 20 is the track height passed to paintLinearGauge just above; the two must change
    // together.
    y += 20 + xs;
    // Each tick stands at its value on the track; its label is centred under
    // it and kept inside the widget at the ends.
    const QFont tickFont = gaugeWeighted(current.font(FontRole::caption2), QFont::Medium);
    const QFontMetricsF tickMetrics(tickFont);
    const QColor tickColour = gaugeOpacity(effectiveSecondaryColor(), 0.4);
    for (const auto& tick : StudentComparisonData::scaleTicks()) {
        const double centre = inset + trackWidth * tick.fraction;
        painter.fillRect(QRectF(centre - 0.5, y, 1, 6), tickColour);
        const QString label = QStringLiteral("%1%").arg(tick.percentile);
        // The 2 extra pixels give the label slack, since paintCentredLine wraps text to the width
        // it is given.
        const double labelWidth = tickMetrics.horizontalAdvance(label) + 2;
        // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
        // With a label 22 wide in a widget 300 wide, the tick at 8 would put it at -3 and it moves
        // to 0; the tick at 292 would put it at 281 and it moves to 278.
        const double left = std::clamp(centre - labelWidth / 2, 0.0, std::max(0.0, width() - labelWidth));
        paintCentredLine(painter, label, tickFont, current.color(ColorRole::secondaryText), left, y + 8, labelWidth);
    }
    // The loop leaves y at the top of the ticks, so the whole tick row is added once here: the 8
    // down to the labels, one line of label text and the gap below.
    y += 8 + QFontMetricsF(tickFont).height() + small;
    if (m_data.showInterpretation) {
        const QColor text = effectiveStyleColor(m_style.textColor, ChartStyle::defaultStyle().textColor,
                                                current.color(ColorRole::primaryText), current);
        paintCentredLine(painter, QString::fromStdString(m_data.interpretationText()),
                         gaugeWeighted(current.font(FontRole::footnote), QFont::Medium), text, small, y,
                         width() - 2 * small);
    }
}

// Builds the title, the tab bar, a scroll area with both cards and the information box. Both
// gauges get the same percentile, so that they can be compared directly.
StudentComparisonChartDemo::StudentComparisonChartDemo(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("studentComparisonChartDemo"));
    constexpr double percentile = 51.9;
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    auto* title = new QLabel(tr("Student Comparison Chart Options"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    auto* options = new PeloxDesignSystem::SegmentedTabBar(this);
    options->setObjectName(QStringLiteral("chartType"));
    options->setAccessibleName(tr("Chart Type"));
    // The tab order is the meaning of the index selectOption receives: 0 is the arc, 1 the
    // horizontal gauge and 2 both.
    options->addTab(tr("Arc Gauge"));
    options->addTab(tr("Horizontal Gauge"));
    options->addTab(tr("Both Options"));
    layout->addWidget(options, 0, Qt::AlignHCenter);
    // Wraps a gauge with its heading and caption and returns the frame, not the gauge. Hiding the
    // result therefore hides the texts as well. The gauge arrives without a parent and is owned by
    // the frame from setParent on.
    const auto card = [this](const QString& heading, QWidget* gauge, const QString& caption, QSize size) {
        auto* frame = new QWidget(this);
        auto* column = new QVBoxLayout(frame);
        column->setSpacing(15);
        auto* head = new QLabel(heading, frame);
        head->setAlignment(Qt::AlignCenter);
        column->addWidget(head);
        gauge->setParent(frame);
        gauge->setFixedSize(size);
        column->addWidget(gauge, 0, Qt::AlignHCenter);
        auto* note = new FacilityCaption(caption, frame);
        note->setAlignment(Qt::AlignCenter);
        column->addWidget(note);
        return frame;
    };
    auto* cards = new QWidget(this);
    auto* cardsLayout = new QVBoxLayout(cards);
    cardsLayout->setSpacing(40);
    m_arc = card(tr("Arc Gauge (Current)"),
                 new RingPercentView(percentile, true), tr("✅ Percentage positioned under the arch"), QSize(300, 120));
    m_arc->setObjectName(QStringLiteral("arcGaugeCard"));
    m_horizontal = card(tr("Horizontal Progress Gauge (New)"),
                        new StudentComparisonGauge(StudentComparisonData::make(percentile, {}, {}, true, 1, true, {})),
                        tr("✅ Linear representation with peer comparison context"), QSize(300, 140));
    m_horizontal->setObjectName(QStringLiteral("horizontalGaugeCard"));
    cardsLayout->addWidget(m_arc);
    cardsLayout->addWidget(m_horizontal);
    auto* scroll = new QScrollArea(this);
    // Lets the scroll area resize the cards' container to its viewport; the stretch of 1 below
    // gives the area the spare height of the screen.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(cards);
    layout->addWidget(scroll, 1);
    auto* info = new QLabel(tr("<b>Current Implementation:</b><br>"
                               "• The horizontal gauge now shows in the student report's comparison section<br>"
                               "• Includes percentage, percentile label, progress bar<br>"
                               "• Shows tick marks at 0%, 25%, 50%, 75%, 100%<br>"
                               "• Displays contextual interpretation text<br>"
                               "• All content properly contained within frame"),
                            this);
    info->setObjectName(QStringLiteral("demoInformation"));
    info->setWordWrap(true);
    info->setMargin(10);
    // The selector names the object, so it must match the object name set above. An alpha of 26
    // out of 255 is a tint of about a tenth.
    info->setStyleSheet(QStringLiteral("QLabel#demoInformation { background: rgba(0, 122, 255, 26); border-radius: 8px; }"));
    layout->addWidget(info);
    // Connected only after the tabs and cards exist: QTabBar already emits currentChanged when its
    // first tab is added, and selectOption dereferences both cards. The direct call then sets the
    // starting state.
    connect(options, &QTabBar::currentChanged, this, &StudentComparisonChartDemo::selectOption);
    selectOption(0);
}

// Option 2 satisfies both conditions and shows both cards; a value outside 0 to 2 hides both.
void StudentComparisonChartDemo::selectOption(int option) {
    m_option = option;
    m_arc->setVisible(option == 0 || option == 2);
    m_horizontal->setVisible(option == 1 || option == 2);
}

} // namespace ChartComponents

#include "moc_GaugeViews.cpp"
