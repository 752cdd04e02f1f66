/*
 * Shows the quotes data as a title, one large figure and a footer row. The constructor builds the
 * labels but leaves the value and the footnote blank, then calls themeDidChange, which sets
 * margins, fonts and colours and ends in fitTexts. That step fills the two blank labels to suit
 * the card's width. A resize runs fitTexts alone, so it relies on the fonts and margins stored by
 * the last theme pass.
 */
#include "CardGridKit/Overview/Views/BusinessQuotesCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "CardGridKit/Views/CardChromeMetrics.h"

namespace CardGridOverview {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// A label draws its text in the palette's WindowText colour; changing a copy of its palette leaves
// the other roles as they were.
void paintQuotesLabel(QLabel* label, const QFont& font, const QColor& colour) {
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

BusinessQuotesCard::BusinessQuotesCard(CardGridKit::CardSize size, BusinessQuotesData data, QWidget* parent)
    : CardGridSurface(parent), m_size(size), m_data(std::move(data)) {
    setObjectName(QStringLiteral("businessQuotesCard"));
    m_layout = new QVBoxLayout(this);
    m_title = new QLabel(tr("Business Quotes").toUpper(), this);
    m_title->setObjectName(QStringLiteral("businessQuotesTitle"));
    m_layout->addWidget(m_title);
    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("businessQuotesValue"));
    // Ignoring the width hint keeps a long figure from holding the card wide; fitTexts fits the
    // text to the card instead.
    m_value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The tooltip holds the whole value, since the label may show a cut one.
    m_value->setToolTip(QString::fromStdString(m_data.formattedPipelineValue));
    m_layout->addWidget(m_value);
    m_footer = new QHBoxLayout;
    m_count = new QLabel(QString::fromStdString(businessQuotesCountText(m_data.openCount)), this);
    m_count->setObjectName(QStringLiteral("businessQuotesCount"));
    m_footer->addWidget(m_count);
    m_dot = new QLabel(QStringLiteral("·"), this);
    m_dot->setObjectName(QStringLiteral("businessQuotesDot"));
    m_footer->addWidget(m_dot);
    m_footnote = new QLabel(this);
    m_footnote->setObjectName(QStringLiteral("businessQuotesFootnote"));
    m_footnote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_footnote->setToolTip(QString::fromStdString(m_data.footnote));
    // The stretch hands the footnote all the width that the count and the dot do not need, which
    // is the room fitTexts reckons with.
    m_footer->addWidget(m_footnote, 1);
    m_layout->addLayout(m_footer);
    m_layout->addStretch(1);
    themeDidChange();
}

void BusinessQuotesCard::themeDidChange() {
    const auto& current = theme();
    const int padding = static_cast<int>(CardGridViews::CardChromeMetrics::contentPadding());
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(static_cast<int>(CardGridViews::CardChromeMetrics::stack()));
    m_footer->setSpacing(static_cast<int>(CardGridViews::CardChromeMetrics::stackTight()));
    QFont title = current.font(FontRole::caption);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    paintQuotesLabel(m_title, title, current.color(ColorRole::tertiaryText));
    // The metric figure: 22 points, bold.
    m_valueFont = current.font(FontRole::title3);
    m_valueFont.setPointSizeF(22);
    m_valueFont.setBold(true);
    paintQuotesLabel(m_value, m_valueFont, current.color(ColorRole::primaryText));
    QFont count = current.font(FontRole::caption);
    count.setWeight(QFont::Medium);
    paintQuotesLabel(m_count, count, current.color(ColorRole::brandPrimary));
    paintQuotesLabel(m_dot, current.font(FontRole::caption), current.color(ColorRole::tertiaryText));
    m_footnoteFont = current.font(FontRole::caption);
    paintQuotesLabel(m_footnote, m_footnoteFont, current.color(ColorRole::secondaryText));
    // Must follow the margins, spacing and fonts above, because fitTexts measures with all of
    // them.
    fitTexts();
    CardGridSurface::themeDidChange();
}

void BusinessQuotesCard::resizeEvent(QResizeEvent* event) {
    CardGridSurface::resizeEvent(event);
    fitTexts();
}

void BusinessQuotesCard::fitTexts() {
    const QMargins margins = m_layout->contentsMargins();
    // With margins of 16, a card 200 wide leaves 168; a card narrower than its margins leaves 0
    // rather than a negative width.
    const int available = std::max(0, width() - margins.left() - margins.right());
    const QString value = QString::fromStdString(m_data.formattedPipelineValue);
    const double natural = QFontMetricsF(m_valueFont).horizontalAdvance(value);
    // Only a copy is scaled: m_valueFont stays at 22 points, so repeated resizes do not shrink the
    // figure step by step and a wider card gets the full size back. A scale of 0.8 gives 17.6
    // points.
    QFont fitted = m_valueFont;
    fitted.setPointSizeF(m_valueFont.pointSizeF() * businessQuotesValueScale(natural, available));
    m_value->setFont(fitted);
    // Measured in the scaled font, so the value is cut only if it is still too wide after
    // shrinking.
    m_value->setText(QFontMetrics(fitted).elidedText(value, Qt::ElideRight, available));
    // What the count and the dot leave of the footer row.
    const int footnoteWidth = std::max(0, available - m_count->sizeHint().width() - m_dot->sizeHint().width() -
                                              2 * m_footer->spacing());
    // Three labels have two gaps between them. With 168 available, a count 60 wide, a dot of 4 and
    // a spacing of 4, the footnote gets 168 − 60 − 4 − 8 = 96.
    m_footnote->setText(
        QFontMetrics(m_footnoteFont).elidedText(QString::fromStdString(m_data.footnote), Qt::ElideRight, footnoteWidth));
}

} // namespace CardGridOverview

#include "moc_BusinessQuotesCard.cpp"
