#include "Corvak/TickerLogos/TickerSymbolLabel.h"

#include "Corvak/TickerLogos/TickerLogoIcon.h"
#include "Corvak/TickerLogos/TickerSymbols.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Corvak {

TickerSymbolLabel::TickerSymbolLabel(const QString& symbol, Style style, QWidget* parent,
                                     TickerLogoProvider* provider)
    : QWidget(parent), m_text(TickerSymbols::normalize(symbol)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(style.spacing);
    m_icon = new TickerLogoIcon(m_text, style.logoSize, std::nullopt, style.showsLogoBorder, this, provider);
    layout->addWidget(m_icon, 0, Qt::AlignVCenter);
    auto* label = new QLabel(m_text, this);
    auto font = style.font;
    font.setWeight(style.textWeight);
    if (style.monospaced) {
        font.setStyleHint(QFont::Monospace);
        font.setFamily(QStringLiteral("monospace"));
    }
    label->setFont(font);
    label->setWordWrap(false);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label, 1, Qt::AlignVCenter);
    setAccessibleName(m_text);
}

} // namespace Corvak

#include "moc_TickerSymbolLabel.cpp"
