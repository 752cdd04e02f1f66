// The small pieces of the marketplace screens, all painted in the theme the
// widget finds:
// - CategoryPill: a capsule button with a category's title, brand-filled when
//   selected;
// - ThemeCardView: the tappable card of one entry: four swatches, the name
//   (one line), the description (two lines), the category badge and, for the
//   applied theme, "Active";
// - SwatchStrip: a row of colour swatches.
//
// An entry's swatches are the brand primary, secondary and accent and the
// primary background of the theme built from its token file. The theme is
// built once, when the card is made (themeSwatches()), never while painting;
// painting only resolves the colours for the scheme in force.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"

#include <QAbstractButton>
#include <QList>
#include <QWidget>

namespace PeloxComponents {

// Built from the entry's token file, in swatch order.
QList<ThemeColor> themeSwatches(const MarketplaceThemeEntry& entry);

class CategoryPill final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    CategoryPill(ThemeMarketplaceCategory category, QWidget* parent = nullptr);

    ThemeMarketplaceCategory category() const { return m_category; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemeMarketplaceCategory m_category;
};

class SwatchStrip final : public Themed<QWidget> {
    Q_OBJECT

public:
    SwatchStrip(QList<ThemeColor> colors, int height, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<ThemeColor> m_colors;
    int m_height;
};

class ThemeCardView final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    ThemeCardView(MarketplaceThemeEntry entry, bool isActive, QWidget* parent = nullptr);
    // With swatches built before (a view keeps them per entry).
    ThemeCardView(MarketplaceThemeEntry entry, QList<ThemeColor> swatches, bool isActive, QWidget* parent = nullptr);

    const MarketplaceThemeEntry& entry() const { return m_entry; }
    const QList<ThemeColor>& swatches() const { return m_swatches; }
    bool isActive() const { return m_isActive; }
    void setActive(bool active);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MarketplaceThemeEntry m_entry;
    QList<ThemeColor> m_swatches;
    bool m_isActive;
};

} // namespace PeloxComponents
