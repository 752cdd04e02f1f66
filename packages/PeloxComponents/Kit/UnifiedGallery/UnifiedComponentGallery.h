// The unified component gallery: one scrolling column, at most 1000 points
// wide and centred, with a header (the kit's name, a tagline and a chip per
// theme of the theme manager, in rows that wrap at the column's width) and the sections of GallerySections.h, each a
// GalleryBlock of component tiles. A chip asks the manager for its theme; the
// page follows the manager's theme, so the whole page restyles in place.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QScrollArea>

#include <vector>

class QLayout;
class QVBoxLayout;

namespace PeloxComponents {
class ThemeManager;
}

namespace PeloxComponents::Kit {

class GalleryBlock;
class GalleryThemeChip;

class UnifiedComponentGallery : public Themed<QScrollArea> {
    Q_OBJECT

public:
    // `manager` is the one the chips ask (the process's manager when none).
    explicit UnifiedComponentGallery(ThemeManager* manager = nullptr, QWidget* parent = nullptr);

    const std::vector<GalleryBlock*>& blocks() const { return m_blocks; }
    const std::vector<GalleryThemeChip*>& chips() const { return m_chips; }
    // Rebuilds the chip row from the manager's themes (a theme registered
    // since is offered after the others).
    void reloadChips();
    void themeDidChange() override;

private:
    ThemeManager* m_manager;
    QWidget* m_column;
    QVBoxLayout* m_stack;
    QVBoxLayout* m_header;
    QLayout* m_chipRow;
    std::vector<GalleryBlock*> m_blocks;
    std::vector<GalleryThemeChip*> m_chips;
};

} // namespace PeloxComponents::Kit
