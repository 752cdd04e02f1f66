/*
 * Provides the building blocks of the showcase: styled text, symbols and stacking boxes, plus
 * helpers that assemble them into cards, pills, rules and headers. Lengths, inks and fonts are
 * kept as theme references and resolved against the current theme when measuring or painting, so a
 * theme change needs no rebuild. Boxes turn their lengths into layout metrics through
 * applyMetrics, while texts cache their measures under the theme's serial. A box paints its own
 * surface, but its drop shadow is painted by an enclosing box, from an image that the casting box
 * caches.
 */
#include "PeloxComponents/Showcase/ShowcaseChrome.h"

#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"
#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include "platform/Symbols/Symbols.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Showcase {

// For a theme source, points is an offset on top of the token: a medium spacing of 12 with points
// 2 gives 14. For a fixed source it is the whole length, which is also the result for a source
// outside the enum.
double ShowcaseLength::resolve(const ResolvedTheme& theme) const {
    switch (source) {
    case Source::fixed:
        return points;
    case Source::spacingXS:
        return theme.layout().spacingXS() + points;
    case Source::spacingSmall:
        return theme.layout().spacingSmall() + points;
    case Source::spacingMedium:
        return theme.layout().spacingMedium() + points;
    case Source::spacingLarge:
        return theme.layout().spacingLarge() + points;
    case Source::spacingXL:
        return theme.layout().spacingXL() + points;
    case Source::spacingXXL:
        return theme.layout().spacingXXL() + points;
    case Source::cornerSmall:
        return theme.corners().small() + points;
    case Source::cornerMedium:
        return theme.corners().medium() + points;
    case Source::cornerLarge:
        return theme.corners().large() + points;
    case Source::cornerExtraLarge:
        return theme.corners().extraLarge() + points;
    case Source::iconSmall: {
        const IconographyPointer icons = theme.theme().iconography();
        return (icons ? icons->small() : 16.0) + points;
    }
    }
    return points;
}

// Text that does not parse as a colour yields the fallback ink as it is, so a fallback tied to a
// role still follows the theme.
ShowcaseInk ShowcaseInk::hex(const QString& text, const ShowcaseInk& fallback) {
    const std::optional<QColor> parsed = colorFromHex(text);
    return parsed ? color(*parsed) : fallback;
}

QColor ShowcaseInk::resolve(const ResolvedTheme& theme) const {
    // A role wins over the fixed colour and is looked up at each call. Opacity multiplies the
    // alpha already there: 0.5 at opacity 0.4 gives 0.2, and the clamp keeps the product within
    // what setAlphaF accepts.
    QColor color = role ? theme.color(*role) : fixed;
    color.setAlphaF(static_cast<float>(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

// Picks the font by precedence: an explicit system size ignores the font role, a style without
// weight or monospacing takes the theme's font as it is, and the rest edits a copy of the theme's
// description. Italic, tracking and capitals are applied last, so they hold for all three ways.
QFont ShowcaseTextStyle::resolveFont(const ResolvedTheme& theme) const {
    QFont result;
    if (systemSize) {
        result = ThemeFont::system(*systemSize, weight.value_or(FontWeight::regular),
                                 monospaced ? FontDesign::monospaced : FontDesign::standard)
                   .toQFont();
    } else if (!weight && !monospaced) {
        result = theme.font(font);
    } else {
        ThemeFont themeFont = theme.themeFont(font);
        if (weight) {
            themeFont.weight = *weight;
        }
        if (monospaced) {
            themeFont.family.clear();
            themeFont.design = FontDesign::monospaced;
        }
        result = themeFont.toQFont();
    }
    result.setItalic(italic);
    if (tracking != 0) {
        result.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    }
    if (uppercase) {
        result.setCapitalization(QFont::AllUppercase);
    }
    return result;
}

// --- ShowcaseText ----------------------------------------------------------

namespace {

// A monospaced run replaces the whole font, so what it should keep from the surrounding text is
// copied over: size, weight, slant, spacing and capitals.
QFont showcaseMonospacedOf(const QFont& font) {
    QFont mono = monospacedFont();
    mono.setPointSizeF(font.pointSizeF());
    mono.setWeight(font.weight());
    mono.setItalic(font.italic());
    mono.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing());
    mono.setCapitalization(font.capitalization());
    return mono;
}

struct ShowcaseLaidText {
    double height = 0;
    int lines = 0;
};

// Lays `layout` out in lines of `width`, at most `maximumLines` (0 = all).
ShowcaseLaidText showcaseLayOut(QTextLayout& layout, double width, int maximumLines, double extraSpacing) {
    ShowcaseLaidText laid;
    layout.beginLayout();
    double y = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(std::max(1.0, width));
        // The extra spacing goes between lines only: three lines of 20 with 4 extra end at 68.
        if (laid.lines > 0) {
            y += extraSpacing;
        }
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++laid.lines;
        if (maximumLines > 0 && laid.lines >= maximumLines) {
            break;
        }
    }
    layout.endLayout();
    laid.height = y;
    return laid;
}

} // namespace

ShowcaseText::ShowcaseText(const QString& text, const ShowcaseTextStyle& style, QWidget* parent)
    : ShowcaseText(QList<ShowcaseRun>{{text}}, style, parent) {}

ShowcaseText::ShowcaseText(const QList<ShowcaseRun>& runs, const ShowcaseTextStyle& style, QWidget* parent)
    : Themed<QWidget>(parent), m_runs(runs), m_style(style) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString ShowcaseText::text() const {
    QString joined;
    for (const ShowcaseRun& run : m_runs) {
        joined += run.text;
    }
    return joined;
}

// Both limits are stored for any mode but read selectively: maximumLines counts in Wrap::lines,
// minimumScale in Wrap::shrink. The cached height was measured under the old mode, so it is
// dropped before the layout is told to ask again.
ShowcaseText* ShowcaseText::setWrap(Wrap wrap, int maximumLines, double minimumScale) {
    m_wrap = wrap;
    m_maximumLines = maximumLines;
    m_minimumScale = std::clamp(minimumScale, 0.1, 1.0);
    forgetMeasures();
    updateGeometry();
    update();
    return this;
}

ShowcaseText* ShowcaseText::setExtraLineSpacing(double points) {
    m_extraLineSpacing = points;
    forgetMeasures();
    updateGeometry();
    return this;
}

// Alignment moves the text inside the widget without changing its size, so the cached measures
// stay valid.
ShowcaseText* ShowcaseText::setTextAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
    return this;
}

QColor ShowcaseText::inkNow() const {
    return m_style.ink.resolve(theme());
}

QFont ShowcaseText::fontNow() const {
    return m_style.resolveFont(theme());
}

namespace {

// Joins the runs into one string and turns each run's overrides into a range over it. A run
// without overrides gets no range and is drawn with the layout's font and the painter's pen. The
// caller still has to create the lines.
void showcasePrepareLayout(QTextLayout& layout, const QList<ShowcaseRun>& runs, const QFont& font,
                           const ResolvedTheme& theme, Qt::Alignment alignment, bool wraps) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const ShowcaseRun& run : runs) {
        if (run.ink || run.italic || run.monospaced) {
            QTextLayout::FormatRange range;
            // The start is the length joined so far, so it must be read before this run is
            // appended: after a run of 5 characters the next starts at 5.
            range.start = static_cast<int>(text.size());
            range.length = static_cast<int>(run.text.size());
            if (run.monospaced) {
                // This sets every font property, slant included, so the run's italic has to come
                // after it or it would be overwritten.
                range.format.setFont(showcaseMonospacedOf(font), QTextCharFormat::FontPropertiesAll);
            }
            if (run.italic) {
                range.format.setFontItalic(true);
            }
            if (run.ink) {
                range.format.setForeground(run.ink->resolve(theme));
            }
            formats << range;
        }
        text += run.text;
    }
    layout.setText(text);
    layout.setFont(font);
    QTextOption option(alignment | Qt::AlignTop);
    option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setFormats(formats);
}

} // namespace

// Negative widths mark both measures as absent. Resetting the serial alone would not be enough if
// a theme happened to carry that number.
void ShowcaseText::forgetMeasures() const {
    m_measuredSerial = 0;
    m_measuredWidth = -1;
    m_measuredNatural = -1;
}

// Gives the width of the text when nothing wraps. Only the style's own font uses the cache:
// paintEvent also asks with a shrunken font, and storing that width would falsify later size
// hints.
double ShowcaseText::naturalWidth(const QFont& font) const {
    const bool themeFont = font == fontNow();
    if (themeFont && m_measuredSerial == theme().serial() && m_measuredNatural >= 0) {
        return m_measuredNatural;
    }
    QTextLayout layout;
    showcasePrepareLayout(layout, m_runs, font, theme(), Qt::AlignLeft, false);
    layout.beginLayout();
    double widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1.0e6);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    if (themeFont) {
        // The width and height measures share one serial. Moving it to the new theme must drop the
        // measure taken under the old one, or heightForWidth would return a stale height.
        if (m_measuredSerial != theme().serial()) {
            m_measuredWidth = -1;
        }
        m_measuredSerial = theme().serial();
        m_measuredNatural = widest;
    }
    return widest;
}

double ShowcaseText::lineHeight(const QFont& font) const {
    return QFontMetricsF(font).height();
}

bool ShowcaseText::hasHeightForWidth() const {
    return m_wrap == Wrap::wrap || m_wrap == Wrap::lines;
}

int ShowcaseText::heightForWidth(int width) const {
    const QFont font = fontNow();
    if (!hasHeightForWidth()) {
        return static_cast<int>(std::ceil(lineHeight(font)));
    }
    // A layout asks with the width it offers; the text is never wider than
    // its maximum width, so it wraps at that.
    width = std::min(width, maximumWidth());
    const std::uint64_t serial = theme().serial();
    if (m_measuredSerial == serial && m_measuredWidth == width) {
        return m_measuredHeight;
    }
    QTextLayout layout;
    showcasePrepareLayout(layout, m_runs, font, theme(), m_alignment, true);
    const ShowcaseLaidText laid =
        showcaseLayOut(layout, width, m_wrap == Wrap::lines ? m_maximumLines : 0, m_extraLineSpacing);
    // Rounded up so the last line is not cut, and at least one line high, so an empty text keeps
    // its row.
    const int height = static_cast<int>(std::ceil(std::max(laid.height, lineHeight(font))));
    if (m_measuredSerial != serial) {
        m_measuredNatural = -1;
    }
    m_measuredSerial = serial;
    m_measuredWidth = width;
    m_measuredHeight = height;
    return height;
}

// The width is rounded up with one pixel to spare, so rounding does not force a wrap or an
// ellipsis: 100.2 becomes 102.
QSize ShowcaseText::sizeHint() const {
    const QFont font = fontNow();
    const int width = static_cast<int>(std::ceil(naturalWidth(font))) + 1;
    return {width, hasHeightForWidth() ? heightForWidth(width) : static_cast<int>(std::ceil(lineHeight(font)))};
}

// Short texts keep their full width as the minimum; longer ones may go down to 80 when wrapping
// freely and to 24 otherwise.
QSize ShowcaseText::minimumSizeHint() const {
    const QFont font = fontNow();
    const int natural = static_cast<int>(std::ceil(naturalWidth(font))) + 1;
    const int height = static_cast<int>(std::ceil(lineHeight(font)));
    return {std::min(natural, m_wrap == Wrap::wrap ? 80 : 24), height};
}

// Compares the current size with what the mode needs; for Wrap::lines that is the height of the
// allowed lines. Half a unit of tolerance absorbs rounding, and a shrinking text counts as cut in
// width only when even its smallest scale does not fit: 200 wide at a minimum of 0.5 needs 100.
bool ShowcaseText::isCut() const {
    const QFont font = fontNow();
    switch (m_wrap) {
    case Wrap::wrap:
        return height() < heightForWidth(width());
    case Wrap::lines:
        return height() < heightForWidth(width());
    case Wrap::oneLine:
        return naturalWidth(font) > width() + 0.5 || height() < lineHeight(font) - 0.5;
    case Wrap::shrink:
        return naturalWidth(font) * m_minimumScale > width() + 0.5 || height() < lineHeight(font) * m_minimumScale;
    }
    return false;
}

// The wrapping modes draw line by line and return early. The single-line modes share the rest:
// shrink if asked to, then draw the formatted runs when they fit, or else the joined text with an
// ellipsis.
void ShowcaseText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& current = theme();
    QFont font = fontNow();
    painter.setPen(m_style.ink.resolve(current));
    const double available = width();

    if (m_wrap == Wrap::wrap || m_wrap == Wrap::lines) {
        QTextLayout layout;
        showcasePrepareLayout(layout, m_runs, font, current, m_alignment, true);
        const int limit = m_wrap == Wrap::lines ? m_maximumLines : 0;
        // All lines are laid out despite the limit, because count > limit is how the loop learns
        // that text remains.
        showcaseLayOut(layout, available, 0, m_extraLineSpacing);
        const int count = layout.lineCount();
        for (int index = 0; index < count; ++index) {
            const QTextLine line = layout.lineAt(index);
            if (limit > 0 && index == limit - 1 && count > limit) {
                // The last allowed line carries the rest of the text, cut.
                const QString rest = layout.text().mid(line.textStart());
                // simplified turns line breaks and runs of spaces into single spaces, so the
                // remaining text elides as one line. With a limit of 2 and 3 lines laid out, the
                // line at index 1 is replaced this way.
                painter.setFont(font);
                const QString elided = QFontMetricsF(font).elidedText(rest.simplified(), Qt::ElideRight, available);
                painter.drawText(QPointF(0, line.y() + line.ascent()), elided);
                break;
            }
            line.draw(&painter, QPointF(0, 0));
        }
        return;
    }

    double natural = naturalWidth(font);
    if (m_wrap == Wrap::shrink && natural > available && natural > 0) {
        // With 80 available for a natural 100 the scale is 0.8. With 50 available and a minimum of
        // 0.75 it stops at 0.75, and the text is elided further down.
        const double scale = std::max(m_minimumScale, available / natural);
        font.setPointSizeF(font.pointSizeF() * scale);
        if (font.letterSpacing() != 0) {
            // Tracking is absolute and would not follow the point size, so it is scaled by the
            // same factor.
            font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * scale);
        }
        natural = naturalWidth(font);
    }
    const QFontMetricsF metrics(font);
    const double baseline = metrics.ascent();
    if (natural <= available + 0.5) {
        QTextLayout layout;
        // Laid out from the left whatever the alignment; the offset x places the line, and
        // aligning it within the huge layout width as well would push it out of view.
        showcasePrepareLayout(layout, m_runs, font, current, Qt::AlignLeft, false);
        showcaseLayOut(layout, 1.0e6, 1, 0);
        double x = 0;
        if (m_alignment & Qt::AlignRight) {
            x = available - natural;
        } else if (m_alignment & Qt::AlignHCenter) {
            x = (available - natural) / 2;
        }
        layout.draw(&painter, QPointF(x, 0));
        return;
    }
    painter.setFont(font);
    painter.drawText(QPointF(0, baseline), metrics.elidedText(text(), Qt::ElideRight, available));
}

// --- ShowcaseSymbol --------------------------------------------------------

ShowcaseSymbol::ShowcaseSymbol(const QString& name, ShowcaseLength size, const ShowcaseInk& ink, QSize frame,
                               QWidget* parent)
    : Themed<QWidget>(parent), m_name(name), m_size(size), m_ink(ink), m_frame(frame) {
    applySize();
}

// A given frame fixes the widget's size whatever the theme. Without one the widget is a square of
// the symbol's size, rounded up so the symbol fits.
void ShowcaseSymbol::applySize() {
    if (m_frame.isValid() && !m_frame.isEmpty()) {
        setFixedSize(m_frame);
    } else {
        const int side = static_cast<int>(std::ceil(m_size.resolve(theme())));
        setFixedSize(side, side);
    }
}

void ShowcaseSymbol::themeDidChange() {
    applySize();
    Themed<QWidget>::themeDidChange();
}

void ShowcaseSymbol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // At least one pixel is requested, and the symbol is centred by hand: size 14 in a 24 by 24
    // frame starts at 5, 5.
    const int side = std::max(1, static_cast<int>(std::lround(m_size.resolve(theme()))));
    const QPixmap pixmap = Symbols::pixmap(m_name, side, m_ink.resolve(theme()), devicePixelRatioF());
    const QPointF origin((width() - side) / 2.0, (height() - side) / 2.0);
    painter.drawPixmap(origin, pixmap);
}

// --- ShowcaseBox -----------------------------------------------------------

namespace {

// No corner can be rounder than half the shorter side: a 40 by 20 frame with radius 30 gets 10. A
// capsule uses that limit as its radius, and a circle in an oblong frame is centred and touches
// the longer sides.
QPainterPath showcaseShapePath(ShowcaseSurface::Shape shape, const QRectF& frame, double radius) {
    QPainterPath path;
    const double limit = std::min(frame.width(), frame.height()) / 2;
    switch (shape) {
    case ShowcaseSurface::Shape::rect:
        path.addRect(frame);
        break;
    case ShowcaseSurface::Shape::roundedRect: {
        const double r = std::clamp(radius, 0.0, limit);
        path.addRoundedRect(frame, r, r);
        break;
    }
    case ShowcaseSurface::Shape::capsule:
        path.addRoundedRect(frame, limit, limit);
        break;
    case ShowcaseSurface::Shape::circle: {
        const QPointF centre = frame.center();
        path.addEllipse(centre, limit, limit);
        break;
    }
    }
    return path;
}

} // namespace

// Gives the surface's shape, narrowed left and right by the inset, so a shadow follows what is
// painted and not the widget's bounds.
QPainterPath ShowcaseSurface::outline(const QRectF& frame, const ResolvedTheme& theme) const {
    const double inset = horizontalInset.resolve(theme);
    return showcaseShapePath(shape, frame.adjusted(inset, 0, -inset, 0), radius.resolve(theme));
}

ThemeShadow ShowcaseShadow::resolve(const ResolvedTheme& theme) const {
    switch (role) {
    case Role::small:
        return theme.shadows().small();
    case Role::medium:
        return theme.shadows().medium();
    case Role::large:
        return theme.shadows().large();
    case Role::fixed:
        return fixedShadow;
    }
    return fixedShadow;
}

// Vertical, horizontal and grid boxes own a Qt layout, held in m_box or m_grid; a plain box has
// neither, and the other methods branch on which pointer is set.
ShowcaseBox::ShowcaseBox(Kind kind, ShowcaseLength spacing, Qt::Alignment crossAlignment, QWidget* parent)
    : Themed<QWidget>(parent), m_kind(kind), m_spacing(spacing), m_cross(crossAlignment) {
    switch (kind) {
    case Kind::vertical:
        m_box = new QVBoxLayout(this);
        break;
    case Kind::horizontal:
        m_box = new QHBoxLayout(this);
        break;
    case Kind::grid:
        m_grid = new QGridLayout(this);
        break;
    case Kind::plain:
        break;
    }
    if (layout() != nullptr) {
        layout()->setContentsMargins(0, 0, 0, 0);
    }
    applyMetrics();
}

ShowcaseBox* ShowcaseBox::vertical(QWidget* parent, ShowcaseLength spacing, Qt::Alignment cross) {
    return new ShowcaseBox(Kind::vertical, spacing, cross, parent);
}

ShowcaseBox* ShowcaseBox::horizontal(QWidget* parent, ShowcaseLength spacing, Qt::Alignment cross) {
    return new ShowcaseBox(Kind::horizontal, spacing, cross, parent);
}

ShowcaseBox* ShowcaseBox::grid(QWidget* parent, int columns, ShowcaseLength columnSpacing, ShowcaseLength rowSpacing,
                               Qt::Alignment cellAlignment) {
    auto* box = new ShowcaseBox(Kind::grid, columnSpacing, cellAlignment, parent);
    // At least one column, because addWidget divides by this count.
    box->m_columns = std::max(1, columns);
    box->m_rowSpacing = rowSpacing;
    for (int column = 0; column < box->m_columns; ++column) {
        // Equal stretch shares the width evenly between the columns, together with the ignored
        // width hints set in addWidget.
        box->m_grid->setColumnStretch(column, 1);
        box->m_grid->setColumnMinimumWidth(column, 10);
    }
    // The constructor applied metrics before the row spacing was known, so they are applied once
    // more.
    box->applyMetrics();
    return box;
}

ShowcaseBox* ShowcaseBox::plain(QWidget* parent) {
    return new ShowcaseBox(Kind::plain, 0, {}, parent);
}

// Puts a child into the layout. An empty alignment means the box's own cross alignment, while
// fillCross means no alignment at all, which in Qt lets the child fill its cell; the two must be
// told apart before the layout sees them.
void ShowcaseBox::addWidget(QWidget* child, Qt::Alignment alignment, int stretch, bool shared) {
    Qt::Alignment placed = alignment == Qt::Alignment() ? m_cross : alignment;
    if (placed == fillCross) {
        placed = {};
    }
    if (shared || m_kind == Kind::grid) {
        QSizePolicy policy = child->sizePolicy();
        // The child's width hint is ignored so that stretch decides the shares; otherwise a card
        // with long text would widen its column.
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        child->setSizePolicy(policy);
    }
    if (m_box != nullptr) {
        m_box->addWidget(child, stretch, placed);
    } else if (m_grid != nullptr) {
        // Cells fill row by row: with 4 columns the fifth child, at count 4, lands in row 1,
        // column 0.
        m_grid->addWidget(child, m_count / m_columns, m_count % m_columns, placed);
        ++m_count;
    } else {
        child->setParent(this);
    }
}

void ShowcaseBox::addStretch() {
    if (m_box != nullptr) {
        m_box->addStretch(1);
    }
}

// A gap is an empty plain box fixed along the stacking direction only. In a stack the layout's own
// spacing still applies on both sides, so two neighbours end up length plus twice the spacing
// apart.
void ShowcaseBox::addGap(ShowcaseLength length) {
    auto* gap = plain(this);
    gap->setObjectName(QStringLiteral("showcase.gap"));
    if (m_kind == Kind::horizontal) {
        gap->setFixedLengths(length, std::nullopt);
    } else {
        gap->setFixedLengths(std::nullopt, length);
    }
    add(gap, fillCross);
}

ShowcaseBox* ShowcaseBox::setPadding(ShowcaseLength left, ShowcaseLength top, ShowcaseLength right,
                                     ShowcaseLength bottom) {
    m_padding[0] = left;
    m_padding[1] = top;
    m_padding[2] = right;
    m_padding[3] = bottom;
    applyMetrics();
    return this;
}

ShowcaseBox* ShowcaseBox::setSurface(const ShowcaseSurface& surface) {
    m_surface = surface;
    update();
    return this;
}

// The shadow lies outside this box and is painted by an enclosing one, so updating this widget
// alone would not refresh it.
ShowcaseBox* ShowcaseBox::setShadow(std::optional<ShowcaseShadow> shadow) {
    m_shadow = shadow;
    if (window() != nullptr) {
        window()->update();
    }
    return this;
}

ShowcaseBox* ShowcaseBox::setFixedLengths(std::optional<ShowcaseLength> width, std::optional<ShowcaseLength> height) {
    m_fixedWidth = width;
    m_fixedHeight = height;
    applyMetrics();
    return this;
}

// Writes the theme-dependent lengths into the layout as whole pixels. It runs again after a change
// of padding or fixed size and on theme changes, so it sets absolute values and can be repeated
// freely.
void ShowcaseBox::applyMetrics() {
    const ResolvedTheme& current = theme();
    const auto rounded = [&current](ShowcaseLength length) {
        return static_cast<int>(std::lround(length.resolve(current)));
    };
    if (m_box != nullptr) {
        m_box->setSpacing(rounded(m_spacing));
    }
    if (m_grid != nullptr) {
        m_grid->setHorizontalSpacing(rounded(m_spacing));
        m_grid->setVerticalSpacing(rounded(m_rowSpacing));
    }
    const QMargins margins(rounded(m_padding[0]), rounded(m_padding[1]), rounded(m_padding[2]),
                           rounded(m_padding[3]));
    if (layout() != nullptr) {
        layout()->setContentsMargins(margins);
    } else {
        // A plain box has no layout to carry the padding, so it goes onto the widget itself.
        setContentsMargins(margins);
    }
    if (m_fixedWidth) {
        setFixedWidth(rounded(*m_fixedWidth));
    }
    if (m_fixedHeight) {
        setFixedHeight(rounded(*m_fixedHeight));
    }
}

void ShowcaseBox::themeDidChange() {
    applyMetrics();
    Themed<QWidget>::themeDidChange();
}

// Returns the shadow as an image that is drawn once and then reused while its cached inputs match.
// Without a shadow, with a fully transparent colour or an empty size it returns a null image and
// leaves offset untouched. Otherwise offset is where the image goes relative to the box's top
// left.
QImage ShowcaseBox::shadowImage(const ResolvedTheme& current, QPoint& offset) const {
    if (!m_shadow) {
        return {};
    }
    const ThemeShadow shadow = m_shadow->resolve(current);
    const QColor color = current.resolve(shadow.color);
    if (color.alpha() == 0 || size().isEmpty()) {
        return {};
    }
    const double cornerRadius = m_surface ? m_surface->radius.resolve(current) : 0;
    ShadowCache& cache = m_shadowCache;
    if (cache.size != size() || !(cache.shadow == shadow) || cache.color != color ||
        cache.cornerRadius != cornerRadius || cache.image.isNull()) {
        const QRectF frame(QPointF(0, 0), QSizeF(size()));
        const QPainterPath path = m_surface ? m_surface->outline(frame, current) : showcaseShapePath(
                                                                                        ShowcaseSurface::Shape::rect,
                                                                                        frame, 0);
        // Leaves room for the blur and the shift on every side. Radius 8 with offset 0, 4 gives 16
        // + 4 + 4 = 24, so a 100 by 50 box needs a 148 by 98 image placed at -24, -24.
        const int pad = static_cast<int>(std::ceil(2 * shadow.radius + 4 +
                                                   std::max(std::abs(shadow.offset.x()), std::abs(shadow.offset.y()))));
        QImage image(size() + QSize(2 * pad, 2 * pad), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is copied into the cache.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(pad, pad);
            paintShadow(painter, path, color, shadow.radius, shadow.offset);
        }
        cache = {size(), shadow, color, cornerRadius, image, QPoint(-pad, -pad)};
    }
    offset = cache.offset;
    return cache.image;
}

// Paints from back to front: fill, leading rule, border, then the shadows of inner boxes. Qt
// paints child widgets after their parent, which is what puts those shadows beneath the boxes
// casting them.
void ShowcaseBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& current = theme();
    if (m_surface) {
        const ShowcaseSurface& surface = *m_surface;
        const double inset = surface.horizontalInset.resolve(current);
        const QRectF frame = QRectF(rect()).adjusted(inset, 0, -inset, 0);
        const double radius = surface.radius.resolve(current);
        const QPainterPath path = showcaseShapePath(surface.shape, frame, radius);
        QBrush brush(surface.fill.resolve(current));
        if (surface.fillEnd) {
            QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
            gradient.setColorAt(0, surface.fill.resolve(current));
            gradient.setColorAt(1, surface.fillEnd->resolve(current));
            brush = QBrush(gradient);
        }
        if (surface.fillIsCapsule) {
            // Only the fill is cut to a capsule; the border further down keeps the surface's own
            // shape.
            painter.fillPath(path.intersected(showcaseShapePath(ShowcaseSurface::Shape::capsule, frame, 0)), brush);
        } else {
            painter.fillPath(path, brush);
        }
        if (surface.leadingRule) {
            painter.save();
            // The clip keeps the rule inside rounded corners, and saving the state around it stops
            // the clip from reaching the border.
            painter.setClipPath(path);
            painter.fillRect(QRectF(frame.left(), frame.top() + 1, surface.leadingRuleWidth, frame.height() - 2),
                             surface.leadingRule->resolve(current));
            painter.restore();
        }
        const QColor border = surface.border.resolve(current);
        if (border.alpha() > 0 && surface.borderWidth > 0) {
            // A stroke is centred on its path. Pulling the path in by half the width keeps it
            // inside the frame, and the radius shrinks to match: width 1 and radius 12 give an
            // inset of 0.5 and a radius of 11.5.
            const double half = surface.borderWidth / 2;
            QPen pen(border, surface.borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            pen.setMiterLimit(10);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(showcaseShapePath(surface.shape, frame.adjusted(half, half, -half, -half),
                                               std::max(0.0, radius - half)));
        }
    }
    // The drop shadows of the boxes inside lie over this surface and under
    // those boxes: this box paints every shadow for which it is the nearest
    // box with a surface (or the outermost box), so no shadow is cut at the
    // edge of a plain stack around it.
    if (m_surface || qobject_cast<ShowcaseBox*>(parentWidget()) == nullptr) {
        paintShadowsWithin(painter, this, event->rect());
    }
}

// Walks down from node while this stays the painting box, so each shadow's position is mapped to
// this. Hidden boxes and widgets of other types end the walk on their branch.
void ShowcaseBox::paintShadowsWithin(QPainter& painter, QWidget* node, const QRect& exposed) {
    for (QObject* object : node->children()) {
        auto* child = qobject_cast<ShowcaseBox*>(object);
        if (child == nullptr || !child->isVisible()) {
            continue;
        }
        if (child->shadow()) {
            QPoint offset;
            const QImage image = child->shadowImage(child->theme(), offset);
            const QPoint origin = child->mapTo(this, QPoint(0, 0)) + offset;
            if (!image.isNull() && exposed.intersects(QRect(origin, image.size()))) {
                painter.drawImage(origin, image);
            }
        }
        // A box with a surface paints the shadows inside it in its own paintEvent; going deeper
        // here would draw them twice.
        if (!child->surface()) {
            paintShadowsWithin(painter, child, exposed);
        }
    }
}

// --- Shared chrome ---------------------------------------------------------

ShowcaseSurface showcaseCardSurface(std::optional<double> cornerRadius, double backgroundOpacity) {
    ShowcaseSurface surface;
    surface.shape = ShowcaseSurface::Shape::roundedRect;
    surface.radius = cornerRadius ? ShowcaseLength(*cornerRadius) : radiusMedium;
    surface.fill = ShowcaseInk::of(ColorRole::secondaryBackground, backgroundOpacity);
    surface.border = ShowcaseInk::of(ColorRole::separator, 0.5);
    surface.borderWidth = 1;
    return surface;
}

ShowcaseBox* showcaseCard(ShowcaseBox* box, std::optional<double> cornerRadius, double backgroundOpacity) {
    box->setSurface(showcaseCardSurface(cornerRadius, backgroundOpacity));
    return box;
}

namespace {

// A line is a plain box with its height fixed at 1 and its width left to the parent's layout.
ShowcaseBox* showcaseLine(QWidget* parent, double opacity, const char* name) {
    auto* line = ShowcaseBox::plain(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFixedLengths(std::nullopt, 1);
    ShowcaseSurface surface;
    surface.shape = ShowcaseSurface::Shape::rect;
    surface.fill = ShowcaseInk::of(ColorRole::separator, opacity);
    surface.border = ShowcaseInk::clear();
    line->setSurface(surface);
    return line;
}

} // namespace

ShowcaseBox* makeStrongHairline(QWidget* parent) {
    return showcaseLine(parent, 0.85, "showcase.hairline");
}

ShowcaseBox* makeRule(QWidget* parent) {
    return showcaseLine(parent, 0.5, "showcase.rule");
}

// Derives a pill's text, fill and border inks from one colour. The mono style takes them from
// theme roles instead and ignores the colour.
PillLook pillLook(PillStyle style, const ShowcaseInk& color) {
    switch (style) {
    case PillStyle::filled:
        return {color, color.withOpacity(0.12), color.withOpacity(0.40)};
    case PillStyle::outlined:
        return {color, ShowcaseInk::clear(), color.withOpacity(0.45)};
    case PillStyle::mono:
        return {ShowcaseInk::of(ColorRole::secondaryText), ShowcaseInk::of(ColorRole::tertiaryBackground, 0.6),
                ShowcaseInk::of(ColorRole::separator, 0.5)};
    }
    return {color, ShowcaseInk::clear(), ShowcaseInk::clear()};
}

ShowcaseBox* makePill(const QString& text, const ShowcaseInk& color, bool showsDot, PillStyle style,
                      QWidget* parent) {
    const PillLook look = pillLook(style, color);
    auto* pill = ShowcaseBox::horizontal(parent, 6, Qt::AlignVCenter);
    pill->setObjectName(QStringLiteral("showcase.pill"));
    pill->setPadding(spaceSmall, 3, spaceSmall, 3);
    ShowcaseSurface surface;
    surface.shape = ShowcaseSurface::Shape::capsule;
    surface.fill = look.fill;
    surface.border = look.border;
    pill->setSurface(surface);
    if (showsDot) {
        auto* dot = ShowcaseBox::plain(pill);
        dot->setObjectName(QStringLiteral("showcase.pill.dot"));
        dot->setFixedLengths(6, 6);
        ShowcaseSurface disc;
        disc.shape = ShowcaseSurface::Shape::circle;
        // The dot keeps the given colour in each style, so it still shows when mono makes the
        // caption neutral.
        disc.fill = color;
        dot->setSurface(disc);
        pill->add(dot);
    }
    ShowcaseTextStyle caption = monoStyle(FontRole::caption2, ColorRole::secondaryText, 0.44);
    caption.ink = look.text;
    pill->add(showcaseText(pill, text, caption)->setWrap(ShowcaseText::Wrap::oneLine));
    // Fixed in both directions, so a stack cannot stretch the pill beyond its content.
    pill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return pill;
}

QString sectionHeaderLabel(const SectionIntro& intro) {
    return intro.number + QStringLiteral(" · ") + intro.label;
}

ShowcaseBox* makeSectionHeader(const SectionIntro& intro, QWidget* parent) {
    auto* header = ShowcaseBox::vertical(parent, 0);
    header->setObjectName(QStringLiteral("showcase.header.") + intro.number);
    auto* row = header->add(ShowcaseBox::horizontal(header, spaceXL, Qt::AlignTop));
    row->setPadding(0, 0, 0, spaceMedium);
    auto* labelColumn = row->add(ShowcaseBox::vertical(row, 0));
    labelColumn->setPadding(0, 8, 0, 0);
    labelColumn->setFixedLengths(160, std::nullopt);
    auto* label = labelColumn->add(showcaseText(
        labelColumn, sectionHeaderLabel(intro), monoStyle(FontRole::caption2, ColorRole::brandPrimary, 2.2, true)));
    label->setObjectName(QStringLiteral("showcase.header.label"));
    // Stretch 1 gives this column the width that the fixed label column leaves over.
    auto* texts = row->add(ShowcaseBox::vertical(row, spaceSmall), {}, 1);
    auto* heading = texts->add(showcaseText(texts, intro.heading, textStyle(FontRole::title1, ColorRole::primaryText)));
    heading->setObjectName(QStringLiteral("showcase.header.heading"));
    auto* body = texts->add(showcaseText(texts, intro.body, textStyle(FontRole::callout, ColorRole::secondaryText)));
    body->setObjectName(QStringLiteral("showcase.header.body"));
    // Caps the line length in wide windows; heightForWidth wraps at this limit too, so the height
    // matches what is painted.
    body->setMaximumWidth(620);
    header->add(makeRule(header));
    return header;
}

// Gives the child a box of its own, since padding is a property of boxes and not of texts. The
// child may arrive with another parent: adding it to the new box's layout moves it there.
ShowcaseBox* padded(QWidget* parent, QWidget* child, ShowcaseLength left, ShowcaseLength top, ShowcaseLength right,
                    ShowcaseLength bottom) {
    auto* box = ShowcaseBox::vertical(parent, 0);
    box->setPadding(left, top, right, bottom);
    box->add(child);
    return box;
}

ShowcaseText* showcaseText(QWidget* parent, const QString& text, const ShowcaseTextStyle& style) {
    return new ShowcaseText(text, style, parent);
}

ShowcaseTextStyle textStyle(FontRole font, ColorRole color) {
    ShowcaseTextStyle style;
    style.font = font;
    style.ink = ShowcaseInk::of(color);
    return style;
}

// Starts from textStyle and adds tracking as an absolute distance between letters; zero leaves the
// font's own spacing alone.
ShowcaseTextStyle monoStyle(FontRole font, ColorRole color, double tracking, bool uppercase) {
    ShowcaseTextStyle style = textStyle(font, color);
    style.monospaced = true;
    style.tracking = tracking;
    style.uppercase = uppercase;
    return style;
}

} // namespace PeloxComponents::Showcase

#include "moc_ShowcaseChrome.cpp"
