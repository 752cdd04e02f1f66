/*
 * Draws a term's text as a flat button that opens the definition through a TermMark when clicked.
 * The constructor looks the key up once; m_mark stays null for an unknown key, and the other
 * methods take that as the sign for plain text with no underline, symbol or detail. sizeHint() and
 * paintEvent() measure text and symbol in the same way and must change together, or the symbol no
 * longer fits.
 */
#include "Corvak/Glossary/TermText.h"

#include "Corvak/Glossary/GlossaryText.h"
#include "Corvak/Glossary/TermMark.h"
#include "GlossaryKit/TermLibrary.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>

namespace Corvak {

using namespace Symbols::Literals;
using PeloxComponents::FontRole;

namespace {

constexpr int symbolGap = 2;

} // namespace

TermMarkText::TermMarkText(const QString& termKey, const std::optional<QString>& displayText, Style style,
                           QWidget* parent)
    : Themed<QAbstractButton>(parent), m_style(style) {
    setObjectName(QStringLiteral("termMark-") + termKey);
    auto term = GlossaryKit::TermLibrary::termForKey(termKey.toStdString());
    if (!term) {
        // Plain, inert text.
        setText(displayText.value_or(termKey));
        // The widget takes neither focus nor mouse input, so clicks go to whatever lies beneath
        // it.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        return;
    }
    setText(displayText.value_or(glossaryText(term->displayName)));
    setCursor(Qt::PointingHandCursor);
    // The hint must be made before the next line moves the term away.
    if (style == Style::term) setAccessibleDescription(TermMark::accessibilityHint(*term));
    m_mark = new TermMark(std::move(*term), this);
    connect(this, &QAbstractButton::clicked, m_mark, &TermMark::press);
}

bool TermMarkText::showingDetail() const {
    return m_mark && m_mark->showingDetail();
}

// Zero means no symbol, for an unknown key as well as for the inline style, and callers test for
// it.
int TermMarkText::symbolSize() const {
    return m_mark && m_style == Style::term ? QFontMetrics(theme().font(FontRole::caption2)).height() : 0;
}

QSize TermMarkText::sizeHint() const {
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(text());
    // A text 80 wide with a symbol of 12 gives 80 + 2 + 12 + 1 = 95; without a symbol it gives 81.
    if (const int symbol = symbolSize()) width += symbolGap + symbol;
    return {width + 1, metrics.height() + 2};
}

void TermMarkText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const QColor textColour = palette().color(QPalette::WindowText);
    const int textWidth = metrics.horizontalAdvance(text());
    const int top = (height() - metrics.height()) / 2;
    painter.setFont(font());
    painter.setPen(textColour);
    painter.drawText(QRect(0, top, textWidth + 1, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (!m_mark) return;
    QColor underline = textColour;
    if (m_style == Style::inlineRun) {
        underline = theme().palette().color(QPalette::Highlight);
        underline.setAlphaF(0.5);
    }
    QPen pen(underline, 1, Qt::DotLine);
    painter.setPen(pen);
    // With top 1, ascent 13 and descent 4 the line lies at 1 + 13 + 2 = 16. The max keeps it at
    // least one pixel below the baseline when the descent is tiny.
    const int baseline = top + metrics.ascent() + std::max(1, metrics.descent() / 2);
    painter.drawLine(0, baseline, textWidth, baseline);
    if (const int size = symbolSize()) {
        const auto pixmap = Symbols::pixmap("info.circle"_symbol, size, textColour, devicePixelRatioF());
        painter.drawPixmap(textWidth + symbolGap, (height() - size) / 2, pixmap);
    }
}

TermText::TermText(const QString& termKey, const std::optional<QString>& displayText, QWidget* parent)
    : TermMarkText(termKey, displayText, Style::term, parent) {}

// The text comes first here and the key second, the reverse of TermText.
InlineTermText::InlineTermText(const QString& text, const QString& termKey, QWidget* parent)
    : TermMarkText(termKey, text, Style::inlineRun, parent) {}

} // namespace Corvak

#include "moc_TermText.cpp"
