// The themed lazy grids: cells in columns (the vertical grid) or rows (the
// horizontal grid) inside a scrolling area. A small layout choice (a fixed
// count of equal flexible tracks, adaptive tracks of a minimum size, or the
// caller's own grid items) becomes the grid items, and one spacing step,
// resolved against the theme, is both the gap between tracks and the gap
// between the lines of cells. Sections pin their headers and footers as the
// lazy stacks do.
#pragma once

#include "PeloxComponents/Kit/Themed/Containers/ThemedLazyStacks.h"

#include <limits>
#include <optional>
#include <vector>

namespace PeloxComponents::Kit {

// One column (or row) of a grid: its size rule, the gap after it and the
// alignment of its cells' content.
struct ThemedGridItem {
    enum class Size { fixed, flexible, adaptive };

    Size size = Size::flexible;
    // The fixed length, or the flexible or adaptive minimum.
    double minimum = 10;
    double maximum = std::numeric_limits<double>::infinity();
    std::optional<double> spacing;
    std::optional<Qt::Alignment> alignment;

    static ThemedGridItem fixed(double length) { return {Size::fixed, length, length, std::nullopt, std::nullopt}; }
    static ThemedGridItem flexible(double minimum = 10,
                                   double maximum = std::numeric_limits<double>::infinity()) {
        return {Size::flexible, minimum, maximum, std::nullopt, std::nullopt};
    }
    static ThemedGridItem adaptive(double minimum, double maximum = std::numeric_limits<double>::infinity()) {
        return {Size::adaptive, minimum, maximum, std::nullopt, std::nullopt};
    }
    bool operator==(const ThemedGridItem&) const = default;
};

struct ThemedLazyGridLayout {
    enum class Kind { fixed, adaptive, custom };

    Kind kind = Kind::fixed;
    int count = 2;
    double minimumSize = 100;
    std::vector<ThemedGridItem> items;

    static ThemedLazyGridLayout fixed(int count) { return {Kind::fixed, count, 0, {}}; }
    static ThemedLazyGridLayout adaptive(double minimumSize) { return {Kind::adaptive, 0, minimumSize, {}}; }
    static ThemedLazyGridLayout custom(std::vector<ThemedGridItem> items) { return {Kind::custom, 0, 0, std::move(items)}; }
    bool operator==(const ThemedLazyGridLayout&) const = default;
};

// fixed(n): n flexible items (minimum 10, no maximum) with the spacing, no
// alignment; a count of 0 or less gives none. adaptive(m): one adaptive
// item of minimum m with the spacing. custom: the caller's items unchanged.
std::vector<ThemedGridItem> themedLazyGridItems(const ThemedLazyGridLayout& layout, double spacing);

// A track's start and length along the grid's cross axis.
struct ThemedGridTrack {
    double start = 0;
    double length = 0;
    std::optional<Qt::Alignment> alignment;
    bool operator==(const ThemedGridTrack&) const = default;
};

// Lays `items` out in `available` length: fixed items take their length,
// the rest share what is left equally, flexible ones within their bounds and
// adaptive ones as many tracks of at least their minimum as their share
// holds (at least one). `spacing` is the gap after an item that sets none.
std::vector<ThemedGridTrack> themedGridTracks(const std::vector<ThemedGridItem>& items, double available,
                                              double spacing);

template <Qt::Orientation>
struct ThemedLazyGridModel {};
using ThemedLazyVGridModel = ThemedLazyGridModel<Qt::Vertical>;
using ThemedLazyHGridModel = ThemedLazyGridModel<Qt::Horizontal>;

struct ThemedLazyVGridTheme {
    using Layout = ThemedLazyGridLayout;
    using Spacing = ThemedLazySpacing;
    Layout layout = Layout::fixed(2);
    Qt::Alignment alignment = Qt::AlignHCenter;
    Spacing spacing = Spacing::comfortable();
    bool pinHeaders = false;
    bool pinFooters = false;

    static ThemedLazyVGridTheme default_();
    static ThemedLazyVGridTheme twoColumns();
    static ThemedLazyVGridTheme threeColumns();
    static ThemedLazyVGridTheme fourColumns();
    static ThemedLazyVGridTheme adaptive();
    static ThemedLazyVGridTheme compact();
    static ThemedLazyVGridTheme spacious();
};

struct ThemedLazyHGridTheme {
    using Layout = ThemedLazyGridLayout;
    using Spacing = ThemedLazySpacing;
    Layout layout = Layout::fixed(2);
    Qt::Alignment alignment = Qt::AlignVCenter;
    Spacing spacing = Spacing::comfortable();
    bool pinHeaders = false;
    bool pinFooters = false;

    static ThemedLazyHGridTheme default_();
    static ThemedLazyHGridTheme twoRows();
    static ThemedLazyHGridTheme threeRows();
    static ThemedLazyHGridTheme fourRows();
    static ThemedLazyHGridTheme adaptive();
    static ThemedLazyHGridTheme compact();
    static ThemedLazyHGridTheme spacious();
};

using ThemedLazyVGridViewModel = ThemedModelViewModel<ThemedLazyVGridModel>;
using ThemedLazyHGridViewModel = ThemedModelViewModel<ThemedLazyHGridModel>;

// The scrolling grid both wrappers are: sections stacked along the axis,
// each a flow of cells over the grid's tracks.
class ThemedLazyGrid : public ThemedLazyStack {
    Q_OBJECT

public:
    struct GridChoices {
        Qt::Orientation orientation;
        ThemedLazyGridLayout layout;
        Qt::Alignment alignment;
        ThemedLazySpacing spacing;
        bool pinHeaders;
        bool pinFooters;
    };

    ThemedLazyGrid(ThemedViewModel* viewModel, GridChoices choices, QWidget* parent);

    void addCell(QWidget* cell);
    void addGridSection(QWidget* header, const QList<QWidget*>& cells, QWidget* footer);
    // The grid items under the current theme.
    std::vector<ThemedGridItem> items() const;
    const GridChoices& gridChoices() const { return m_gridChoices; }

private:
    QWidget* makeFlow(const QList<QWidget*>& cells);

    GridChoices m_gridChoices;
    QWidget* m_loose = nullptr;
};

class ThemedLazyVGrid final : public ThemedLazyGrid {
    Q_OBJECT

public:
    ThemedLazyVGrid(ThemedLazyVGridViewModel* viewModel, ThemedLazyVGridTheme gridTheme, QWidget* parent = nullptr);
    explicit ThemedLazyVGrid(ThemedLazyVGridTheme gridTheme = ThemedLazyVGridTheme::default_(), QWidget* parent = nullptr);
};

class ThemedLazyHGrid final : public ThemedLazyGrid {
    Q_OBJECT

public:
    ThemedLazyHGrid(ThemedLazyHGridViewModel* viewModel, ThemedLazyHGridTheme gridTheme, QWidget* parent = nullptr);
    explicit ThemedLazyHGrid(ThemedLazyHGridTheme gridTheme = ThemedLazyHGridTheme::default_(), QWidget* parent = nullptr);
};

} // namespace PeloxComponents::Kit
