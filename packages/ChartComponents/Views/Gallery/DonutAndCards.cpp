/*
 * Builds the gallery widgets as trees of Qt labels, buttons and layouts, with custom painting for
 * the donut ring and the card background. In the donut, a chip click stores a label and refresh()
 * turns it into segment indices, which it hands to the ring, the chips and the summary. The score
 * card makes its labels once in the constructor and leaves colours, fonts and score text to
 * themeDidChange(), which a theme change runs again. The sales chart is filled once, in its
 * constructor, from data keyed by local calendar day. Optional parts stay null when the data lack
 * them, so later code tests those pointers first.
 */
#include "ChartComponents/Views/Gallery/DonutAndCards.h"

#include "PeloxComponents/Theme/ThemePalette.h"

#include <cmath>
#include <random>

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QIcon>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ChartKit/Chart.h"
#include "ChartKit/Radial/RingPainter.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Coding/NumberText.h"

namespace ChartComponents {

using ChartKit::ChartColor;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// `text` where it reads on `ground`, else the nearest colour on the way to
// black or white (whichever reads better) that does, a little past 4.5 : 1 so
// the painted, rounded colour still reads.
QColor domainBadgeInk(const QColor& text, const QColor& ground) {
    return PeloxComponents::readableOnGrounds(text, text, ground, {ground}, 4.6);
}

// Scales the alpha the colour already has instead of replacing it: a colour at alpha 0.5 with
// opacity 0.1 ends at 0.05, so a translucent theme colour stays translucent in proportion.
QColor cardOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

// Copies the label's own palette and changes WindowText alone, the role a QLabel draws plain text
// with. The colour is a resolved value, so this has to run again after a theme change.
void setLabelLook(QLabel* label, const QFont& font, const QColor& color) {
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

// The ring and the three lines in its hole.
class DonutRing : public PeloxComponents::Themed<QWidget> {
public:
    // Keeps references, not copies: data and style are members of the InteractiveDonutChart that
    // owns the ring, so they must outlive it and must not be replaced by objects elsewhere.
    DonutRing(const InteractiveDonutChartData& data, const ChartStyle& style, QWidget* parent)
        : Themed<QWidget>(parent), m_data(data), m_style(style) {
        // Keeps the ring legible when the chips and summary below it compete for height.
        setMinimumHeight(160);
    }
    // Takes two indices because they do different jobs: `active` fills the text in the hole, `lit`
    // picks the sectors at full opacity. Both must lie within the segments, since paintEvent()
    // indexes with them unchecked. Only a repaint is scheduled here.
    void setSelection(std::optional<std::size_t> active, std::optional<std::size_t> lit) {
        m_active = active;
        m_lit = lit;
        update();
    }
    QSize sizeHint() const override { return {260, 220}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const auto& current = theme();
        std::vector<ChartKit::DonutSector> sectors;
        for (std::size_t i = 0; i < m_data.segments.size(); ++i) {
            // Compares labels, not indices, so segments that share a label light up together. With
            // no lit index, all sectors take the inactive opacity.
            const bool lit = m_lit && m_data.segments[i].label == m_data.segments[*m_lit].label;
            sectors.push_back({m_data.segments[i].value,
                               cardOpacity(ChartColor::series(static_cast<int>(i)).resolve(current),
                                           lit ? 1.0 : m_data.inactiveOpacity)});
        }
        // The ring is inset by 4 pixels on all sides. The rectangle that comes back is the hole,
        // and the text below is placed by it, so the ring has to be painted first.
        const QRectF hole = ChartKit::paintDonut(painter, QRectF(rect()).adjusted(4, 4, -4, -4), sectors,
                                                 {.innerRatio = m_data.innerRadiusRatio, .gap = m_data.segmentSpacing});
        if (!m_data.showCenterDisplay) return;
        const QString label = m_active ? QString::fromStdString(m_data.segments[*m_active].label) : QString();
        // Without an active segment the value line shows a formatted 0 and the name line is blank;
        // both still take their height, so the text block does not jump.
        const QString value = QString::fromStdString(m_data.formatted(m_active ? m_data.segments[*m_active].value : 0));
        const QFont caption = current.font(FontRole::caption);
        QFont name = current.font(FontRole::title3);
        name.setBold(true);
        const QFont callout = current.font(FontRole::callout);
        // The 8 is the two gaps of 4 between three lines. With line heights of 16, 24 and 18 the
        // block is 66 high and starts 33 above the centre of the hole.
        const double height = QFontMetricsF(caption).height() + QFontMetricsF(name).height() +
                              QFontMetricsF(callout).height() + 8;
        double y = hole.center().y() - height / 2;
        // Draws one line and moves y past it, so the order of the calls below is the order from
        // top to bottom. A gap changed here needs the same change in the height sum above.
        const auto line = [&](const QString& text, const QFont& font, const QColor& colour) {
            painter.setFont(font);
            painter.setPen(colour);
            const double h = QFontMetricsF(font).height();
            // Elides at 90 % of the hole's width, as a round hole is narrower above and below its
            // centre than its bounding rectangle.
            painter.drawText(QRectF(hole.left(), y, hole.width(), h), Qt::AlignCenter,
                             QFontMetricsF(font).elidedText(text, Qt::ElideRight, hole.width() * 0.9));
            y += h + 4;
        };
        line(QString::fromStdString(m_data.centerLabel), caption, current.color(ColorRole::secondaryText));
        line(label, name, m_style.textColor.resolve(current));
        line(value, callout, current.color(ColorRole::secondaryText));
    }

private:
    const InteractiveDonutChartData& m_data;
    const ChartStyle& m_style;
    std::optional<std::size_t> m_active;
    std::optional<std::size_t> m_lit;
};

InteractiveDonutChart::InteractiveDonutChart(InteractiveDonutChartData data, ChartStyle style, bool, QWidget* parent)
    : Themed<QWidget>(parent), m_data(std::move(data)), m_style(style) {
    setObjectName(QStringLiteral("interactiveDonutChart"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    // With no segments only the message is built and m_ring stays null, which refresh() takes as
    // its sign to do nothing. Anything added below this return does not exist for empty data.
    if (m_data.segments.empty()) {
        auto* empty = new QLabel(tr("No data to display"), this);
        empty->setObjectName(QStringLiteral("donutEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setMinimumHeight(200);
        layout->addWidget(empty);
        return;
    }
    m_ring = new DonutRing(m_data, m_style, this);
    m_ring->setObjectName(QStringLiteral("donutRing"));
    layout->addWidget(m_ring, 1);
    if (m_data.showSegmentSelector) {
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        auto* row = new QWidget(scroll);
        auto* chips = new QHBoxLayout(row);
        chips->setSpacing(12);
        // Chips are made in segment order, and refresh() relies on it: chip i stands for segment
        // i.
        for (std::size_t i = 0; i < m_data.segments.size(); ++i) {
            const auto& segment = m_data.segments[i];
            auto* chip = new QPushButton(QStringLiteral("%1\n%2").arg(QString::fromStdString(segment.label),
                                                                     QString::fromStdString(Coding::printfText("%.0f", segment.value))),
                                         row);
            chip->setObjectName(QStringLiteral("donutChip%1").arg(i));
            chip->setCheckable(true);
            chip->setFlat(true);
            // The label is copied into the lambda, so the click does not depend on the loop's
            // reference. A click also toggles the checkable button, but refresh() then sets the
            // check again from the selection, so the toggle itself does not decide what is shown.
            connect(chip, &QPushButton::clicked, this, [this, label = segment.label] { selectSegment(label); });
            chips->addWidget(chip);
            m_chips.push_back(chip);
        }
        chips->addStretch(1);
        scroll->setWidget(row);
        scroll->setFixedHeight(row->sizeHint().height() + 6);
        layout->addWidget(scroll);
    }
    if (m_data.showSummary) {
        auto* summary = new QHBoxLayout;
        summary->setSpacing(20);
        auto* totalColumn = new QVBoxLayout;
        totalColumn->addWidget(new QLabel(tr("Total"), this));
        m_total = new QLabel(this);
        m_total->setObjectName(QStringLiteral("donutTotal"));
        totalColumn->addWidget(m_total);
        summary->addLayout(totalColumn);
        // Caption and value sit in a widget of their own because a layout cannot be hidden;
        // refresh() shows or hides the pair through it.
        m_shareColumn = new QWidget(this);
        auto* shareColumn = new QVBoxLayout(m_shareColumn);
        shareColumn->setContentsMargins(0, 0, 0, 0);
        shareColumn->addWidget(new QLabel(tr("Selected"), m_shareColumn));
        m_share = new QLabel(m_shareColumn);
        m_share->setObjectName(QStringLiteral("donutShare"));
        shareColumn->addWidget(m_share);
        summary->addWidget(m_shareColumn);
        summary->addStretch(1);
        layout->addLayout(summary);
    }
    // The labels made above are still blank and the chips have no dots; this first pass fills them
    // in and gives the ring its starting selection.
    refresh();
}

// Stores the label as given, without checking that a segment has it. Matching it to a segment is
// left to activeSegment() and litSegment(), which refresh() asks anew.
void InteractiveDonutChart::selectSegment(const std::string& label) {
    m_selected = label;
    refresh();
}

QColor InteractiveDonutChart::paletteColor(std::size_t index) const {
    const auto& palette = theme().chartPalette();
    // Wraps round the palette: with 5 colours, index 7 takes colour 2. The empty check before it
    // also keeps the modulo from dividing by zero.
    if (!palette.isEmpty()) return palette[static_cast<qsizetype>(index % static_cast<std::size_t>(palette.size()))];
    return (index % 2 == 0 ? m_style.primaryColor : m_style.secondaryColor).resolve(theme());
}

// Finds the active segment the same way refresh() does and formats it as the ring does, so this
// text agrees with the third line in the hole, including the 0 when nothing is active.
QString InteractiveDonutChart::centerValueText() const {
    const auto active = m_data.activeSegment(m_selected);
    return QString::fromStdString(m_data.formatted(active ? m_data.segments[*active].value : 0));
}

// Empty when no segment is active, the same case in which refresh() hides the column. Otherwise
// the share has one decimal, so 12.345 reads "12.3%".
QString InteractiveDonutChart::selectedShareText() const {
    const auto active = m_data.activeSegment(m_selected);
    if (!active) return {};
    return QString::fromStdString(Coding::printfText("%.1f", m_data.percentage(m_data.segments[*active]))) +
           QLatin1Char('%');
}

// Chip style sheets, dot images and label palettes hold colours already resolved from the old
// theme, so a repaint alone would leave them stale; refresh() makes them again.
void InteractiveDonutChart::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

// The one place that carries the selection to the ring, chips and summary. It can run any number
// of times, since it sets state and adds no widgets. Code that changes m_selected has to call it
// afterwards.
void InteractiveDonutChart::refresh() {
    if (m_ring == nullptr) return;
    const auto active = m_data.activeSegment(m_selected);
    m_ring->setSelection(active, m_data.litSegment(m_selected));
    const QColor primary = m_style.primaryColor.resolve(theme());
    for (std::size_t i = 0; i < m_chips.size(); ++i) {
        // Matched by label like the sectors, so chips with equal labels are checked together.
        const bool highlighted = active && m_data.segments[i].label == m_data.segments[*active].label;
        m_chips[i]->setChecked(highlighted);
        const QColor dot = paletteColor(i);
        // An unselected chip keeps a 1px transparent border so that it does not change size when
        // selected. HexArgb is needed for the tenth-strength fill: the plain colour name would
        // drop the alpha and paint it solid.
        m_chips[i]->setStyleSheet(
            QStringLiteral("QPushButton { padding: 8px 12px; border-radius: %1px; border: 1px solid %2; background: %3; }")
                .arg(m_style.cornerRadius)
                .arg(highlighted ? primary.name(QColor::HexArgb) : QStringLiteral("transparent"),
                     highlighted ? cardOpacity(primary, 0.1).name(QColor::HexArgb) : QStringLiteral("transparent")));
        // The chip's dot in its palette colour.
        QPixmap dotImage(16, 16);
        // A new pixmap has undefined content, so it must be cleared before the dot is drawn. The
        // dot is 8 pixels wide and centred in the 16: it runs from 4 to 12.
        dotImage.fill(Qt::transparent);
        QPainter dotPainter(&dotImage);
        dotPainter.setRenderHint(QPainter::Antialiasing);
        dotPainter.setPen(Qt::NoPen);
        dotPainter.setBrush(dot);
        dotPainter.drawEllipse(QRectF(4, 4, 8, 8));
        // Painting must be finished before the pixmap is handed to the icon; otherwise the painter
        // would still be active on it while it is copied.
        dotPainter.end();
        m_chips[i]->setIcon(QIcon(dotImage));
    }
    if (m_total) {
        m_total->setText(QString::fromStdString(m_data.formatted(m_data.total())));
        setLabelLook(m_total, theme().font(FontRole::headline), theme().color(ColorRole::primaryText));
    }
    if (m_share) {
        // m_share and m_shareColumn are created together, so the check on one covers both.
        m_shareColumn->setVisible(active.has_value());
        m_share->setText(selectedShareText());
        setLabelLook(m_share, theme().font(FontRole::headline), theme().color(ColorRole::primaryText));
    }
}

// The style and the animation flag are accepted but not read: the look comes from the theme and
// the badge colours. Widgets are made first and styled at the end.
DomainScoreCardView::DomainScoreCardView(DomainScoreCardData data, ChartStyle, bool, QWidget* parent)
    : Themed<QWidget>(parent), m_data(std::move(data)) {
    setObjectName(QStringLiteral("domainScoreCard"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    m_title = new QLabel(QString::fromStdString(m_data.domain), this);
    m_title->setWordWrap(true);
    titles->addWidget(m_title);
    if (m_data.category) {
        m_category = new QLabel(QString::fromStdString(*m_data.category), this);
        titles->addWidget(m_category);
    }
    header->addLayout(titles, 1);
    auto* scores = new QVBoxLayout;
    m_score = new QLabel(this);
    m_score->setObjectName(QStringLiteral("domainScore"));
    m_score->setAlignment(Qt::AlignRight);
    m_percent = new QLabel(this);
    m_percent->setObjectName(QStringLiteral("domainPercent"));
    m_percent->setAlignment(Qt::AlignRight);
    scores->addWidget(m_score);
    scores->addWidget(m_percent);
    header->addLayout(scores);
    layout->addLayout(header);
    m_badge = new QLabel(QString::fromStdString(m_data.performanceLevel), this);
    m_badge->setObjectName(QStringLiteral("domainBadge"));
    layout->addWidget(m_badge, 0, Qt::AlignLeft);
    // Toggle and details exist together or not at all. setExpanded() and themeDidChange() test for
    // them, and so must any new code that touches them.
    if (m_data.hasDetails()) {
        m_toggle = new QPushButton(this);
        m_toggle->setObjectName(QStringLiteral("domainDetailsToggle"));
        m_toggle->setFlat(true);
        layout->addWidget(m_toggle, 0, Qt::AlignLeft);
        m_details = new QWidget(this);
        auto* details = new QVBoxLayout(m_details);
        details->setContentsMargins(0, 0, 0, 0);
        // Appends to both lists in step, so heading i belongs to text i; themeDidChange() walks
        // them by one index.
        const auto section = [&](const QString& title, const std::string& text) {
            auto* heading = new QLabel(title, m_details);
            auto* body = new QLabel(QString::fromStdString(text), m_details);
            body->setWordWrap(true);
            details->addWidget(heading);
            details->addWidget(body);
            m_sectionTitles.append(heading);
            m_sectionTexts.append(body);
        };
        // Focus area has to be added before supports, because themeDidChange() recognises it by
        // being section 0.
        if (m_data.focusArea) section(tr("Focus Area"), *m_data.focusArea);
        if (m_data.supports) section(tr("Supports"), *m_data.supports);
        layout->addWidget(m_details);
        connect(m_toggle, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded); });
    }
    layout->addStretch(1);
    setMinimumWidth(250);
    // Must come after all labels and the layout exist, since it uses the title, score, percent and
    // badge without null checks. It also writes the score and percentage, which are blank until
    // now.
    themeDidChange();
    // Hides the details and gives the toggle its first text.
    setExpanded(false);
}

// A card without details stays collapsed whatever is asked, so isExpanded() cannot report true for
// one.
void DomainScoreCardView::setExpanded(bool expanded) {
    m_expanded = expanded && m_details != nullptr;
    if (m_details) m_details->setVisible(m_expanded);
    if (m_toggle) m_toggle->setText(m_expanded ? tr("Hide Details ▴") : tr("Show Details ▾"));
}

QColor DomainScoreCardView::badgeColor() const {
    static const QColor levels[] = {QColor::fromRgbF(0.302f, 0.431f, 0.522f), QColor::fromRgbF(0.988f, 0.278f, 0.247f),
                                    QColor::fromRgbF(0.969f, 0.753f, 0.008f), QColor::fromRgbF(0, 0.443f, 0.737f),
                                    QColor::fromRgbF(0, 0.576f, 0.569f)};
    // The index goes straight into the table of five, so a level added to performanceLevelIndex()
    // needs a colour at the same position here. An unknown level has no index and gets grey.
    const auto index = performanceLevelIndex(m_data.performanceLevel);
    return index ? levels[*index] : QColor(Qt::gray);
}

// Sets everything that depends on the theme, from margins to score text. It replaces values and
// adds nothing, so it can run repeatedly, and the constructor uses it for the first fill.
void DomainScoreCardView::themeDidChange() {
    const auto& current = theme();
    const int large = static_cast<int>(current.layout().spacingLarge());
    layout()->setContentsMargins(large, large, large, large);
    layout()->setSpacing(static_cast<int>(current.layout().spacingMedium()));
    setLabelLook(m_title, current.font(FontRole::headline), current.color(ColorRole::primaryText));
    if (m_category) setLabelLook(m_category, current.font(FontRole::caption2), current.color(ColorRole::secondaryText));
    const QColor brand = current.color(ColorRole::brandPrimary);
    QFont big = current.font(FontRole::title1);
    big.setBold(true);
    m_score->setTextFormat(Qt::RichText);
    // Score and maximum share one label but differ in colour and size, hence rich text with a span
    // for each. Only the score is given a size; "/100" for a maximum of 100 keeps the label's own
    // font.
    m_score->setText(QStringLiteral("<span style=\"color:%1; font-size:%2pt; font-weight:700\">%3</span>"
                                    "<span style=\"color:%4\">/%5</span>")
                         .arg(brand.name())
                         .arg(big.pointSizeF())
                         .arg(m_data.score)
                         .arg(current.color(ColorRole::tertiaryText).name())
                         .arg(m_data.maxScore));
    m_percent->setText(PeloxDesignSystem::DisplayFormat::percentPoints(m_data.percentage(), QLocale(), 0));
    setLabelLook(m_percent, current.font(FontRole::caption), current.color(ColorRole::secondaryText));
    QFont badgeFont = current.font(FontRole::caption);
    badgeFont.setWeight(QFont::Medium);
    m_badge->setFont(badgeFont);
    // The selector matches the object name set in the constructor, so renaming the badge would
    // lose this style. Placeholders are filled by number, not by position: the background is %1
    // and the ink, though written first, is %5 and comes from the last arg().
    m_badge->setStyleSheet(QStringLiteral("QLabel#domainBadge { color: %5; background: %1; border-radius: %2px;"
                                          " padding: %3px %4px; }")
                               .arg(badgeColor().name())
                               .arg(current.corners().small())
                               .arg(current.layout().spacingXS())
                               .arg(current.layout().spacingSmall())
                               .arg(domainBadgeInk(current.color(ColorRole::onBrandPrimary), badgeColor())
                                        .name()));
    if (m_toggle) m_toggle->setStyleSheet(QStringLiteral("color: %1; text-align: left;").arg(brand.name()));
    for (qsizetype i = 0; i < m_sectionTitles.size(); ++i) {
        QFont heading = current.font(FontRole::caption);
        heading.setWeight(QFont::DemiBold);
        // Position 0 alone is not enough: when only supports is present it is section 0 as well,
        // and it must get the success colour, not the brand one.
        const bool focus = m_data.focusArea && i == 0;
        setLabelLook(m_sectionTitles[i], heading, focus ? brand : current.color(ColorRole::success));
        setLabelLook(m_sectionTexts[i], current.font(FontRole::caption), current.color(ColorRole::primaryText));
    }
    Themed<QWidget>::themeDidChange();
}

void DomainScoreCardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = theme().corners().medium();
    QPainterPath card;
    // The bottom inset of 3 leaves room for the shadow, which is the same shape 2 pixels lower. In
    // a widget 100 high the card spans 1 to 97 and the shadow 3 to 99, so neither is cut off. The
    // shadow is filled first so that the card covers all but its lower edge.
    card.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -3), radius, radius);
    painter.fillPath(card.translated(0, 2), QColor(0, 0, 0, 20));
    painter.fillPath(card, theme().color(ColorRole::secondaryBackground));
}

// m_columns must be at least 1, as the placement below divides by it. The cards are filled row by
// row: with 3 columns, card 4 lands in row 1, column 1.
DomainScoreGridView::DomainScoreGridView(std::vector<DomainScoreCardData> domains, std::int64_t columns,
                                         ChartStyle style, QWidget* parent)
    : QWidget(parent), m_columns(static_cast<int>(domainGridColumns(columns))) {
    setObjectName(QStringLiteral("domainScoreGrid"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(24);
    for (std::size_t i = 0; i < domains.size(); ++i) {
        // Moves the data out of the by-value vector, so `domains` holds only spent entries after
        // the loop.
        auto* card = new DomainScoreCardView(std::move(domains[i]), style, true, this);
        grid->addWidget(card, static_cast<int>(i) / m_columns, static_cast<int>(i) % m_columns, Qt::AlignTop);
    }
    // Equal stretch gives the columns equal shares of the spare width, whatever the cards' own
    // sizes.
    for (int c = 0; c < m_columns; ++c) grid->setColumnStretch(c, 1);
}

SalesBarChartData SalesBarChart::preview() {
    SalesBarChartData data;
    std::mt19937 random(std::random_device{}());
    // The distribution leaves out its upper bound, so the bound is set one step above 250 to let
    // 250 itself occur; the min() below guards against a result past it.
    std::uniform_real_distribution<double> amount(100, std::nextafter(250.0, 300.0));
    const QDateTime now = QDateTime::currentDateTime();
    // Counts down from 29 to 0 so the points run from the oldest day to today, 30 in all.
    // addDays() moves by calendar days, not by 24 hours, so a clock change does not make two
    // points share a day.
    for (int i = 29; i >= 0; --i) {
        data.dataPoints.push_back({Clock::fromEpochMilliseconds(now.addDays(-i).toMSecsSinceEpoch()),
                                   std::min(250.0, amount(random)), std::nullopt});
    }
    data.title = "Total Sales";
    data.subtitle = "Last 30 Days";
    data.showXAxis = false;
    data.showYAxis = false;
    data.showSummary = true;
    data.valueFormat = "%.0f Pancakes";
    return data;
}

// The base class is initialised before m_data, so the title is read while `data` is still whole.
// From the body on, only m_data may be used.
SalesBarChart::SalesBarChart(SalesBarChartData data, ChartStyle style, bool, QWidget* parent)
    : FacilityPanel(data.title ? QString::fromStdString(*data.title) : QString(), parent), m_data(std::move(data)) {
    setObjectName(QStringLiteral("salesBarChart"));
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    if (m_data.subtitle) layout->addWidget(new FacilityCaption(QString::fromStdString(*m_data.subtitle), content));
    m_chart = new ChartKit::Chart(content);
    m_chart->setObjectName(QStringLiteral("salesBarChartPlot"));
    m_chart->setFixedHeight(200);
    // Days since 1970 in local time: each bar stands on its calendar day.
    m_chart->setNumericKeys({.desiredTickCount = 6, .gridLines = false, .visible = m_data.showXAxis,
                             .format = [](double day) {
                                 // An axis tick need not fall on a whole day, so the key is
                                 // rounded to the nearest one before it becomes a date: 19723.2
                                 // gives 1 January 2024.
                                 return QLocale().toString(QDate(1970, 1, 1).addDays(std::llround(day)),
                                                           QLocale::ShortFormat);
                             }});
    m_chart->setValueAxis({.desiredTickCount = 5, .gridLines = m_data.showYAxis, .visible = m_data.showYAxis});
    m_chart->setValueRangeIncludesZero(true);
    m_chart->setBackground(style.backgroundColor.withOpacity(0.1));
    std::vector<double> keys, values;
    for (const SalesBarPoint& point : m_data.dataPoints) {
        // date() gives the local day, and the time of day is dropped. Points from the same day
        // therefore get the same key.
        const QDate day = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(point.date)).date();
        keys.push_back(static_cast<double>(QDate(1970, 1, 1).daysTo(day)));
        values.push_back(point.value);
    }
    auto& bars = m_chart->addBars(tr("Value"), {.colors = {style.primaryColor}, .cornerRadius = style.cornerRadius / 2});
    bars.setData(keys, values);
    layout->addWidget(m_chart);
    if (m_data.showSummary) {
        auto* summary = new QHBoxLayout;
        auto* total = new QVBoxLayout;
        total->addWidget(new FacilityCaption(tr("Total"), content));
        auto* totalValue = new QLabel(QString::fromStdString(m_data.formattedTotal()), content);
        totalValue->setObjectName(QStringLiteral("salesTotal"));
        total->addWidget(totalValue);
        auto* average = new QVBoxLayout;
        auto* averageCaption = new FacilityCaption(tr("Average"), content);
        averageCaption->setAlignment(Qt::AlignRight);
        average->addWidget(averageCaption);
        auto* averageValue = new QLabel(QString::fromStdString(m_data.formattedAverage()), content);
        averageValue->setObjectName(QStringLiteral("salesAverage"));
        averageValue->setAlignment(Qt::AlignRight);
        average->addWidget(averageValue);
        summary->addLayout(total);
        summary->addStretch(1);
        summary->addLayout(average);
        layout->addLayout(summary);
    }
    // The panel receives the finished content widget, which already holds the subtitle, plot and
    // summary.
    setContent(content);
}

} // namespace ChartComponents

#include "moc_DonutAndCards.cpp"
