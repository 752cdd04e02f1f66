#include "PeloxComponents/Kit/UnifiedGallery/UnifiedComponentGallery.h"

#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/Kit/UnifiedGallery/GalleryFrame.h"
#include "PeloxComponents/Kit/UnifiedGallery/GallerySections.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

namespace {

// The page's background, and the column centred in it.
class GalleryCanvas : public Themed<QWidget> {
public:
    GalleryCanvas() { setAutoFillBackground(true); }
    void themeDidChange() override {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, theme().color(ColorRole::primaryBackground));
        setPalette(palette);
        Themed<QWidget>::themeDidChange();
    }
};

} // namespace

UnifiedComponentGallery::UnifiedComponentGallery(ThemeManager* manager, QWidget* parent)
    : Themed<QScrollArea>(parent), m_manager(manager ? manager : &ThemeManager::shared()) {
    setObjectName(QStringLiteral("unifiedComponentGallery"));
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
    auto* chipScroller = new QScrollArea(m_column);
    m_chipScroller = chipScroller;
    chipScroller->setObjectName(QStringLiteral("galleryChipScroller"));
    chipScroller->setFrameShape(QFrame::NoFrame);
    chipScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroller->setWidgetResizable(true);
    chipScroller->viewport()->setAutoFillBackground(false);
    auto* chipStrip = new QWidget;
    chipStrip->setAutoFillBackground(false);
    m_chipRow = new QHBoxLayout(chipStrip);
    m_chipRow->setContentsMargins(0, 0, 0, 0);
    chipScroller->setWidget(chipStrip);
    picker->addWidget(chipScroller);
    m_header->addLayout(picker);
    m_stack->addLayout(m_header);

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
        if (shown != m_manager->library().allThemeIds()) {
            reloadChips();
        } else {
            for (GalleryThemeChip* chip : m_chips) chip->update();
        }
    });
    themeDidChange();
}

void UnifiedComponentGallery::reloadChips() {
    for (GalleryThemeChip* chip : m_chips) chip->deleteLater();
    m_chips.clear();
    while (m_chipRow->count() > 0) delete m_chipRow->takeAt(0);
    for (const ThemePointer& offered : m_manager->themes()) {
        auto* chip = new GalleryThemeChip(offered, m_chipRow->parentWidget());
        const QString id = offered->id();
        connect(chip, &QAbstractButton::clicked, this, [this, id] { m_manager->setThemeById(id); });
        m_chipRow->addWidget(chip);
        m_chips.push_back(chip);
    }
    m_chipRow->addStretch(1);
    // The row scrolls sideways without a bar; it is as tall as a chip.
    m_chipScroller->setFixedHeight(m_chips.empty() ? 0 : m_chips.front()->sizeHint().height() + 4);
}

void UnifiedComponentGallery::themeDidChange() {
    const ResolvedTheme& current = theme();
    const int large = static_cast<int>(current.layout().spacingLarge());
    m_stack->setContentsMargins(large, large, large, large);
    m_stack->setSpacing(static_cast<int>(current.layout().spacingXL()));
    m_header->setSpacing(static_cast<int>(current.layout().spacingSmall()));
    m_chipRow->setSpacing(static_cast<int>(current.layout().spacingSmall()));
    Themed<QScrollArea>::themeDidChange();
}

} // namespace PeloxComponents::Kit

#include "moc_UnifiedComponentGallery.cpp"
