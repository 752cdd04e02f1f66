// The drawing pieces of the design system showcase. Every piece is a themed
// widget that reads the current kit theme when it lays out and paints, so a
// theme change restyles the whole page in place; none keeps a colour, font or
// length of the theme.
//
//   ShowcaseLength  a fixed number of points, or a theme spacing, corner
//                   radius or icon size, read when used
//   ShowcaseInk     a theme colour role at an opacity, or a fixed colour
//   ShowcaseText    a text (one or more differently styled runs) in a theme
//                   font with weight, monospacing, slant, tracking and capitals
//                   applied; it wraps, stays on one line cut with an ellipsis,
//                   shrinks to fit, or stops after a number of lines
//   ShowcaseSymbol  a system symbol through the symbol table
//   ShowcaseBox     a stack, grid or plain frame of other pieces, with theme
//                   spacings and paddings, an optional surface (a rounded
//                   rectangle, capsule or circle with a fill or gradient and an
//                   inner border) and an optional drop shadow, which its parent
//                   box paints behind it
//
// On top of them stand the shared chrome of every section: the section
// header, the pill, the strong hairline and the card treatment.
#pragma once

#include "PeloxComponents/Showcase/DesignSystemShowcaseContent.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class QBoxLayout;
class QGridLayout;
class QPainter;
class QPainterPath;

namespace PeloxComponents::Showcase {

struct ShowcaseLength {
    enum class Source {
        fixed,
        spacingXS,
        spacingSmall,
        spacingMedium,
        spacingLarge,
        spacingXL,
        spacingXXL,
        cornerSmall,
        cornerMedium,
        cornerLarge,
        cornerExtraLarge,
        iconSmall,
    };
    Source source = Source::fixed;
    // The length itself for a fixed one; added to the theme value otherwise.
    double points = 0;

    constexpr ShowcaseLength(double fixedPoints = 0) : points(fixedPoints) {}
    constexpr ShowcaseLength(Source from, double extra = 0) : source(from), points(extra) {}

    double resolve(const ResolvedTheme& theme) const;
    bool operator==(const ShowcaseLength&) const = default;
};

inline constexpr ShowcaseLength spaceXS{ShowcaseLength::Source::spacingXS};
inline constexpr ShowcaseLength spaceSmall{ShowcaseLength::Source::spacingSmall};
inline constexpr ShowcaseLength spaceMedium{ShowcaseLength::Source::spacingMedium};
inline constexpr ShowcaseLength spaceLarge{ShowcaseLength::Source::spacingLarge};
inline constexpr ShowcaseLength spaceXL{ShowcaseLength::Source::spacingXL};
inline constexpr ShowcaseLength spaceXXL{ShowcaseLength::Source::spacingXXL};
inline constexpr ShowcaseLength radiusSmall{ShowcaseLength::Source::cornerSmall};
inline constexpr ShowcaseLength radiusMedium{ShowcaseLength::Source::cornerMedium};
inline constexpr ShowcaseLength radiusLarge{ShowcaseLength::Source::cornerLarge};
inline constexpr ShowcaseLength radiusExtraLarge{ShowcaseLength::Source::cornerExtraLarge};

struct ShowcaseInk {
    std::optional<ColorRole> role;
    QColor fixed = Qt::transparent;
    double opacity = 1;

    static ShowcaseInk of(ColorRole role, double opacity = 1) { return {role, Qt::transparent, opacity}; }
    static ShowcaseInk color(const QColor& color, double opacity = 1) { return {std::nullopt, color, opacity}; }
    static ShowcaseInk clear() { return {}; }
    // The colour a hex text reads as (the kit's parser), or `fallback` when
    // the text is not a colour.
    static ShowcaseInk hex(const QString& text, const ShowcaseInk& fallback);

    ShowcaseInk withOpacity(double factor) const {
        ShowcaseInk copy = *this;
        copy.opacity = opacity * factor;
        return copy;
    }
    QColor resolve(const ResolvedTheme& theme) const;
    bool operator==(const ShowcaseInk&) const = default;
};

struct ShowcaseTextStyle {
    FontRole font = FontRole::body;
    std::optional<FontWeight> weight;
    bool monospaced = false;
    bool italic = false;
    // Shown in capitals; the text itself keeps its case.
    bool uppercase = false;
    double tracking = 0;
    ShowcaseInk ink = ShowcaseInk::of(ColorRole::primaryText);
    // A system font of this size in place of the theme font.
    std::optional<double> systemSize;

    QFont resolveFont(const ResolvedTheme& theme) const;
};

// A part of a text with its own colour or slant.
struct ShowcaseRun {
    QString text;
    std::optional<ShowcaseInk> ink;
    bool italic = false;
    bool monospaced = false;
};

class ShowcaseText : public Themed<QWidget> {
    Q_OBJECT

public:
    enum class Wrap {
        // As many lines as the text needs; never cut.
        wrap,
        // One line, cut at its end with an ellipsis.
        oneLine,
        // One line that shrinks down to minimumScale before it is cut.
        shrink,
        // At most maximumLines lines, the last cut with an ellipsis.
        lines,
    };

    ShowcaseText(const QString& text, const ShowcaseTextStyle& style, QWidget* parent = nullptr);
    ShowcaseText(const QList<ShowcaseRun>& runs, const ShowcaseTextStyle& style, QWidget* parent = nullptr);

    // The text as given (not upper-cased).
    QString text() const;
    const ShowcaseTextStyle& style() const { return m_style; }
    const QList<ShowcaseRun>& runs() const { return m_runs; }
    Wrap wrap() const { return m_wrap; }
    ShowcaseText* setWrap(Wrap wrap, int maximumLines = 0, double minimumScale = 1);
    ShowcaseText* setExtraLineSpacing(double points);
    ShowcaseText* setTextAlignment(Qt::Alignment alignment);
    // The colour the text (outside runs with their own) is drawn in now.
    QColor inkNow() const;
    QFont fontNow() const;
    // Whether the text fits the widget's current size uncut.
    bool isCut() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double naturalWidth(const QFont& font) const;
    double lineHeight(const QFont& font) const;
    // Layouts ask for the same measures many times per pass: the last
    // answers are kept for the theme resolution (and width) they were for.
    void forgetMeasures() const;

    QList<ShowcaseRun> m_runs;
    ShowcaseTextStyle m_style;
    Wrap m_wrap = Wrap::wrap;
    int m_maximumLines = 0;
    double m_minimumScale = 1;
    double m_extraLineSpacing = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    mutable std::uint64_t m_measuredSerial = 0;
    mutable int m_measuredWidth = -1;
    mutable int m_measuredHeight = 0;
    mutable double m_measuredNatural = -1;
};

class ShowcaseSymbol : public Themed<QWidget> {
    Q_OBJECT

public:
    // The symbol at `size` points in `ink`, centred in a frame of `frame`
    // (the symbol's own size when empty).
    ShowcaseSymbol(const QString& name, ShowcaseLength size, const ShowcaseInk& ink, QSize frame = {},
                   QWidget* parent = nullptr);

    const QString& name() const { return m_name; }
    const ShowcaseInk& ink() const { return m_ink; }
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applySize();

    QString m_name;
    ShowcaseLength m_size;
    ShowcaseInk m_ink;
    QSize m_frame;
};

// What a box draws behind its content.
struct ShowcaseSurface {
    enum class Shape { rect, roundedRect, capsule, circle };

    Shape shape = Shape::roundedRect;
    ShowcaseLength radius;
    ShowcaseInk fill = ShowcaseInk::clear();
    // When set, the fill is a top-to-bottom gradient from `fill` to this.
    std::optional<ShowcaseInk> fillEnd;
    // The fill alone is a capsule (clipped to the shape).
    bool fillIsCapsule = false;
    // Drawn inside the shape's edge; nothing when clear or of width 0.
    ShowcaseInk border = ShowcaseInk::clear();
    double borderWidth = 1;
    // The surface stops this far from the left and right edges.
    ShowcaseLength horizontalInset;
    // A bar of this width down the leading edge, clipped to the shape.
    std::optional<ShowcaseInk> leadingRule;
    double leadingRuleWidth = 2;

    QPainterPath outline(const QRectF& frame, const ResolvedTheme& theme) const;
};

struct ShowcaseShadow {
    enum class Role { small, medium, large, fixed };
    Role role = Role::medium;
    ThemeShadow fixedShadow;

    static ShowcaseShadow of(Role role) { return {role, {}}; }
    static ShowcaseShadow custom(const ThemeShadow& shadow) { return {Role::fixed, shadow}; }
    ThemeShadow resolve(const ResolvedTheme& theme) const;
};

class ShowcaseBox : public Themed<QWidget> {
    Q_OBJECT

public:
    enum class Kind { plain, vertical, horizontal, grid };
    static constexpr Qt::Alignment fillCross = Qt::AlignJustify;

    // `crossAlignment` places every child across the stack: for a vertical
    // stack 0 spans the width (content at the leading edge), Qt::AlignHCenter
    // centres; for a horizontal one Qt::AlignTop, AlignVCenter or AlignBottom.
    ShowcaseBox(Kind kind, ShowcaseLength spacing, Qt::Alignment crossAlignment = {}, QWidget* parent = nullptr);

    static ShowcaseBox* vertical(QWidget* parent, ShowcaseLength spacing = 0, Qt::Alignment cross = {});
    static ShowcaseBox* horizontal(QWidget* parent, ShowcaseLength spacing = 0,
                                   Qt::Alignment cross = Qt::AlignVCenter);
    // A grid of `columns` equal columns (each at least 10 points wide).
    static ShowcaseBox* grid(QWidget* parent, int columns, ShowcaseLength columnSpacing, ShowcaseLength rowSpacing,
                             Qt::Alignment cellAlignment = {});
    // A box without children: a shape, a rule or a gap.
    static ShowcaseBox* plain(QWidget* parent);

    Kind kind() const { return m_kind; }

    // Adds `child` (reparented to the box) at its natural share of the stack;
    // an empty alignment takes the box's cross alignment, fillCross spans
    // the cross direction.
    template <typename Child>
    Child* add(Child* child, Qt::Alignment alignment = {}, int stretch = 0) {
        addWidget(child, alignment, stretch, false);
        return child;
    }
    // Adds `child` with an unbounded width that shares the row equally with
    // the other shared children.
    template <typename Child>
    Child* addShared(Child* child, Qt::Alignment alignment = {}) {
        addWidget(child, alignment, 1, true);
        return child;
    }
    void addStretch();
    // Adds empty room of a theme length along the stack.
    void addGap(ShowcaseLength length);

    ShowcaseBox* setPadding(ShowcaseLength left, ShowcaseLength top, ShowcaseLength right, ShowcaseLength bottom);
    ShowcaseBox* setPadding(ShowcaseLength all) { return setPadding(all, all, all, all); }
    ShowcaseBox* setPadding(ShowcaseLength horizontal, ShowcaseLength vertical) {
        return setPadding(horizontal, vertical, horizontal, vertical);
    }
    ShowcaseBox* setSurface(const ShowcaseSurface& surface);
    ShowcaseBox* setShadow(std::optional<ShowcaseShadow> shadow);
    ShowcaseBox* setFixedLengths(std::optional<ShowcaseLength> width, std::optional<ShowcaseLength> height);

    const std::optional<ShowcaseSurface>& surface() const { return m_surface; }
    const std::optional<ShowcaseShadow>& shadow() const { return m_shadow; }
    ShowcaseLength spacing() const { return m_spacing; }
    // The shadow as an image to draw at (the box's position + offset): drawn
    // by the parent box, cached for the box's size and the shadow.
    QImage shadowImage(const ResolvedTheme& theme, QPoint& offset) const;

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addWidget(QWidget* child, Qt::Alignment alignment, int stretch, bool shared);
    void applyMetrics();
    void paintShadowsWithin(QPainter& painter, QWidget* node, const QRect& exposed);

    Kind m_kind;
    ShowcaseLength m_spacing;
    ShowcaseLength m_rowSpacing;
    Qt::Alignment m_cross;
    int m_columns = 1;
    int m_count = 0;
    QBoxLayout* m_box = nullptr;
    QGridLayout* m_grid = nullptr;
    ShowcaseLength m_padding[4];
    std::optional<ShowcaseSurface> m_surface;
    std::optional<ShowcaseShadow> m_shadow;
    std::optional<ShowcaseLength> m_fixedWidth;
    std::optional<ShowcaseLength> m_fixedHeight;

    struct ShadowCache {
        QSize size;
        ThemeShadow shadow;
        QColor color;
        double cornerRadius = -1;
        QImage image;
        QPoint offset;
    };
    mutable ShadowCache m_shadowCache;
};

// --- The shared chrome ----------------------------------------------------

// The card treatment: a rounded rectangle (radius `cornerRadius`, else the
// theme's medium radius) in secondaryBackground at `backgroundOpacity` under
// a 1-point separator border at 50 %. Adds no padding.
ShowcaseSurface showcaseCardSurface(std::optional<double> cornerRadius = std::nullopt,
                                    double backgroundOpacity = 0.8);
ShowcaseBox* showcaseCard(ShowcaseBox* box, std::optional<double> cornerRadius = std::nullopt,
                          double backgroundOpacity = 0.8);

// A 1-point rule across the width in separator at 85 %.
ShowcaseBox* makeStrongHairline(QWidget* parent);
// The ordinary 1-point rule in separator at 50 %.
ShowcaseBox* makeRule(QWidget* parent);

enum class PillStyle { filled, outlined, mono };

struct PillLook {
    ShowcaseInk text;
    ShowcaseInk fill;
    ShowcaseInk border;
    bool operator==(const PillLook&) const = default;
};
PillLook pillLook(PillStyle style, const ShowcaseInk& color);

// A tag, state or badge: an optional dot and a monospaced caption in a
// capsule, coloured by style.
ShowcaseBox* makePill(const QString& text, const ShowcaseInk& color, bool showsDot, PillStyle style,
                      QWidget* parent);

// The header that opens a numbered section: "NN · LABEL" beside the heading
// and intro, over a rule.
ShowcaseBox* makeSectionHeader(const SectionIntro& intro, QWidget* parent);
// "01 · Principles": the label column's text before capitals are applied.
QString sectionHeaderLabel(const SectionIntro& intro);

// Small helpers for the sections. padded() wraps `child` in a box with the
// given padding.
ShowcaseBox* padded(QWidget* parent, QWidget* child, ShowcaseLength left, ShowcaseLength top, ShowcaseLength right,
                    ShowcaseLength bottom);
ShowcaseText* showcaseText(QWidget* parent, const QString& text, const ShowcaseTextStyle& style);
ShowcaseTextStyle textStyle(FontRole font, ColorRole color);
ShowcaseTextStyle monoStyle(FontRole font, ColorRole color, double tracking = 0, bool uppercase = false);

} // namespace PeloxComponents::Showcase
