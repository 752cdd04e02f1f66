// The pieces of the unified component gallery page: a titled section
// (GalleryBlock), the standard component tile (an upper-case caption over a
// framed, height-capped sample) and the theme chip of the page's header.
// Every colour, font, spacing and radius is read from the theme the widget
// finds at paint time, so a theme switch restyles the page in place.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace PeloxComponents::Kit {

class KitRoleText;

// The tallest a tile's framed sample may be; taller samples are cut.
inline constexpr int galleryTileMaximumContentHeight = 520;
// The widest the page's column gets; wider windows centre it.
inline constexpr int galleryColumnMaximumWidth = 1000;
inline constexpr int galleryChipMinimumWidth = 120;

// What a tile's caption reads: the stored label upper-cased.
QString galleryTileCaption(const QString& label);

struct GalleryChipBorder {
    QColor color;
    double width = 1;
    bool operator==(const GalleryChipBorder&) const = default;
};

// A chip is selected when its theme's id equals the current theme's id exactly.
bool galleryChipIsSelected(const QString& chipThemeId, const QString& currentThemeId);
// Selected: the brand colour, 2 points; otherwise the separator, 1 point.
GalleryChipBorder galleryChipBorder(bool selected, const ResolvedTheme& theme);

// A section: its title and subtitle, a rule, then its tiles a medium step apart.
class GalleryBlock : public Themed<QWidget> {
    Q_OBJECT

public:
    GalleryBlock(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

    QString title() const;
    QString subtitle() const;
    void addTile(QWidget* tile);
    int tileCount() const;
    void themeDidChange() override;

private:
    KitRoleText* m_title;
    KitRoleText* m_subtitle;
    QWidget* m_rule;
    QVBoxLayout* m_outer;
    QVBoxLayout* m_tiles;
};

// The standard tile: the caption, then `content` filling the column's width,
// at most 520 high and clipped, padded by the medium spacing on the secondary
// background inside a 1-point separator outline.
class ComponentTile : public Themed<QWidget> {
    Q_OBJECT

public:
    ComponentTile(const QString& label, QWidget* content, QWidget* parent = nullptr);

    const QString& label() const { return m_label; }
    QWidget* content() const { return m_content; }
    void themeDidChange() override;

private:
    class Frame;

    QString m_label;
    KitRoleText* m_caption;
    Frame* m_frame;
    QWidget* m_content;
};

QWidget* componentTile(const QString& label, QWidget* content);
// A one-point rule in the theme's separator colour.
QWidget* makeGallerySeparator(QWidget* parent = nullptr);

// One theme of the header's picker: three swatches of the theme's own brand,
// accent and success colours over its name; a tap asks for that theme.
class GalleryThemeChip : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    GalleryThemeChip(ThemePointer chipTheme, QWidget* parent = nullptr);

    QString themeId() const;
    bool isSelectedChip() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemePointer m_chipTheme;
    QColor m_swatches[3];
};

} // namespace PeloxComponents::Kit
