/*
 * Builds the whole card once, in the constructor: a fixed-width hero column, then either the empty
 * message or a grid of cell views with a legend under it. For the grid, the cells' names become
 * keys that one lookup matches against the row and column names, and each position gets a view
 * holding copies of what it paints and reports. Clicks go out through the caller's `onSelect`, and
 * nothing here changes the selection itself. Cells and legend swatches get their colour from the
 * same function, so the legend matches the grid.
 */
#include "PeloxPatternKit/Widgets/HeatGridWidget.h"

#include "PeloxPatternKit/Data/HeatGridLayout.h"
#include "PeloxPatternKit/Widgets/WidgetItemView.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"
#include "PeloxPatternKit/Widgets/WrappingLabel.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

// `text` where it reads on `ground`, else the nearest colour on the way to
// black or white (whichever reads better) that does, a little past 4.5 : 1 so
// the painted, rounded colour still reads.
QColor heatCellInk(const QColor& text, const QColor& ground) {
    return PeloxComponents::readableOnGrounds(text, text, ground, {ground}, 4.6);
}

constexpr double cellRadius = 4;
constexpr double swatchSide = 10;
constexpr double swatchRadius = 2;
constexpr double ringWidth = 2;

// Without a tint the theme's danger colour stands in. Both callers pass the theme they have while
// painting, so that fallback follows a theme change. `level` must be an index into the scale's
// opacities.
QColor heatColor(const std::optional<QColor>& tint, const DesignTheme& theme, int level) {
    return PeloxDesignSystem::withOpacity(tint.value_or(theme.danger), WidgetHeatScale::levelOpacities.at(level));
}

// One legend swatch: the heat colour at a level's opacity.
class HeatSwatch : public PeloxComponents::Themed<QWidget> {
public:
    HeatSwatch(std::optional<QColor> tint, int level, QWidget* parent)
        : Themed<QWidget>(parent), m_tint(std::move(tint)), m_level(level) {
        setFixedSize(static_cast<int>(swatchSide), static_cast<int>(swatchSide));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), swatchRadius, swatchRadius);
        painter.fillPath(path, heatColor(m_tint, PeloxDesignSystem::designTheme(this), m_level));
    }

private:
    // Kept as an optional instead of a resolved colour, so that "no tint" is settled at each
    // paint.
    std::optional<QColor> m_tint;
    int m_level;
};

} // namespace

// The base is initialised before `m_fields`, so it has taken its filters and action from `fields`
// by the time they are moved. From here on `fields` is spent; the body reads `m_fields` through
// `f`.
HeatGridWidget::HeatGridWidget(Fields fields, QWidget* parent)
    : InteractiveWidgetFrame(fields, parent), m_fields(std::move(fields)) {
    setObjectName(QStringLiteral("heatGridWidget"));
    const Fields& f = m_fields;
    setSpokenLabel(fromUtf8(heatGridSpokenLabel(toUtf8(f.value), f.unit.toStdString(), toUtf8(f.caption))));
    // This theme is read once for the measures below, the hero width and the least cell height.
    // The cells' paint function gets its own theme as a parameter of the same name.
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const double textScale = theme.typography.textScale();

    auto* layout = new QHBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    auto* hero = new QWidget;
    hero->setObjectName(QStringLiteral("heatGridHero"));
    // At a text scale of 1.25 the column is 280 * 1.25 = 350 points wide.
    hero->setFixedWidth(static_cast<int>(std::round(280 * textScale)));
    auto* heroLayout = new QVBoxLayout(hero);
    heroLayout->setContentsMargins(0, 0, 0, 0);
    heroLayout->setSpacing(8);
    heroLayout->addWidget(makeHeader(f.value, f.unit, f.caption));
    if (f.detail) {
        auto* detail = wrappingLabel(*f.detail, DesignTypographyRole::caption, &DesignTheme::secondaryText);
        detail->setObjectName(QStringLiteral("heatGridDetail"));
        heroLayout->addWidget(detail);
    }
    heroLayout->addStretch(1);
    // The column takes the card's height, so the detail gets every line it needs.
    layout->addWidget(hero);

    // Leaving here skips the grid and the legend, and `m_cellViews` stays empty, as `cellViews()`
    // promises.
    if (f.cells.empty()) {
        auto* empty = wrappingLabel(f.emptyMessage, DesignTypographyRole::body, &DesignTheme::secondaryText);
        empty->setObjectName(QStringLiteral("heatGridEmptyMessage"));
        layout->addWidget(empty, 1, Qt::AlignTop);
        return;
    }

    // The layouts built from here on have no parent widget yet. The views and labels in them
    // become children of the body when `addLayout(data)` joins them to the card's layout at the
    // end.
    auto* data = new QVBoxLayout;
    data->setSpacing(10);
    auto* grid = new QGridLayout;
    grid->setSpacing(5);
    // Grid row 0 holds the column names and grid column 0 the row names, so data position (r, c)
    // sits at (r + 1, c + 1). The data columns get an equal stretch and column 0 none, which
    // leaves the row names about their natural width.
    for (qsizetype c = 0; c < f.columns.size(); ++c) {
        auto* name = new WidgetLabel(f.columns[c], DesignTypographyRole::caption, &DesignTheme::secondaryText);
        name->setMinimumScale(0.75);
        name->setAlignment(Qt::AlignHCenter);
        grid->addWidget(name, 0, static_cast<int>(c) + 1);
        grid->setColumnStretch(static_cast<int>(c) + 1, 1);
    }

    // The keys keep the order of `f.cells`, so an index the lookup returns can be used on
    // `f.cells` directly.
    std::vector<HeatCellKey> keys;
    keys.reserve(f.cells.size());
    for (const WidgetHeatCell& cell : f.cells) {
        keys.push_back({cell.row.toStdString(), cell.column.toStdString()});
    }
    std::vector<std::string> rowNames;
    std::vector<std::string> columnNames;
    for (const QString& row : f.rows) {
        rowNames.push_back(row.toStdString());
    }
    for (const QString& column : f.columns) {
        columnNames.push_back(column.toStdString());
    }
    const std::vector<std::optional<std::size_t>> positions = heatGridLookup(keys, rowNames, columnNames);

    const int minimumHeight = static_cast<int>(std::ceil(theme.widgetMetrics().heatCell * textScale));
    for (qsizetype r = 0; r < f.rows.size(); ++r) {
        auto* name = new WidgetLabel(f.rows[r], DesignTypographyRole::caption, &DesignTheme::secondaryText);
        grid->addWidget(name, static_cast<int>(r) + 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
        for (qsizetype c = 0; c < f.columns.size(); ++c) {
            // The positions run row by row: with 3 columns, row 1 and column 2 are at 1 * 3 + 2 =
            // 5. A position without a match gets a cell with no value under the same names.
            const std::optional<std::size_t> found = positions[static_cast<std::size_t>(r * f.columns.size() + c)];
            const WidgetHeatCell cell = found ? f.cells[*found] : WidgetHeatCell{f.rows[r], f.columns[c], {}, {}};
            const WidgetHeatCellID id{f.rows[r], f.columns[c]};
            const HeatCellKey key{rowNames[static_cast<std::size_t>(r)], columnNames[static_cast<std::size_t>(c)]};
            // A value that cannot be shown as a whole number counts as no value.
            const std::optional<double> shown = heatCellWholeNumber(cell.value) ? cell.value : std::nullopt;
            // The level comes from `shown`, not from `cell.value`, so a value that is not
            // displayed does not tint the cell either.
            const std::optional<int> level = f.scale.level(shown);
            // The first half of the test matters: calling an empty std::function throws.
            const bool selected = f.isSelected && f.isSelected(id);
            const QString text = fromUtf8(heatCellText(shown));
            // A local copy, because the paint function below captures by value: naming `f` in
            // there would copy all the fields into every cell.
            const std::optional<QColor> tint = f.tint;
            WidgetSelectAction onSelect;
            if (f.onSelect) {
                // The string the view reports is ignored. The captured pair names the cell, so row
                // and column never have to be joined into one string and split again.
                onSelect = [select = f.onSelect, id](const QString&) { select(id); };
            }
            auto* view = new WidgetItemView(
                QString(), fromUtf8(heatCellSpokenLabel(key, shown, toUtf8(cell.accessibilityLabel))), selected,
                onSelect,
                [=](QPainter& painter, const QRectF& rect, const DesignTheme& theme) {
                    QPainterPath shape;
                    shape.addRoundedRect(rect, cellRadius, cellRadius);
                    // A level's fill is translucent, so it is first laid over the card's
                    // background; the contrast of the figure is then measured against the colour
                    // that is really seen.
                    const QColor fill = level ? heatColor(tint, theme, *level) : theme.fill;
                    painter.fillPath(shape, fill);
                    painter.setFont(theme.font(DesignTypographyRole::body));
                    // A deep level is a strong fill: the figure turns as far towards white or black
                    // as it needs to read on it.
                    painter.setPen(heatCellInk(level ? theme.text : theme.tertiaryText,
                                                                 PeloxComponents::opaqueOver(fill, theme.widgetBackground)));
                    painter.drawText(rect, Qt::AlignCenter, text);
                    if (selected) {
                        // The stroke is centred on its path, so the path moves in by half the
                        // width. With a ring of 2 and a radius of 4 the inset is 1 and the path's
                        // radius 3, which puts the ring's outer edge on the cell's own outline.
                        const double inset = ringWidth / 2;
                        QPainterPath ring;
                        ring.addRoundedRect(rect.adjusted(inset, inset, -inset, -inset), cellRadius - inset,
                                            cellRadius - inset);
                        painter.setPen(QPen(theme.accent, ringWidth));
                        painter.setBrush(Qt::NoBrush);
                        painter.drawPath(ring);
                    }
                });
            view->setObjectName(QStringLiteral("heatGridCell"));
            view->setProperty("row", id.row);
            view->setProperty("column", id.column);
            view->setSizeHint(QSize(28, minimumHeight));
            // The height is a minimum and not fixed, so a cell can still grow. It is rounded up so
            // that scaling never takes a fraction of a point away.
            view->setMinimumHeight(minimumHeight);
            view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            grid->addWidget(view, static_cast<int>(r) + 1, static_cast<int>(c) + 1);
            // Appended in the order of the loops, which gives the row by row order of
            // `cellViews()`.
            m_cellViews.push_back(view);
        }
    }
    data->addLayout(grid);

    auto* legend = new QWidget;
    legend->setObjectName(QStringLiteral("heatGridLegend"));
    auto* legendLayout = new QHBoxLayout(legend);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    legendLayout->setSpacing(14);
    const auto labels = f.scale.legendLabels();
    QStringList spokenLabels;
    // The position of a label doubles as its level: it picks both the text and the swatch's
    // opacity. The scale therefore must not have more labels than opacities.
    for (int level = 0; level < static_cast<int>(labels.size()); ++level) {
        auto* item = new QHBoxLayout;
        item->setSpacing(5);
        item->addWidget(new HeatSwatch(f.tint, level, legend), 0, Qt::AlignVCenter);
        const QString label = fromUtf8(labels[static_cast<std::size_t>(level)]);
        item->addWidget(new WidgetLabel(label, DesignTypographyRole::caption, &DesignTheme::secondaryText, legend));
        legendLayout->addLayout(item);
        spokenLabels << label;
    }
    legendLayout->addStretch(1);
    // The legend carries its labels as one spoken name, joined by commas in level order.
    legend->setAccessibleName(spokenLabels.join(QStringLiteral(", ")));
    data->addWidget(legend);
    data->addStretch(1);
    // The hero's width is fixed, so this stretch gives the data column all the remaining width.
    layout->addLayout(data, 1);
}

} // namespace PeloxPatternKit

#include "moc_HeatGridWidget.cpp"
