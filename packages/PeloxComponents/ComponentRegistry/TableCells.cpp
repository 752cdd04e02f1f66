/*
 * Turns cell values into lines of text, colours and sizes, then paints them as small widgets for a
 * table. The free functions decide the content: where text wraps, how a date or amount reads, how
 * a badge looks. The date, badge and currency widgets call them once in their constructors and
 * keep the result, while TextCell wraps its text again at each paint because the result depends on
 * its width. Theme colours are resolved inside the paint handlers, so a change of colour scheme
 * needs only a repaint. Size hints and painting measure with the same fonts and must stay in step,
 * or text would be cut at its preferred size.
 */
#include "PeloxComponents/ComponentRegistry/TableCells.h"

#include "PeloxComponents/Theme/ThemePalette.h"

#include "PeloxComponents/PlatformDesign/AppleDesignSystem.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

namespace PeloxComponents {

namespace {

// `text` where it reads on `ground`, else the nearest colour on the way to
// black or white (whichever reads better) that does, a little past 4.5 : 1 so
// the painted, rounded colour still reads.
QColor statusBadgeInk(const QColor& text, const QColor& ground) {
    return PeloxComponents::readableOnGrounds(text, text, ground, {ground}, 4.6);
}

QString tableCellDash() { return QObject::tr("—"); }

ThemeColor tableCellErrorColor() { return AppleDesignSystem::SystemPalette::red(); }

} // namespace

QStringList tableCellLines(const QString& text, const QFont& font, double width, int lineLimit) {
    // A limit of 0 or less counts as 1. Without this, the test for the last allowed line would
    // compare with a negative number, never match, and let the text run on without a limit.
    const int limit = std::max(1, lineLimit);
    const QFontMetricsF metrics(font);
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // The width has to be set before the line is read: this call is what breaks the text and
        // gives the line its length.
        line.setLineWidth(width);
        // With a limit of 2, the first pass sees 0 lines and stores a normal one; the second sees
        // 1, takes everything from its start onwards and ends the loop.
        if (lines.size() == limit - 1) {
            // The last allowed line takes the rest of the text, cut to fit.
            const QString rest = text.mid(line.textStart()).simplified();
            // Text that already fits comes back whole, so an ellipsis appears only when something
            // is cut.
            lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    // The result has at least one entry, so a caller can take the first line without a check.
    if (lines.isEmpty()) lines.append(QString());
    return lines;
}

qint64 wholeDaysBetween(const QDateTime& now, const QDateTime& date) {
    // Seconds, not calendar days: a day is 86,400 seconds also across a
    // change of the clocks.
    const qint64 seconds = now.secsTo(date);
    return seconds / 86400;
}

// Zero covers just under 24 hours on either side of now, so a date 20 hours past or 20 hours ahead
// reads "Today". 50 hours ahead is 180,000 seconds, which gives 2 and "2d left"; 50 hours ago
// gives "2d overdue".
QString relativeDueText(const QDateTime& date, const QDateTime& now) {
    const qint64 days = wholeDaysBetween(now, date);
    if (days < 0) return QString::number(-days) + QStringLiteral("d overdue");
    if (days == 0) return QStringLiteral("Today");
    return QString::number(days) + QStringLiteral("d left");
}

QList<DateCellLine> dateCellLines(const std::optional<QDateTime>& date, bool showRelative, bool isOverdue,
                                  const QDateTime& now, const QLocale& locale) {
    // An invalid date is treated like a missing one: a single dash line, with no relative line
    // even when showRelative is set.
    if (!date || !date->isValid()) {
        return {{tableCellDash(), FontRole::caption, AppleDesignSystem::SystemColors::tertiaryLabel()}};
    }
    // The calendar day is taken after conversion to local time, so 23:30 UTC shows as the next day
    // in a zone two hours ahead. The overdue flag comes from the caller and sets only the colour;
    // the relative text is worked out from the times alone, so an overdue date 3 hours past shows
    // "Today" in the error colour.
    QList<DateCellLine> lines{{PeloxDesignSystem::DisplayFormat::date(date->toLocalTime().date(), locale), FontRole::caption,
                               isOverdue ? tableCellErrorColor() : AppleDesignSystem::SystemColors::secondaryLabel()}};
    if (showRelative) {
        lines.append({relativeDueText(*date, now), FontRole::caption2,
                      isOverdue ? tableCellErrorColor() : AppleDesignSystem::SystemColors::tertiaryLabel()});
    }
    return lines;
}

std::optional<QString> currencyCellText(const std::optional<double>& amount, const QLocale& locale) {
    // NaN and infinity count as no amount, so they never reach the locale's formatter.
    if (!amount || !std::isfinite(*amount)) return std::nullopt;
    // The C locale has no currency of its own: it reads as US English, as every shown text does.
    const QString text = PeloxDesignSystem::DisplayFormat::shownLocale(locale).toCurrencyString(*amount);
    if (text.isEmpty()) return std::nullopt;
    return text;
}

StatusBadgeLook statusBadgeLook(const QString& text, const ThemeColor& color, const std::optional<QString>& icon) {
    StatusBadgeLook look;
    look.text = text;
    look.symbol = icon;
    look.ink = color;
    // The fill is the same colour at a fifth of its strength. Both colours stay unresolved here,
    // so one look serves every colour scheme.
    look.fill = color.opacity(0.2);
    return look;
}

TextCell::TextCell(QString text, ThemeFont font, ThemeColor color, int lineLimit, QWidget* parent)
    : Themed<QWidget>(parent), m_text(std::move(text)), m_font(std::move(font)), m_color(color), m_lineLimit(lineLimit) {
    setObjectName(QStringLiteral("textCell"));
}

QStringList TextCell::shownLines() const {
    // Wrapping follows the current width, held to at least 1 for a widget that has no width yet.
    return tableCellLines(m_text, m_font.toQFont(), std::max(1, width()), m_lineLimit);
}

// Asks for the whole text on one line, but for the height of every allowed line even when fewer
// are used. An advance of 80.3 gives 81 + 2 = 83 wide; a line height of 14.5 with a limit of 2
// gives 29.
QSize TextCell::sizeHint() const {
    const QFontMetricsF metrics(m_font.toQFont());
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text))) + 2,
            static_cast<int>(std::ceil(metrics.height() * std::max(1, m_lineLimit)))};
}

void TextCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFont font = m_font.toQFont();
    painter.setFont(font);
    painter.setPen(m_color.resolved(theme().colorScheme()));
    const QFontMetricsF metrics(font);
    const QStringList lines = shownLines();
    const double total = metrics.height() * lines.size();
    // Centres the block, but starts at the top when it is taller than the cell, so the first line
    // stays visible and the overflow falls off the bottom.
    double y = std::max(0.0, (height() - total) / 2);
    for (const QString& line : lines) {
        painter.drawText(QRectF(0, y, width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.height();
    }
}

StatusBadgeCell::StatusBadgeCell(QString text, ThemeColor color, std::optional<QString> icon, QWidget* parent)
    : Themed<QWidget>(parent), m_look(statusBadgeLook(text, color, icon)) {
    setObjectName(QStringLiteral("statusBadgeCell"));
}

QSize StatusBadgeCell::sizeHint() const {
    const QFontMetricsF text(m_look.textFont.toQFont());
    // A symbol takes the caption2 line height, even when its name is empty; the dot takes its
    // diameter. With a dot and a text 50.3 wide, the width is 16 + 8 + 4 + 50.3 = 78.3, rounded up
    // to 79.
    const double lead = m_look.symbol ? QFontMetricsF(theme().font(FontRole::caption2)).height() : m_look.dotDiameter;
    const double width = 2 * m_look.horizontalPadding + lead + m_look.spacing + text.horizontalAdvance(m_look.text);
    const double height = 2 * m_look.verticalPadding + std::max(text.height(), lead);
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void StatusBadgeCell::paintEvent(QPaintEvent*) {
    const ColorScheme scheme = theme().colorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = sizeHint();
    // The pill keeps its preferred size in a larger cell, at the left and centred vertically; a
    // narrower cell shrinks its width only.
    const QRectF pill(0, (height() - size.height()) / 2, std::min<double>(width(), size.width()), size.height());
    QPainterPath path;
    path.addRoundedRect(pill, m_look.cornerRadius, m_look.cornerRadius);
    const QColor fill = m_look.fill.resolved(scheme);
    painter.fillPath(path, fill);
    // The badge's colour as ink, moved as far as it needs to read on its tinted pill.
    const QColor ink =
        statusBadgeInk(m_look.ink.resolved(scheme), opaqueOver(fill, theme().color(ColorRole::primaryBackground)));
    double x = pill.left() + m_look.horizontalPadding;
    if (m_look.symbol) {
        const int side = static_cast<int>(std::ceil(QFontMetricsF(theme().font(FontRole::caption2)).height()));
        // An empty name draws nothing, yet x still moves on below, so the text starts where it
        // would beside a real symbol.
        if (!m_look.symbol->isEmpty()) {
            painter.drawPixmap(QPointF(x, pill.center().y() - side / 2.0),
                               Symbols::pixmap(*m_look.symbol, side, ink, devicePixelRatioF()));
        }
        x += side;
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(QRectF(x, pill.center().y() - m_look.dotDiameter / 2, m_look.dotDiameter, m_look.dotDiameter));
        x += m_look.dotDiameter;
    }
    x += m_look.spacing;
    const QFont font = m_look.textFont.toQFont();
    painter.setFont(font);
    // Needed after the dot branch, which switched the pen off: text is drawn with the pen and
    // would not appear.
    painter.setPen(ink);
    // The text may run into the right padding before it is cut. In a pill 79 wide with a dot, x is
    // 8 + 8 + 4 = 20, which leaves 59 for a text of 50.3, so rounding cannot cause an ellipsis at
    // the preferred size.
    painter.drawText(QRectF(x, pill.top(), pill.right() - x, pill.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(m_look.text, Qt::ElideRight, pill.right() - x));
}

// The lines are built here with the default locale of that moment; they hold font roles and theme
// colours, which are looked up when painting.
DateCell::DateCell(std::optional<QDateTime> date, bool showRelative, bool isOverdue, QDateTime now, QWidget* parent)
    : Themed<QWidget>(parent), m_lines(dateCellLines(date, showRelative, isOverdue, now)) {
    setObjectName(QStringLiteral("dateCell"));
}

QSize DateCell::sizeHint() const {
    double width = 0;
    double height = 0;
    for (const DateCellLine& line : m_lines) {
        const QFontMetricsF metrics(theme().font(line.font));
        width = std::max(width, metrics.horizontalAdvance(line.text));
        height += metrics.height();
    }
    return {static_cast<int>(std::ceil(width)) + 2, static_cast<int>(std::ceil(height))};
}

void DateCell::paintEvent(QPaintEvent*) {
    const ColorScheme scheme = theme().colorScheme();
    QPainter painter(this);
    double total = 0;
    for (const DateCellLine& line : m_lines) total += QFontMetricsF(theme().font(line.font)).height();
    double y = std::max(0.0, (height() - total) / 2);
    for (const DateCellLine& line : m_lines) {
        const QFont font = theme().font(line.font);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        // The line's colour (red for an overdue date), moved as far as it needs to read on the row.
        const QColor row = palette().color(QPalette::Window);
        painter.setPen(statusBadgeInk(line.color.resolved(scheme), opaqueOver(row, theme().color(ColorRole::primaryBackground))));
        // Each line is cut on its own, so a long date can lose its end while a short relative text
        // below stays whole.
        painter.drawText(QRectF(0, y, width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(line.text, Qt::ElideRight, width()));
        y += metrics.height();
    }
}

CurrencyCell::CurrencyCell(std::optional<double> amount, ThemeColor color, QWidget* parent)
    : Themed<QWidget>(parent), m_text(currencyCellText(amount)), m_color(color) {
    setObjectName(QStringLiteral("currencyCell"));
}

// The missing value alone marks the dash: currencyCellText never returns an empty string, so text,
// font and ink all test the same optional.
QString CurrencyCell::text() const { return m_text.value_or(tableCellDash()); }

// Used for both measuring and painting, so the two agree. The style hint lets the platform choose
// another fixed-width font when no family has that name; the dash keeps the plain caption font.
QFont CurrencyCell::font() const {
    QFont font = theme().font(FontRole::caption);
    if (m_text) {
        font.setFamilies({QStringLiteral("monospace")});
        font.setStyleHint(QFont::Monospace);
    }
    return font;
}

QSize CurrencyCell::sizeHint() const {
    const QFontMetricsF metrics(font());
    return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))) + 2, static_cast<int>(std::ceil(metrics.height()))};
}

void CurrencyCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFont shown = font();
    painter.setFont(shown);
    const ThemeColor ink = m_text ? m_color : AppleDesignSystem::SystemColors::tertiaryLabel();
    painter.setPen(ink.resolved(theme().colorScheme()));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(shown).elidedText(text(), Qt::ElideRight, width()));
}

IconCell::IconCell(QString systemName, ThemeColor color, double size, QWidget* parent)
    : Themed<QWidget>(parent), m_systemName(std::move(systemName)), m_color(color), m_size(size) {
    setObjectName(QStringLiteral("iconCell"));
    // The frame is the same for every symbol size, so icons of different sizes take equal room.
    setFixedSize(30, 30);
}

void IconCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    // Rounded to whole pixels and at least 1: a size of 16.5 becomes 17 and is placed at (30 - 17)
    // / 2 = 6.5. A size of 40 starts at -5 and is clipped evenly on all sides.
    const int side = std::max(1, static_cast<int>(std::lround(m_size)));
    painter.drawPixmap(QPointF((width() - side) / 2.0, (height() - side) / 2.0),
                       Symbols::pixmap(m_systemName, side, m_color.resolved(theme().colorScheme()), devicePixelRatioF()));
}

} // namespace PeloxComponents

#include "moc_TableCells.cpp"
