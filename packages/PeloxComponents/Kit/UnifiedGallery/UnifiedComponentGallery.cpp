/*
 * Builds the whole page in the constructor: a canvas, a centred column in it, then a header with
 * the theme chips and one block per section that has tiles. After that the page stays current by
 * two paths. The manager's changed signal rebuilds or repaints the chips, and themeDidChange
 * rewrites margins and spacings from the current theme. A click on a chip only asks the manager
 * for a theme id; it touches nothing on the page itself.
 */
#include "PeloxComponents/Kit/UnifiedGallery/UnifiedComponentGallery.h"

#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/Kit/UnifiedGallery/GalleryFrame.h"
#include "PeloxComponents/Kit/UnifiedGallery/GallerySections.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QList>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace PeloxComponents::Kit {

namespace {

// The page's background, and the column centred in it.
class GalleryCanvas : public Themed<QWidget> {
public:
    // Has Qt fill the widget with the palette's Window colour, the one role that themeDidChange
    // sets.
    GalleryCanvas() { setAutoFillBackground(true); }
    void themeDidChange() override {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, theme().color(ColorRole::primaryBackground));
        setPalette(palette);
        Themed<QWidget>::themeDidChange();
    }
};

// The theme chips, left to right, wrapping onto a new row where the column
// ends, so every chip shows whole at any width.
class ChipFlow final : public QLayout {
public:
    using QLayout::QLayout;
    // Frees the layout items only; the chips are widgets and belong to their parent. takeAt
    // answers null once the list is empty, which ends the loop.
    ~ChipFlow() override {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }

    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return static_cast<int>(m_items.size()); }
    // An index out of range gives null, which is how Qt's layout code finds the end of the items.
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of the same pass that setGeometry uses, so the height promised for a width is the
    // height the rows then take.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    // Wide enough for the widest single chip, since at worst each chip gets a row of its own.
    QSize minimumSize() const override {
        QSize least;
        for (const QLayoutItem* item : m_items) least = least.expandedTo(item->minimumSize());
        const QMargins margins = contentsMargins();
        return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    }
    QSize sizeHint() const override {
        // One row when nothing narrows it.
        int width = 0;
        // Each chip adds its width and one gap, and the last gap is taken off below: three chips
        // of 50 with spacing 8 give 174 - 8 = 166. With no chips the result is held at 0.
        for (const QLayoutItem* item : m_items) width += item->sizeHint().width() + spacing();
        return {std::max(0, width - spacing()), heightForWidth(std::max(0, width - spacing()))};
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    // Lays the chips out in `rect` (when `place`) and answers the height used.
    int arrange(const QRect& rect, bool place) const {
        const QRect area = rect.marginsRemoved(contentsMargins());
        // Layout spacing can be negative in Qt when none is set; chips would then overlap.
        const int gap = std::max(0, spacing());
        int x = area.x();
        int y = area.y();
        int rowHeight = 0;
        for (QLayoutItem* item : m_items) {
            const QSize size = item->sizeHint();
            // The first chip of a row never wraps, so one wider than the area stands alone instead
            // of leaving an empty row above it. QRect::right() is the last pixel inside, hence the
            // + 1. With an area of 200 from x = 0, a gap of 8 and chips of 90, the second ends at
            // 188 and stays; the third would end at 286 and wraps.
            if (x > area.x() && x + size.width() > area.right() + 1) {
                x = area.x();
                y += rowHeight + gap;
                rowHeight = 0;
            }
            if (place) item->setGeometry(QRect(QPoint(x, y), size));
            x += size.width() + gap;
            rowHeight = std::max(rowHeight, size.height());
        }
        const QMargins margins = contentsMargins();
        // y started below the top margin, so only the bottom one is added. Two rows of 30 with a
        // gap of 8 and no margins give 38 + 30 = 68.
        return y + rowHeight - rect.y() + margins.bottom();
    }

    QList<QLayoutItem*> m_items;
};

} // namespace

// The manager is kept as a plain pointer and is not owned, so it has to outlive its use by the
// page and the chips.
UnifiedComponentGallery::UnifiedComponentGallery(ThemeManager* manager, QWidget* parent)
    : Themed<QScrollArea>(parent), m_manager(manager ? manager : &ThemeManager::shared()) {
    setObjectName(QStringLiteral("unifiedComponentGallery"));
    // Lets the canvas follow the viewport's width, which is what makes the chips wrap again on a
    // resize.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* canvas = new GalleryCanvas;
    auto* centring = new QHBoxLayout(canvas);
    centring->setContentsMargins(0, 0, 0, 0);
    m_column = new QWidget(canvas);
    m_column->setObjectName(QStringLiteral("galleryColumn"));
    m_column->setMaximumWidth(galleryColumnMaximumWidth);
    centring->addWidget(m_column);
    m_stack = new QVBoxLayout(m_column);
    // Keeps the content at the top when the viewport is taller than it, instead of spreading the
    // blocks apart.
    m_stack->setAlignment(Qt::AlignTop);

    m_header = new QVBoxLayout;
    auto* name = new KitRoleText(tr("Pelox Design System"), FontRole::largeTitle, ColorRole::primaryText, m_column);
    name->setObjectName(QStringLiteral("galleryTitle"));
    auto* tagline = new KitRoleText(tr("Unified component gallery \u2014 switch themes to see tokens cascade."),
                                FontRole::body, ColorRole::secondaryText, m_column);
    tagline->setWordWrap(true);
    m_header->addWidget(name);
    m_header->addWidget(tagline);
    auto* picker = new QVBoxLayout;
    picker->setObjectName(QStringLiteral("galleryThemePicker"));
    picker->addWidget(new KitRoleText(tr("Theme"), FontRole::subheadline, ColorRole::secondaryText, m_column));
    auto* chipStrip = new QWidget(m_column);
    chipStrip->setObjectName(QStringLiteral("galleryChips"));
    chipStrip->setAutoFillBackground(false);
    m_chipRow = new ChipFlow(chipStrip);
    m_chipRow->setContentsMargins(0, 0, 0, 0);
    picker->addWidget(chipStrip);
    m_header->addLayout(picker);
    m_stack->addLayout(m_header);

    // A section without tiles gets no block, so an index into blocks() need not match one into
    // gallerySections().
    for (const GallerySectionInfo& info : gallerySections()) {
        std::vector<GalleryTileEntry> tiles = gallerySectionTiles(info.section);
        if (tiles.empty()) continue;
        auto* block = new GalleryBlock(info.title, info.subtitle, m_column);
        for (const GalleryTileEntry& tile : tiles) {
            block->addTile(componentTile(tile.label, tile.build()));
        }
        m_stack->addWidget(block);
        m_blocks.push_back(block);
    }
    setWidget(canvas);
    reloadChips();
    // A theme registered since is offered after the others the next time the
    // manager changes; otherwise the chips only repaint their selection.
    connect(m_manager, &ThemeManager::changed, this, [this] {
        QStringList shown;
        for (GalleryThemeChip* chip : m_chips) shown << chip->themeId();
        // The comparison is by id and order. The chips come from themes() but are checked against
        // the library's ids, so both must list the same ids in the same order, or each change
        // would rebuild the row.
        if (shown != m_manager->library().allThemeIds()) {
            reloadChips();
        } else {
            for (GalleryThemeChip* chip : m_chips) chip->update();
        }
    });
    // Has to come after the layouts are built, since themeDidChange uses m_stack, m_header and
    // m_chipRow unchecked.
    themeDidChange();
}

void UnifiedComponentGallery::reloadChips() {
    // A chip may still be inside its own click handler if the manager answers that click with
    // changed, so it must not be deleted on the spot.
    for (GalleryThemeChip* chip : m_chips) chip->deleteLater();
    m_chips.clear();
    while (m_chipRow->count() > 0) delete m_chipRow->takeAt(0);
    for (const ThemePointer& offered : m_manager->themes()) {
        auto* chip = new GalleryThemeChip(offered, m_chipRow->parentWidget());
        const QString id = offered->id();
        // The id is captured by value because the loop's variables are gone by the time of a
        // click.
        connect(chip, &QAbstractButton::clicked, this, [this, id] { m_manager->setThemeById(id); });
        m_chipRow->addWidget(chip);
        m_chips.push_back(chip);
    }
    // addItem and takeAt only edit the list, so the layout has to be told here that its sizes are
    // out of date.
    m_chipRow->invalidate();
}

void UnifiedComponentGallery::themeDidChange() {
    const ResolvedTheme& current = theme();
    // Theme lengths are fractional and layouts take whole numbers; the cast drops the fraction, so
    // 6.5 becomes 6.
    const int large = static_cast<int>(current.layout().spacingLarge());
    m_stack->setContentsMargins(large, large, large, large);
    m_stack->setSpacing(static_cast<int>(current.layout().spacingXL()));
    m_header->setSpacing(static_cast<int>(current.layout().spacingSmall()));
    m_chipRow->setSpacing(static_cast<int>(current.layout().spacingSmall()));
    Themed<QScrollArea>::themeDidChange();
}

} // namespace PeloxComponents::Kit

#include "moc_UnifiedComponentGallery.cpp"
