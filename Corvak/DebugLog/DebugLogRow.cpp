/*
 * Draws one log entry as a row that can be expanded and copied. The constructor fills a header, a
 * short preview and a hidden full text from the entry, which does not change afterwards. Clicking
 * the header swaps preview and full text, and the context menu copies the entry through
 * DebugClipboard and then flashes a badge. paintEvent adds a tint behind error rows.
 */
#include "Corvak/DebugLog/DebugLogRow.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Corvak {

void DebugClipboard::write(const QString& text) {
    auto* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

namespace {

QString symbolFor(DebugLogEntry::LogLevel level) {
    switch (level) {
    case DebugLogEntry::LogLevel::info:
        return QStringLiteral("ⓘ");
    case DebugLogEntry::LogLevel::debug:
        return QStringLiteral("🐜");
    case DebugLogEntry::LogLevel::warning:
        return QStringLiteral("⚠");
    case DebugLogEntry::LogLevel::error:
        return QStringLiteral("⊗");
    case DebugLogEntry::LogLevel::success:
        return QStringLiteral("✓");
    }
    return {};
}

// Works on its own copy of the font, so the widget's font stays as it is. A 10 point font at scale
// 0.85 becomes 8.5 points; the style hint helps Qt find a fixed-width substitute if the family is
// missing.
QFont monospaced(QFont font, double scale) {
    font.setFamily(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

} // namespace

// Converts to local time first, so a timestamp held in UTC reads like the user's clock.
QString DebugLogRow::timeText(const QDateTime& timestamp) {
    return timestamp.toLocalTime().toString(QStringLiteral("HH:mm:ss.zzz"));
}

DebugLogRow::DebugLogRow(DebugLogEntry entry, bool compact, QWidget* parent)
    : QWidget(parent), m_entry(std::move(entry)), m_compact(compact) {
    setObjectName(QStringLiteral("debugLogRow"));
    const int horizontal = compact ? 4 : 10;
    const int vertical = compact ? 3 : 8;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(horizontal, vertical, horizontal, vertical);
    layout->setSpacing(4);

    const auto tag = DebugLogLevels::rawValue(m_entry.level);
    m_header = new QPushButton(this);
    m_header->setFlat(true);
    m_header->setText(QStringLiteral("%1  %2  [%3]  %4")
                          .arg(symbolFor(m_entry.level), timeText(m_entry.timestamp), m_entry.category, tag));
    m_header->setFont(monospaced(font(), 0.85));
    m_header->setStyleSheet(QStringLiteral("text-align: left;"));
    // Gives screen readers the level as a word and the whole message, in place of the symbol, time
    // and brackets of the visible text.
    m_header->setAccessibleName(
        QStringLiteral("%1, %2, %3").arg(DebugLogLevels::spokenName(m_entry.level), m_entry.category, m_entry.message));
    layout->addWidget(m_header);

    const int previewLines = compact ? 1 : 2;
    auto lines = m_entry.message.split(QLatin1Char('\n'));
    // mid stops at the end of the list, so a shorter message is shown whole. For three lines a, b
    // and c, a compact row previews a, and a full-size row a and b. Lines are counted by newline
    // characters only, and the label does not wrap long ones.
    m_preview = new QLabel(lines.mid(0, previewLines).join(QLatin1Char('\n')), this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFont(monospaced(font(), 0.9));
    layout->addWidget(m_preview);
    m_full = new QLabel(m_entry.message, this);
    m_full->setObjectName(QStringLiteral("fullMessage"));
    m_full->setFont(monospaced(font(), 0.9));
    // Lets the user select part of the message with the mouse, beside the menu's copying of all of
    // it.
    m_full->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_full->setWordWrap(true);
    m_full->setContentsMargins(20, 0, 0, 0);
    m_full->hide();
    layout->addWidget(m_full);

    // Kept out of the layout, so showing it does not shift the row's contents; copied() positions
    // it.
    m_badge = new QLabel(QStringLiteral("Copied"), this);
    m_badge->setObjectName(QStringLiteral("copiedBadge"));
    m_badge->hide();
    m_badgeTimer = new QTimer(this);
    m_badgeTimer->setSingleShot(true);
    m_badgeTimer->setInterval(copiedBadgeMilliseconds);
    connect(m_badgeTimer, &QTimer::timeout, m_badge, &QWidget::hide);
    connect(m_header, &QPushButton::clicked, this, &DebugLogRow::toggleExpanded);
}

// Asks for the badge's own hidden state, so the result does not depend on the row being on screen.
bool DebugLogRow::isCopiedBadgeShown() const {
    return !m_badge->isHidden();
}

// Exactly one of the two labels is shown at a time, so an expanded row does not repeat its first
// lines.
void DebugLogRow::toggleExpanded() {
    m_expanded = !m_expanded;
    m_preview->setVisible(!m_expanded);
    m_full->setVisible(m_expanded);
    m_header->setAccessibleDescription(m_expanded ? QStringLiteral("Hides the full message")
                                                  : QStringLiteral("Shows the full message"));
}

// Copies the line with time, tag and category, whereas copyMessage below takes the bare message.
void DebugLogRow::copyLog() {
    DebugClipboard::write(m_entry.copyText());
    copied();
}

void DebugLogRow::copyMessage() {
    DebugClipboard::write(m_entry.message);
    copied();
}

void DebugLogRow::copied() {
    m_badge->adjustSize();
    // Places the badge at the top right with a margin of 8: in a row 300 wide, a badge 50 wide
    // starts at x = 242. adjustSize has to run first for the width to be right.
    m_badge->move(width() - m_badge->width() - 8, 2);
    m_badge->show();
    m_badge->raise();
    m_badgeTimer->start(); // restarting keeps the badge up after the last copy
}

void DebugLogRow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy Log"), this, &DebugLogRow::copyLog);
    menu.addAction(QStringLiteral("Copy Message Only"), this, &DebugLogRow::copyMessage);
    // exec returns only when the menu has closed, which is why the menu can live on the stack.
    menu.exec(event->globalPos());
}

void DebugLogRow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (m_entry.level != DebugLogEntry::LogLevel::error) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The theme is looked up on each paint, so the tint follows a theme change at the next
    // repaint. At an alpha of 0.10 it stays faint, and it lies behind the labels because child
    // widgets are painted after their parent.
    auto tint = PeloxComponents::resolvedTheme(this).color(PeloxComponents::ColorRole::error);
    tint.setAlphaF(0.10f);
    QPainterPath shape;
    // Tighter corners for the compact row, in line with its smaller margins.
    const qreal radius = m_compact ? 4 : 8;
    shape.addRoundedRect(rect(), radius, radius);
    painter.fillPath(shape, tint);
}

} // namespace Corvak

#include "moc_DebugLogRow.cpp"
