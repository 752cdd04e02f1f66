#include "CardGridKit/Views/CardChrome.h"

#include "CardGridKit/Views/CardChromeMetrics.h"
#include "CardGridKit/Views/CardSurfaceOwnershipKey.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace CardGridViews {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

CardChromeHeader::CardChromeHeader(QString title, std::optional<QColor> tint, QWidget* parent)
    : Themed<QWidget>(parent), m_title(std::move(title)), m_tint(tint) {
    setObjectName(QStringLiteral("cardChromeHeader"));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The card element carries the title; the header is not read again.
    setAccessibleName(QString());
}

QFont CardChromeHeader::headerFont() const {
    QFont font = theme().font(FontRole::caption);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    font.setCapitalization(QFont::AllUppercase);
    return font;
}

void CardChromeHeader::setTint(std::optional<QColor> tint) {
    m_tint = tint;
    update();
}

QSize CardChromeHeader::sizeHint() const {
    const QFontMetrics metrics(headerFont());
    return {metrics.horizontalAdvance(m_title), metrics.height()};
}

QSize CardChromeHeader::minimumSizeHint() const {
    return {0, QFontMetrics(headerFont()).height()};
}

void CardChromeHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFont font = headerFont();
    painter.setFont(font);
    painter.setPen(m_tint.value_or(theme().color(ColorRole::tertiaryText)));
    const QFontMetrics metrics(font);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(m_title, Qt::ElideRight, width()));
}

CardChrome::CardChrome(QString title, QString icon, std::optional<QColor> tint, bool isTransparent, bool dense,
                       QWidget* content, QWidget* parent)
    : CardGridSurface(parent),
      m_title(std::move(title)),
      m_icon(std::move(icon)),
      m_dense(dense),
      m_content(content),
      m_header(new CardChromeHeader(m_title, tint, this)),
      m_layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("cardChrome"));
    setTransparent(isTransparent);
    setAccessibleName(m_title);
    m_layout->addWidget(m_header);
    if (m_content != nullptr) {
        m_layout->addWidget(m_content, 1);
    } else {
        m_layout->addStretch(1);
    }
    applyMetrics();
}

void CardChrome::applyMetrics() {
    const int padding = static_cast<int>(std::lround(m_dense ? CardChromeMetrics::contentPaddingDense()
                                                             : CardChromeMetrics::contentPadding()));
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(static_cast<int>(std::lround(CardChromeMetrics::stack())));
}

void CardChrome::themeDidChange() {
    CardGridSurface::themeDidChange();
    applyMetrics();
}

void CardChrome::enterEvent(QEnterEvent* event) {
    CardGridSurface::enterEvent(event);
    m_hovered = cardSurfaceOwnership(this) == CardGridKit::CardSurfaceOwnership::cardOwned;
}

void CardChrome::leaveEvent(QEvent* event) {
    CardGridSurface::leaveEvent(event);
    m_hovered = false;
}

} // namespace CardGridViews

#include "moc_CardChrome.cpp"
