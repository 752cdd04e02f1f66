// The pieces the themed text wrappers are drawn with. Both take theme roles,
// never colours or fonts, and resolve them against the current theme at
// every paint, so a theme switch restyles them in place.
//
// ThemedTextLine: one text in a font role and a colour role, with an optional
// symbol (a system symbol or an image resource) before or after it. It wraps
// or stays on one line, aligns its lines leading, centred or trailing, keeps
// to an optional line limit and cuts what does not fit at the head, the
// middle or the tail.
//
// ThemedFieldSurface: the row behind an input: the theme core's glass
// background in a rounded rectangle, with a 1-point outline drawn by that
// background, a stroke inside the shape's edge, a rule along the bottom edge,
// or no border at all.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <optional>

namespace PeloxComponents::Kit {

// The first `maxLength` characters (grapheme clusters) of `text`, all of it
// when there is no limit or the limit is negative.
QString graphemePrefix(const QString& text, std::optional<int> maxLength);

// The number of characters (grapheme clusters) of `text`. Text made only of
// code points below U+0300 without a carriage return (where each code unit
// is a character of its own) is counted without the boundary finder.
int themedCharacterCount(const QString& text);

// A colour role at an opacity.
struct ThemedInk {
    ColorRole role = ColorRole::primaryText;
    double opacity = 1;

    QColor resolved(const ResolvedTheme& theme) const;
    bool operator==(const ThemedInk&) const = default;
};

class ThemedTextLine : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ThemedTextLine(QString text = {}, QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    FontRole fontRole() const { return m_font; }
    void setFontRole(FontRole role);
    const ThemedInk& ink() const { return m_ink; }
    void setInk(ThemedInk ink);
    // A system symbol (or, with `isImageResource`, an image of the
    // application's resources) in its own font size and colour.
    void setSymbol(std::optional<QString> name, FontRole font, ThemedInk ink, bool isImageResource = false);
    const std::optional<QString>& symbol() const { return m_symbol; }
    FontRole symbolFontRole() const { return m_symbolFont; }
    const ThemedInk& symbolInk() const { return m_symbolInk; }
    bool symbolIsImageResource() const { return m_symbolIsImage; }
    void setSymbolTrailing(bool trailing);
    bool symbolTrailing() const { return m_symbolTrailing; }
    // Between the symbol and the text.
    void setSpacing(double spacing);
    double spacing() const { return m_spacing; }
    void setWraps(bool wraps);
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const { return m_alignment; }
    void setLineLimit(std::optional<int> limit);
    std::optional<int> lineLimit() const { return m_lineLimit; }
    void setElideMode(Qt::TextElideMode mode);
    Qt::TextElideMode elideMode() const { return m_elide; }

    // The lines drawn at `width`, after the line limit and the cut.
    QStringList shownLines(double width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wraps; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double symbolSide() const;
    double textWidthAt(double width) const;
    void changedShape();

    QString m_text;
    FontRole m_font = FontRole::body;
    ThemedInk m_ink;
    std::optional<QString> m_symbol;
    FontRole m_symbolFont = FontRole::body;
    ThemedInk m_symbolInk;
    bool m_symbolIsImage = false;
    bool m_symbolTrailing = false;
    double m_spacing = 6;
    bool m_wraps = false;
    Qt::Alignment m_alignment = Qt::AlignLeading;
    std::optional<int> m_lineLimit;
    Qt::TextElideMode m_elide = Qt::ElideRight;
};

// The lines of `text` in `font` at `width`: wrapped at word boundaries (or
// anywhere inside a word longer than the width), at most `lineLimit` of them,
// the last one cut with `mode` when text is left over.
QStringList themedTextLines(const QString& text, const QFont& font, double width, bool wraps,
                            std::optional<int> lineLimit, Qt::TextElideMode mode);

struct ThemedFieldSurfaceLook {
    enum class Border {
        none,
        // 1 point, drawn by the glass background on its outline.
        outline,
        // A stroke of `borderWidth` inside the shape's edge.
        insetStroke,
        // A rule of `borderWidth` along the bottom edge, the full width.
        underline,
    };

    double cornerRadius = 0;
    // None: a clear background (the glass effect shows when the theme uses it).
    std::optional<ThemedInk> fill;
    Border border = Border::none;
    // None: a clear border.
    std::optional<ThemedInk> borderInk;
    double borderWidth = 1;

    bool operator==(const ThemedFieldSurfaceLook&) const = default;
};

class ThemedFieldSurface : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ThemedFieldSurface(QWidget* parent = nullptr);

    const ThemedFieldSurfaceLook& look() const { return m_look; }
    void setLook(const ThemedFieldSurfaceLook& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemedFieldSurfaceLook m_look;
};

} // namespace PeloxComponents::Kit
