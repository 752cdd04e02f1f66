// The cell views for the generic table's column builders:
//   - TextCell: the text verbatim in a font and colour, at most lineLimit
//     lines, the last cut with an ellipsis;
//   - StatusBadgeCell: a pill in the colour at 0.2 behind a dot (or the
//     named symbol, also when the name is empty) and the text at 11 points,
//     medium, all in the colour; 8 points at the sides, 2 above and below,
//     corner radius 8;
//   - DateCell: "—" in the tertiary label colour without a date; else the
//     date in the user's locale (caption; the error colour when overdue,
//     else the secondary label colour) and, when asked, the relative text
//     below it (caption2; error when overdue, else tertiary);
//   - CurrencyCell: the amount in the user's locale's currency (caption,
//     monospaced, in the colour); "—" in the tertiary colour without an
//     amount or when it cannot be formatted;
//   - IconCell: the symbol in the colour at `size` points, in a 30 × 30 frame.
// What each shows is computed by the look functions below.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QWidget>

#include <optional>

class QFont;

namespace PeloxComponents {

enum class FontRole;

// The cell's text lines at most `lineLimit` (at least 1) lines of `width`,
// the last cut with "…" when the text goes on.
QStringList tableCellLines(const QString& text, const QFont& font, double width, int lineLimit);

// Whole 24-hour periods from `now` to `date`, truncated toward zero
// (23 hours ahead is 0, 25 hours ago is -1), whatever the clocks do.
qint64 wholeDaysBetween(const QDateTime& now, const QDateTime& date);
// "Today", "<n>d left" or "<n>d overdue".
QString relativeDueText(const QDateTime& date, const QDateTime& now);

struct DateCellLine {
    QString text;
    FontRole font;
    ThemeColor color;
    bool operator==(const DateCellLine&) const = default;
};
QList<DateCellLine> dateCellLines(const std::optional<QDateTime>& date, bool showRelative, bool isOverdue,
                                  const QDateTime& now, const QLocale& locale = QLocale());

// The amount as the locale writes money; nothing when it has no finite value.
std::optional<QString> currencyCellText(const std::optional<double>& amount, const QLocale& locale = QLocale());

struct StatusBadgeLook {
    QString text;
    // Null for the dot; a name (possibly empty) for a symbol in its place.
    std::optional<QString> symbol;
    ThemeColor ink;
    ThemeColor fill;
    double horizontalPadding = 8;
    double verticalPadding = 2;
    double cornerRadius = 8;
    double dotDiameter = 8;
    double spacing = 4;
    ThemeFont textFont = ThemeFont::system(11, FontWeight::medium);
    bool operator==(const StatusBadgeLook&) const = default;
};
StatusBadgeLook statusBadgeLook(const QString& text, const ThemeColor& color, const std::optional<QString>& icon);

class TextCell final : public Themed<QWidget> {
    Q_OBJECT

public:
    TextCell(QString text, ThemeFont font, ThemeColor color, int lineLimit = 1, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    ThemeFont m_font;
    ThemeColor m_color;
    int m_lineLimit;
};

class StatusBadgeCell final : public Themed<QWidget> {
    Q_OBJECT

public:
    StatusBadgeCell(QString text, ThemeColor color, std::optional<QString> icon = std::nullopt,
                    QWidget* parent = nullptr);
    const StatusBadgeLook& look() const { return m_look; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusBadgeLook m_look;
};

class DateCell final : public Themed<QWidget> {
    Q_OBJECT

public:
    // `now` is read when the cell is made (a clock for tests and screens);
    // the relative text stays as computed until the cell is made again.
    DateCell(std::optional<QDateTime> date, bool showRelative, bool isOverdue,
             QDateTime now = QDateTime::currentDateTime(), QWidget* parent = nullptr);
    const QList<DateCellLine>& lines() const { return m_lines; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<DateCellLine> m_lines;
};

class CurrencyCell final : public Themed<QWidget> {
    Q_OBJECT

public:
    CurrencyCell(std::optional<double> amount, ThemeColor color, QWidget* parent = nullptr);
    // The shown text: the formatted amount or "—".
    QString text() const;
    bool showsDash() const { return !m_text.has_value(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font() const;

    std::optional<QString> m_text;
    ThemeColor m_color;
};

class IconCell final : public Themed<QWidget> {
    Q_OBJECT

public:
    IconCell(QString systemName, ThemeColor color, double size, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {30, 30}; }
    QSize minimumSizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_systemName;
    ThemeColor m_color;
    double m_size;
};

} // namespace PeloxComponents
