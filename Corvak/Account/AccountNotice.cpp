/*
 * Shows a text label whose icon is painted into its left margin instead of being a widget of its
 * own. The theme step sets the font and reserves a margin from the font's height, and painting
 * sizes the icon by that same height, so the two must keep using the same helper and constants. A
 * notice starts hidden, and its owner has to show it.
 */
#include "Corvak/Account/AccountNotice.h"

#include "Corvak/LiveSimulation/MarketToneLabel.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace Corvak {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// The platform's standard horizontal padding and 8 points above and below;
// the icon stands in the leading padding's room with a gap after it.
constexpr int horizontalPadding = 16;
constexpr int verticalPadding = 8;
constexpr int iconGap = 6;

int iconSide(const QFont& font) {
    return QFontMetrics(font).height();
}

} // namespace

AccountNotice::AccountNotice(Kind kind, const QString& objectName, QWidget* parent)
    : Themed<QLabel>(parent), m_kind(kind) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
    hide();
    themeDidChange();
}

QString AccountNotice::symbolOf(Kind kind) {
    switch (kind) {
    case Kind::refresh: return QString::fromLatin1("exclamationmark.triangle"_symbol);
    case Kind::storage: return QString::fromLatin1("externaldrive.badge.exclamationmark"_symbol);
    }
    // Reached only by a value outside the enumeration; a new kind needs its own case above, or it
    // gets an empty symbol name.
    return {};
}

QColor AccountNotice::symbolColor(Kind kind, const PeloxComponents::ResolvedTheme& theme) {
    return kind == Kind::refresh ? MarketToneLabel::color(LiveSimStudioKit::MarketTone::caution, theme)
                                 : theme.color(ColorRole::secondaryText);
}

void AccountNotice::themeDidChange() {
    const auto& current = theme();
    setFont(current.font(FontRole::footnote));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, current.color(ColorRole::secondaryText));
    setPalette(palette);
    // Follows setFont because the icon's side comes from the new font: a line height of 14 gives a
    // left margin of 16 + 14 + 6 = 36.
    setContentsMargins(horizontalPadding + iconSide(font()) + iconGap, verticalPadding, horizontalPadding,
                       verticalPadding);
    Themed<QLabel>::themeDidChange();
}

void AccountNotice::paintEvent(QPaintEvent* event) {
    // The label paints its background and text first, so the icon lands on top of them.
    QLabel::paintEvent(event);
    const int side = iconSide(font());
    QPainter painter(this);
    const QPixmap icon = Symbols::pixmap(symbolOf(m_kind), side, symbolColor(m_kind, theme()), devicePixelRatioF());
    // Level with the first line of the text.
    painter.drawPixmap(QPoint(horizontalPadding, verticalPadding), icon);
}

} // namespace Corvak

#include "moc_AccountNotice.cpp"
