/*
 * Provides the frame the facility panels share: a painted card with a header row, one stretching
 * content widget and an optional note beneath. Fonts, text colours and spacing are set in
 * themeDidChange(), which each themed text widget also calls at the end of its own constructor to
 * get its first look. The painted grounds read the theme at each paint instead. The free functions
 * give charts, legend and panels one common set of colours and number texts.
 */
#include "ChartComponents/Views/Facilities/FacilityPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ChartKit/Chart.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"

namespace ChartComponents {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// The layout holds the header and then the note, and setContent() relies on that order. The theme
// call comes last because it touches the layout and both labels; inside this constructor it runs
// this class's version, not a subclass's.
FacilityPanel::FacilityPanel(const QString& title, QWidget* parent) : Themed<QWidget>(parent) {
    m_layout = new QVBoxLayout(this);
    m_header = new QWidget(this);
    auto* header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(title, m_header);
    m_title->setObjectName(QStringLiteral("facilityPanelTitle"));
    m_title->setVisible(!title.isEmpty());
    header->addWidget(m_title, 1);
    m_layout->addWidget(m_header);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("facilityPanelNote"));
    m_note->setWordWrap(true);
    m_note->hide();
    m_layout->addWidget(m_note);
    themeDidChange();
}

// Position 1 lies between header and note, and the stretch of 1 gives the content the spare
// height. It is meant for one call per panel: a second widget would be placed above the first, not
// replace it.
void FacilityPanel::setContent(QWidget* content) {
    content->setParent(this);
    m_layout->insertWidget(1, content, 1);
}

PeloxDesignSystem::SegmentedTabBar* FacilityPanel::addSegments(const QStringList& segments, const QString& objectName) {
    auto* bar = new PeloxDesignSystem::SegmentedTabBar(m_header);
    bar->setObjectName(objectName);
    for (const QString& segment : segments) bar->addTab(segment);
    // The cast holds because the constructor gives the header a QHBoxLayout. The title has the
    // stretch, which keeps the bar at the right edge.
    static_cast<QHBoxLayout*>(m_header->layout())->addWidget(bar, 0, Qt::AlignRight);
    return bar;
}

void FacilityPanel::setNote(const QString& note) {
    m_note->setText(note);
    // An empty note is hidden, so that it takes up no row or spacing in the layout.
    m_note->setVisible(!note.isEmpty());
}

QString FacilityPanel::note() const { return m_note->text(); }

// No colour means the theme's primary text. The call is virtual, so a subclass that sets the title
// colour in its constructor must expect its own override to run at once.
void FacilityPanel::setTitleColor(std::optional<ChartKit::ChartColor> color) {
    m_titleColor = color;
    themeDidChange();
}

// Overrides call this first and then restyle their chart. Spacings are cut to whole pixels because
// layouts take integers.
void FacilityPanel::themeDidChange() {
    const auto& current = theme();
    const int padding = static_cast<int>(current.layout().spacingMedium());
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(static_cast<int>(current.layout().spacingSmall()));
    m_title->setFont(current.font(FontRole::headline));
    // Changes a copy of the label's palette, so the roles other than the text colour stay as they
    // were.
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText,
                          m_titleColor ? m_titleColor->resolve(current) : current.color(ColorRole::primaryText));
    m_title->setPalette(titlePalette);
    m_note->setFont(current.font(FontRole::callout));
    QPalette notePalette = m_note->palette();
    notePalette.setColor(QPalette::WindowText, current.color(ColorRole::secondaryText));
    m_note->setPalette(notePalette);
    Themed<QWidget>::themeDidChange();
}

void FacilityPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = theme().corners().medium();
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(card, theme().color(ColorRole::secondaryBackground));
}

FacilityChartFrame::FacilityChartFrame(QWidget* chart, ChartKit::ChartColor background, double cornerRadius,
                                       QWidget* parent)
    : Themed<QWidget>(parent), m_background(background), m_cornerRadius(cornerRadius) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    chart->setParent(this);
    layout->addWidget(chart);
}

// The colour is resolved at each paint and so follows the theme, while the corner radius stays the
// one given at construction.
void FacilityChartFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath ground;
    ground.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.fillPath(ground, m_background.resolve(theme()));
}

FacilityCaption::FacilityCaption(const QString& text, QWidget* parent) : Themed<QLabel>(text, parent) {
    setWordWrap(true);
    themeDidChange();
}

void FacilityCaption::themeDidChange() {
    setFont(theme().font(FontRole::footnote));
    QPalette captionPalette = palette();
    captionPalette.setColor(QPalette::WindowText, theme().color(ColorRole::secondaryText));
    setPalette(captionPalette);
    Themed<QLabel>::themeDidChange();
}

BreakdownLegend::BreakdownLegend(BreakdownCategory category, std::vector<std::string> values, QWidget* parent)
    : Themed<QLabel>(parent), m_category(category), m_values(std::move(values)) {
    setObjectName(QStringLiteral("breakdownLegend"));
    setWordWrap(true);
    // The entries are built as HTML, so the format is fixed and not left to the label's guess.
    setTextFormat(Qt::RichText);
    themeDidChange();
}

// The colours are written into the text itself, so the whole legend has to be rebuilt when the
// theme changes.
void BreakdownLegend::themeDidChange() {
    QStringList entries;
    // Each key is a text mark: its series colour, moved no further than it must be to read on the panel.
    const QColor window = palette().color(QPalette::Window);
    for (const std::string& value : m_values) {
        const QColor series = breakdownColor(m_category, value).resolve(theme());
        const QColor colour = PeloxComponents::readableOnGrounds(series, series, window, {window}, 4.6);
        // Values are escaped because they are data inside markup: "A & B" becomes "A &amp; B".
        // name() writes the colour as #rrggbb, without its alpha.
        entries.append(QStringLiteral("<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                           .arg(colour.name(), QString::fromStdString(value).toHtmlEscaped()));
    }
    setText(entries.join(QStringLiteral(" &nbsp; ")));
    setFont(theme().font(FontRole::footnote));
    QPalette legendPalette = palette();
    legendPalette.setColor(QPalette::WindowText, theme().color(ColorRole::secondaryText));
    setPalette(legendPalette);
    Themed<QLabel>::themeDidChange();
}

// The font is resolved here once, so this must be called again after each theme change; the
// colours are handed over unresolved.
void applyChartStyleLook(ChartKit::Chart& chart, const ChartStyle& style, const PeloxComponents::ResolvedTheme& theme) {
    chart.setTextLook(ChartKit::ChartTextLook{.font = theme.font(FontRole::caption),
                                              .color = style.textColor,
                                              .gridColor = style.secondaryColor.withOpacity(0.3),
                                              .tickColor = style.secondaryColor});
}

ChartKit::ChartColor breakdownColor(BreakdownCategory category, const std::string& value) {
    const int index = breakdownDomainIndex(category, value);
    if (index >= 0) return ChartKit::ChartColor::series(index);
    // Outside the domain: a stable place after it, from the text.
    std::size_t hash = 0;
    // The cast keeps bytes above 127 from counting as negative where char is signed, and overflow
    // simply wraps. For "ab" the hash is 97 * 31 + 98 = 3105, and 3105 % 7 = 4, so a domain of 5
    // gives series 9. With seven places, two unknown values can share a colour.
    for (const char c : value) hash = hash * 31 + static_cast<unsigned char>(c);
    return ChartKit::ChartColor::series(static_cast<int>(breakdownDomain(category).size() + hash % 7));
}

QString facilityNumber(double value, int maximumFractionDigits) {
    const QLocale locale;
    QString text = locale.toString(value, 'f', maximumFractionDigits);
    const QString point = locale.decimalPoint();
    // Zeros are cut only when there is a decimal point; otherwise 100 would shrink to 1. With two
    // digits, 12.50 becomes 12.5, and 12.00 loses its zeros and then the point as well.
    if (text.contains(point)) {
        while (text.endsWith(locale.zeroDigit())) text.chop(1);
        if (text.endsWith(point)) text.chop(point.size());
    }
    return text;
}

} // namespace ChartComponents

#include "moc_FacilityPanel.cpp"
