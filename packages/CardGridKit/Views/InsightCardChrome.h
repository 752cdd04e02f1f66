// The lighter frame of insight cards (cards that sum up counts), with two
// small views for one count each:
// - InsightCardChrome: an upper-case title with an optional capsule badge on
//   the right, the content, and an optional footer that wraps and is never
//   cut; padded by the card content padding on the card's surface. One
//   accessibility container labelled with the title; the header row is not
//   announced. The symbol name is kept but not drawn.
// - InsightMetricTile: the number over a one-line title, a symbol on the
//   trailing side, a faint rounded background and a thin edge; at least 36
//   points high.
// - InsightMetricListRow: a short coloured bar, the title and the number on
//   the trailing side, the number at least 28 points wide.
// Numbers are grouped in the current locale. Tile and row read only their
// accessibility label.
#pragma once

#include "CardGridKit/Views/CardGridSurface.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;

namespace CardGridViews {

class InsightCardChrome : public CardGridSurface {
    Q_OBJECT

public:
    InsightCardChrome(QString title, QString iconName, std::optional<QString> badgeTitle, QString footerText,
                      QWidget* content, QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    const QString& iconName() const { return m_iconName; }
    QWidget* content() const { return m_content; }

    void themeDidChange() override;

private:
    void applyTheme();

    QString m_title;
    QString m_iconName;
    QWidget* m_content;
    QWidget* m_badge = nullptr;
    QLabel* m_footer = nullptr;
};

class InsightMetricTile : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    InsightMetricTile(QString title, std::int64_t value, QString symbol, QColor accentColor, QString accessibilityLabel,
                      QWidget* parent = nullptr);

    // The tile's corner radius: the card radius less the card stack, at least 0.
    static double cornerRadius();
    // For a card whose accents follow its theme.
    void setAccentColor(const QColor& color);
    const QColor& accentColor() const { return m_accent; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    std::int64_t m_value;
    QString m_symbol;
    QColor m_accent;
};

class InsightMetricListRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    InsightMetricListRow(QString title, std::int64_t value, QColor accentColor, QString accessibilityLabel,
                         QWidget* parent = nullptr);

    // The bar's corner radius: the card radius less the content padding, at least 0.
    static double barRadius();
    // For a card whose accents follow its theme.
    void setAccentColor(const QColor& color);
    const QColor& accentColor() const { return m_accent; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    std::int64_t m_value;
    QColor m_accent;
};

// An integer grouped in the current locale: 1234567 reads "1,234,567" in English.
QString formatCount(std::int64_t value);

} // namespace CardGridViews
