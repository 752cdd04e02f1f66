// The small widgets the dashboard cards are built from, each painting from
// the theme it finds at paint time:
// - CardText: one text run in a theme font (at another weight, letter-spaced,
//   upper-cased when asked) and a theme colour, on one line cut with an
//   ellipsis, on at most n lines, or wrapped without limit (its height then
//   follows its width);
// - CardSymbol: a symbol drawn at a font's size in a colour;
// - CardDot: a filled circle; CardRule: a one-point line;
// - CardPill: a text on a capsule or rounded rectangle (badges, counts);
//   statusBadge() builds the soft or solid badge of a success, warning,
//   error, info or neutral status;
// - CardProgressBar: a track with a fill from the leading edge;
// - CardPressArea: an invisible button around a row of other parts (the
//   parts let presses through), for rows a host can select;
// - CardSymbolButton and CardTextButton: plain buttons without a bezel.
// A CardTint names a colour as a theme role at an opacity, or fixes one.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QScrollArea>
#include <QWidget>

#include <cstdint>
#include <cstddef>
#include <vector>
#include <functional>
#include <optional>

class QBoxLayout;
class QLocale;
class QHBoxLayout;
class QVBoxLayout;

namespace CardGridCards {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

struct CardTint {
    ColorRole role = ColorRole::primaryText;
    double opacity = 1;
    std::optional<QColor> exact;

    CardTint(ColorRole colorRole, double alpha = 1) : role(colorRole), opacity(alpha) {}
    static CardTint fixed(const QColor& color, double alpha = 1) {
        CardTint tint(ColorRole::primaryText, alpha);
        tint.exact = color;
        return tint;
    }
    QColor resolve(const PeloxComponents::ResolvedTheme& theme) const;
};

// A theme font at an optional other weight, letter spacing and capitals.
struct CardFontStyle {
    FontRole role = FontRole::body;
    std::optional<QFont::Weight> weight;
    double tracking = 0;
    bool upper = false;
    bool italic = false;
    bool strikeOut = false;

    QFont resolve(const PeloxComponents::ResolvedTheme& theme) const;
};

// The lines of a text set in `font` at `width`: on one line cut by `elide`
// (maxLines 1), wrapped at word boundaries with the last of maxLines lines
// cut (maxLines > 1), or wrapped without limit (maxLines 0).
QStringList cardTextLines(const QString& text, const QFont& font, double width, int maxLines,
                          Qt::TextElideMode elide = Qt::ElideRight);

// A text shrunk to fit: the largest scale of its font, down to
// `minimumScale`, at which it takes no more than maxLines lines at `width`
// (and, when a height is given, no more lines than that height holds); when
// even the smallest scale needs more, it is set at that scale and its last
// line is cut.
struct CardTextFit {
    double scale = 1;
    QFont font;
    QStringList lines;
};
CardTextFit fitCardText(const QString& text, const QFont& font, double width, int maxLines, double minimumScale,
                        Qt::TextElideMode elide = Qt::ElideRight, std::optional<double> height = std::nullopt,
                        double lineSpacing = 0);

class CardText : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // maxLines 1: one line cut at the end; n > 1: wraps, the last line cut;
    // 0: wraps without limit.
    CardText(QString text, CardFontStyle font, CardTint tint, int maxLines = 1, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    void setTint(CardTint tint);
    const CardTint& tint() const { return m_tint; }
    void setFontStyle(CardFontStyle font);
    const CardFontStyle& fontStyle() const { return m_font; }
    QColor resolvedColor() const { return m_tint.resolve(theme()); }
    QFont resolvedFont() const { return m_font.resolve(theme()); }
    void setAlignment(Qt::Alignment alignment);
    void setElideMode(Qt::TextElideMode mode);
    // The smallest share of its size the font may shrink to before the text
    // is cut (1, no shrinking, by default); with a line limit only.
    void setMinimumScale(double scale);
    double minimumScale() const { return m_minimumScale; }
    // Points added between lines beyond the font's own line spacing.
    void setLineSpacing(double points);
    double lineSpacing() const { return m_lineSpacing; }
    // The lines as drawn at `width`.
    QStringList linesAt(int width) const;
    // The font, shrunk where it must be, and the lines as drawn at `width`
    // (within `height` when one is given).
    CardTextFit fitAt(int width, std::optional<int> height = std::nullopt) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    CardFontStyle m_font;
    CardTint m_tint;
    int m_maxLines;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    Qt::TextElideMode m_elide = Qt::ElideRight;
    double m_minimumScale = 1;
    double m_lineSpacing = 0;
};

class CardSymbol : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    CardSymbol(QString symbol, CardFontStyle font, CardTint tint, QWidget* parent = nullptr);
    const QString& symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    void setTint(CardTint tint);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    CardFontStyle m_font;
    CardTint m_tint;
};

class CardDot : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    CardDot(double diameter, CardTint tint, QWidget* parent = nullptr);
    const CardTint& tint() const { return m_tint; }
    QColor resolvedColor() const { return m_tint.resolve(theme()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_diameter;
    CardTint m_tint;
};

class CardRule : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit CardRule(QWidget* parent = nullptr, CardTint tint = CardTint(ColorRole::separator));

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardTint m_tint;
};

struct CardPillStyle {
    CardTint fill = CardTint(ColorRole::tertiaryBackground);
    CardTint text = CardTint(ColorRole::secondaryText);
    // A one-point edge inside the shape.
    std::optional<CardTint> ring;
    // None: a capsule.
    std::optional<double> radius;
    double paddingX = 8;
    double paddingY = 4;
};

class CardPill : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    CardPill(QString text, CardFontStyle font, CardPillStyle style, QWidget* parent = nullptr);
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    const CardPillStyle& style() const { return m_style; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    CardFontStyle m_font;
    CardPillStyle m_style;
};

// A container painted as a capsule (or a rounded rectangle of `radius`) in a
// tint behind the widgets of its layout: chips with a dot or a symbol.
class CardCapsule : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit CardCapsule(CardTint fill, std::optional<double> radius = std::nullopt, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardTint m_fill;
    std::optional<double> m_radius;
};

enum class BadgeStyle { success, warning, error, info, neutral };
enum class BadgeFill { solid, soft };

// The status badge: caption2 at medium weight on a rounded rectangle of the
// theme's small radius. Soft: the style colour at 0.2 with a ring, the text in
// the style colour; solid: the style colour, white-on-brand text; neutral:
// the secondary background and secondary text.
CardPill* statusBadge(const QString& text, BadgeStyle style, BadgeFill fill, const PeloxComponents::ResolvedTheme& theme,
                      QWidget* parent = nullptr);
ColorRole badgeColorRole(BadgeStyle style);

class CardProgressBar : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    CardProgressBar(double fraction, CardTint fill, CardTint track, double height, QWidget* parent = nullptr);
    double fraction() const { return m_fraction; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction;
    CardTint m_fill;
    CardTint m_track;
    double m_height;
};

class CardPressArea : public QAbstractButton {
    Q_OBJECT

public:
    explicit CardPressArea(QWidget* parent = nullptr);
    // The layout the area's parts go in; parts added let presses through.
    QBoxLayout* row() const { return m_row; }
    void setRow(QBoxLayout* row);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    QBoxLayout* m_row = nullptr;
};

class CardSymbolButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT

public:
    CardSymbolButton(QString symbol, CardFontStyle font, CardTint tint, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol, CardTint tint);
    const QString& symbol() const { return m_symbol; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    CardFontStyle m_font;
    CardTint m_tint;
};

class CardTextButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT

public:
    CardTextButton(QString text, CardFontStyle font, CardTint tint, QWidget* parent = nullptr);
    void setTint(CardTint tint);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardFontStyle m_font;
    CardTint m_tint;
};

// The card header of cards that lay out their own: upper-case caption at bold
// weight, 0.8 points apart, tertiary text, one line.
CardText* cardHeaderTitle(const QString& title, QWidget* parent = nullptr);

// A box without margins and with `spacing` between its items.
// How many rows from the first a lazily built list needs so that its rows
// reach `reach` points down: rows are added while the next one's top lies
// above it. `heightOf` gives a row's height (building it when it must).
std::size_t lazyRowCount(std::size_t total, double spacing, double reach,
                         const std::function<double(std::size_t)>& heightOf);

// A vertical list that builds its rows only as they come into view: on
// show, resize and scroll it builds the rows down to one viewport past the
// visible bottom, and keeps the rows it built. Scroll bars stay hidden; the
// wheel and the keyboard scroll it. The rows lie on the card's surface.
class CardLazyColumn : public QScrollArea {
    Q_OBJECT

public:
    CardLazyColumn(std::size_t count, std::function<QWidget*(std::size_t)> makeRow, double spacing,
                   QWidget* parent = nullptr);
    std::size_t count() const { return m_count; }
    std::size_t builtRows() const { return m_rows.size(); }
    // Builds the rows the visible part and one viewport below it need.
    void fill();
    // As tall as the first rows up to a screenful (intrinsicReach points),
    // built for the purpose: a short list asks for all its rows, a long one
    // for a screen of them.
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    static constexpr double intrinsicReach = 640;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Builds the rows up to `index` and gives that row's height at `width`.
    double rowHeight(std::size_t index, int width);
    int viewportWidth() const;

    std::size_t m_count = 0;
    std::function<QWidget*(std::size_t)> m_makeRow;
    double m_spacing = 0;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_stack = nullptr;
    std::vector<QWidget*> m_rows;
};

QVBoxLayout* column(double spacing);
QHBoxLayout* row(double spacing);
// Adds `widget` to a layout; for chaining in card builders.
QWidget* add(QBoxLayout* layout, QWidget* widget, int stretch = 0, Qt::Alignment alignment = {});
// A widget holding `layout`.
QWidget* holder(QBoxLayout* layout, QWidget* parent = nullptr);

// A day as its abbreviated month and day of month in `locale`, in the local
// time zone ("Jun 9").
QString shortMonthDay(std::int64_t secondsSince1970, const QLocale& locale);

// The theme of the manager a new card is built under (the application's, or
// a test's): what cards read when a colour must be fixed at construction.
const PeloxComponents::ResolvedTheme& currentCardTheme();

} // namespace CardGridCards
