/*
 * Builds the parts of a component gallery: titled blocks, captioned tiles that hold one sample,
 * and chips that preview a theme. A sample goes into a tile, which wraps it in a clipping box
 * inside an outlined frame, and the tile is then stacked in a block. Spacing and colours come from
 * the current theme: layouts take their spacing in themeDidChange(), which the constructors call
 * once the layouts exist, while painting looks colours up as it runs. A chip mixes two themes,
 * drawing its swatches from its own and the rest from the current one.
 */
#include "PeloxComponents/Kit/UnifiedGallery/GalleryFrame.h"

#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace PeloxComponents::Kit {

QString galleryTileCaption(const QString& label) { return label.toUpper(); }

bool galleryChipIsSelected(const QString& chipThemeId, const QString& currentThemeId) {
    return chipThemeId == currentThemeId;
}

// Selection changes both colour and width, 2 points in the brand colour against 1 in the separator
// colour. The border is stroked inward, so the chip's size stays the same.
GalleryChipBorder galleryChipBorder(bool selected, const ResolvedTheme& theme) {
    return selected ? GalleryChipBorder{theme.color(ColorRole::brandPrimary), 2}
                    : GalleryChipBorder{theme.color(ColorRole::separator), 1};
}

namespace {

// A one-point rule in the separator colour.
class GalleryRule : public Themed<QWidget> {
public:
    explicit GalleryRule(QWidget* parent) : Themed<QWidget>(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), theme().color(ColorRole::separator));
    }
};

// A rounded rectangle stroked inside its edge.
void strokeInside(QPainter& painter, const QRectF& frame, double radius, const QColor& color, double width) {
    const double inset = width / 2;
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame.adjusted(inset, inset, -inset, -inset), std::max(radius - inset, 0.0),
                            std::max(radius - inset, 0.0));
}

} // namespace

GalleryBlock::GalleryBlock(const QString& title, const QString& subtitle, QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("galleryBlock"));
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QVBoxLayout;
    heading->setSpacing(2);
    m_title = new KitRoleText(title, FontRole::title2, ColorRole::primaryText, this);
    m_title->setObjectName(QStringLiteral("galleryBlockTitle"));
    m_subtitle = new KitRoleText(subtitle, FontRole::subheadline, ColorRole::secondaryText, this);
    m_subtitle->setObjectName(QStringLiteral("galleryBlockSubtitle"));
    m_subtitle->setWordWrap(true);
    heading->addWidget(m_title);
    heading->addWidget(m_subtitle);
    m_outer->addLayout(heading);
    m_rule = new GalleryRule(this);
    m_outer->addWidget(m_rule);
    // Tiles get a layout of their own, so they can be spaced apart differently from the heading
    // and rule, and tileCount() can use the layout's count without including those.
    m_tiles = new QVBoxLayout;
    m_tiles->setContentsMargins(0, 0, 0, 0);
    m_outer->addLayout(m_tiles);
    // Sets the spacings for the first time. It must come last because it dereferences both
    // layouts.
    themeDidChange();
}

QString GalleryBlock::title() const { return m_title->text(); }
QString GalleryBlock::subtitle() const { return m_subtitle->text(); }

// Adding the tile to the layout also makes it a child of the block, which then owns it.
void GalleryBlock::addTile(QWidget* tile) { m_tiles->addWidget(tile); }

int GalleryBlock::tileCount() const { return m_tiles->count(); }

void GalleryBlock::themeDidChange() {
    // Converting to int drops any fraction, so a spacing of 6.5 becomes 6.
    m_outer->setSpacing(static_cast<int>(theme().layout().spacingSmall()));
    m_tiles->setSpacing(static_cast<int>(theme().layout().spacingMedium()));
    Themed<QWidget>::themeDidChange();
}

// Holds a tile's sample at its own height, capped: the box is never taller
// than the cap, and a taller sample is laid out at its full height and cut
// at the box's edge, which also keeps the tile's outline whole.
class TileClipBox : public QWidget {
public:
    TileClipBox(QWidget* content, QWidget* parent) : QWidget(parent), m_content(content) {
        // The box becomes the sample's parent, so it owns the sample and, as its parent widget,
        // clips whatever reaches past its edge.
        content->setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override {
        // Takes the largest of the sample's hint, minimum hint and explicit minimum size, so a
        // sample with only a fixed minimum still gets its room. Only the height is capped.
        const QSize hint = m_content->sizeHint().expandedTo(m_content->minimumSizeHint()).expandedTo(
            m_content->minimumSize());
        return {hint.width(), std::min(hint.height(), galleryTileMaximumContentHeight)};
    }
    QSize minimumSizeHint() const override {
        const QSize hint = m_content->minimumSizeHint().expandedTo(m_content->minimumSize());
        // Limits the minimum width to 200, so a wide sample cannot force the whole gallery wider;
        // it is cut at the edge instead.
        return {std::min(hint.width(), 200), std::min(hint.height(), galleryTileMaximumContentHeight)};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return std::min(contentHeight(width), galleryTileMaximumContentHeight); }

protected:
    // The sample gets its full height even when the box is shorter. Using the capped height here
    // would squeeze the sample instead of cutting it.
    void resizeEvent(QResizeEvent*) override { m_content->setGeometry(0, 0, width(), contentHeight(width())); }

private:
    int contentHeight(int width) const {
        const int natural = m_content->hasHeightForWidth() ? m_content->heightForWidth(width)
                                                            : m_content->sizeHint().height();
        // The natural height is first raised to the sample's minimum, then limited by its maximum,
        // so the maximum wins if they conflict: 40 with a minimum of 60 and a maximum of 50 gives
        // 50. Keeping the upper bound at zero or more matters because std::clamp requires ordered
        // bounds.
        return std::clamp(std::max(natural, m_content->minimumHeight()), 0, std::max(m_content->maximumHeight(), 0));
    }

    QWidget* m_content;
};

// The tile's frame: the padded, outlined surface the sample sits on.
class ComponentTile::Frame : public Themed<QWidget> {
public:
    explicit Frame(QWidget* parent) : Themed<QWidget>(parent) {
        m_layout = new QVBoxLayout(this);
        m_layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        themeDidChange();
    }
    // Hides QWidget::layout() to return the concrete type, so the tile can call addWidget()
    // without a cast.
    QVBoxLayout* layout() const { return m_layout; }

    void themeDidChange() override {
        const int padding = static_cast<int>(theme().layout().spacingMedium());
        m_layout->setContentsMargins(padding, padding, padding, padding);
        // The cap applies to the sample, so the padding above and below is added on top: with a
        // padding of 12 the frame may be 24 taller than the cap. Both follow the theme together.
        setMaximumHeight(galleryTileMaximumContentHeight + 2 * padding);
        Themed<QWidget>::themeDidChange();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = theme().corners().medium();
        const QRectF frame = QRectF(rect());
        // The fill is drawn without a pen, so the outline comes from strokeInside() alone and
        // stays within the widget.
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().color(ColorRole::secondaryBackground));
        painter.drawRoundedRect(frame, radius, radius);
        strokeInside(painter, frame, radius, theme().color(ColorRole::separator), 1);
    }

private:
    QVBoxLayout* m_layout;
};

ComponentTile::ComponentTile(const QString& label, QWidget* content, QWidget* parent)
    : Themed<QWidget>(parent), m_label(label), m_content(content) {
    setObjectName(QStringLiteral("galleryTile"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_caption = new KitRoleText(galleryTileCaption(label), FontRole::caption, ColorRole::tertiaryText, this);
    m_caption->setObjectName(QStringLiteral("galleryTileCaption"));
    layout->addWidget(m_caption);
    m_frame = new Frame(this);
    // A tile without a sample still gets its caption and an empty frame.
    if (content) {
        m_frame->layout()->addWidget(new TileClipBox(content, m_frame));
    }
    layout->addWidget(m_frame);
    themeDidChange();
}

void ComponentTile::themeDidChange() {
    // The cast relies on the constructor having installed a QVBoxLayout, and that constructor
    // calls this only after doing so.
    static_cast<QVBoxLayout*>(this->layout())->setSpacing(static_cast<int>(theme().layout().spacingXS()));
    Themed<QWidget>::themeDidChange();
}

// The tile comes back without a parent, so the caller owns it until it is added to a block or
// another layout.
QWidget* componentTile(const QString& label, QWidget* content) { return new ComponentTile(label, content); }

QWidget* makeGallerySeparator(QWidget* parent) { return new GalleryRule(parent); }

GalleryThemeChip::GalleryThemeChip(ThemePointer chipTheme, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_chipTheme(std::move(chipTheme)) {
    setObjectName(QStringLiteral("galleryThemeChip"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The parameter has been moved from, so the member is read here. A null theme gives an empty
    // name. The name is stored as the button's text, which sizeHint() and paintEvent() read back,
    // and the tooltip shows it whole when the chip cuts it short.
    setText(m_chipTheme ? m_chipTheme->name() : QString());
    setToolTip(text());
    setAccessibleName(text());
}

QString GalleryThemeChip::themeId() const { return m_chipTheme ? m_chipTheme->id() : QString(); }

// Compares ids with the theme now in force, looked up at each call, so a repaint after a theme
// switch moves the highlight without any stored flag.
bool GalleryThemeChip::isSelectedChip() const { return galleryChipIsSelected(themeId(), theme().theme().id()); }

QSize GalleryThemeChip::sizeHint() const {
    const ResolvedTheme& current = theme();
    const QFontMetrics metrics(current.font(FontRole::caption));
    const int horizontal = static_cast<int>(current.layout().spacingSmall());
    const int vertical = static_cast<int>(current.layout().spacingXS());
    // Long names are cut with an ellipsis on their one line; the chip grows
    // only up to twice its minimum for them.
    const int width = std::clamp(metrics.horizontalAdvance(text()) + 2 * horizontal, galleryChipMinimumWidth,
                                 2 * galleryChipMinimumWidth);
    // Adds up the rows that paintEvent() draws: a 14 point swatch, a gap of 6, the text line and
    // the padding above and below. With a text height of 13 and a padding of 4 that is 41. The two
    // methods must change together.
    return {width, 14 + 6 + metrics.height() + 2 * vertical};
}

void GalleryThemeChip::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect());
    const double radius = current.corners().medium();
    painter.setPen(Qt::NoPen);
    painter.setBrush(current.color(ColorRole::secondaryBackground));
    painter.drawRoundedRect(frame, radius, radius);

    const double horizontal = current.layout().spacingSmall();
    const double vertical = current.layout().spacingXS();
    if (m_chipTheme) {
        const ColorScheme scheme = current.colorScheme();
        const auto colors = m_chipTheme->colors();
        // The swatch colours belong to the chip's theme but are resolved in the current colour
        // scheme, so in dark mode the chip previews the dark variant.
        const QColor swatches[] = {colors->brandPrimary().resolved(scheme), colors->brandAccent().resolved(scheme),
                                   colors->success().resolved(scheme)};
        double x = horizontal;
        for (const QColor& swatch : swatches) {
            painter.setBrush(swatch);
            painter.drawEllipse(QRectF(x, vertical, 14, 14));
            // Each circle is 14 wide with a gap of 4, so with a spacing of 8 they start at 8, 26
            // and 44.
            x += 14 + 4;
        }
    }
    const QFont font = current.font(FontRole::caption);
    painter.setFont(font);
    painter.setPen(current.color(ColorRole::primaryText));
    // The name takes what is left under the swatch row, whose 14 and 6 make the 20 subtracted from
    // the height. At a height of 41 with a padding of 4 that leaves 13, the text height sizeHint()
    // allowed for in its sum.
    const QRectF nameBox(horizontal, vertical + 14 + 6, frame.width() - 2 * horizontal,
                         frame.height() - vertical * 2 - 20);
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(text(), Qt::ElideRight, static_cast<int>(nameBox.width())));
    const GalleryChipBorder border = galleryChipBorder(isSelectedChip(), current);
    strokeInside(painter, frame, radius, border.color, border.width);
    // The focus ring sits 4 points inside the border, so it stays visible on a selected chip as
    // well. It relies on the empty brush left by strokeInside(); a filled one would cover the
    // swatches and the name.
    if (hasFocus()) {
        painter.setPen(QPen(current.color(ColorRole::brandPrimary), 1, Qt::DotLine));
        painter.drawRoundedRect(frame.adjusted(4, 4, -4, -4), radius / 2, radius / 2);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_GalleryFrame.cpp"
