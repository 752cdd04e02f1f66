/*
 * Turns a grid model and a component theme into gaps and cell alignments on a QGridLayout. The
 * view model's change signal, a theme change and each added row lead to the same apply step, which
 * rereads the model and theme instead of patching what changed. Gaps are resolved separately for
 * each axis, model first and preset second. A view model passed to the public constructor stays
 * the caller's, while one built here is parented to the grid.
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedGrid.h"

#include "PeloxComponents/Kit/Base/KitBase.h"

#include <QGridLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

using GridStyle = ThemedGridTheme::GridStyle;
using GridSpacing = ThemedGridTheme::SpacingPreset;

ThemedGridTheme gridPreset(GridStyle style, GridSpacing spacing) { return {style, spacing}; }

} // namespace

ThemedGridTheme ThemedGridTheme::default_() {
    return preset<ThemedGridTheme>([] { return gridPreset(GridStyle::standard, GridSpacing::regular); });
}
ThemedGridTheme ThemedGridTheme::standard() {
    return preset<ThemedGridTheme>([] { return gridPreset(GridStyle::standard, GridSpacing::regular); });
}
ThemedGridTheme ThemedGridTheme::card() {
    return preset<ThemedGridTheme>([] { return gridPreset(GridStyle::card, GridSpacing::regular); });
}
// Differs from standard() in style alone, so an axis the model leaves open gets the same gap from
// both.
ThemedGridTheme ThemedGridTheme::compact() {
    return preset<ThemedGridTheme>([] { return gridPreset(GridStyle::compact, GridSpacing::regular); });
}
ThemedGridTheme ThemedGridTheme::spacious() {
    return preset<ThemedGridTheme>([] { return gridPreset(GridStyle::spacious, GridSpacing::regular); });
}
ThemedGridTheme ThemedGridTheme::tight() {
    return preset<ThemedGridTheme>([] { return gridPreset(GridStyle::standard, GridSpacing::tight); });
}
ThemedGridTheme ThemedGridTheme::comfortable() {
    return preset<ThemedGridTheme>([] { return gridPreset(GridStyle::standard, GridSpacing::comfortable); });
}
ThemedGridTheme ThemedGridTheme::cardComfortable() {
    return preset<ThemedGridTheme>([] { return gridPreset(GridStyle::card, GridSpacing::comfortable); });
}
ThemedGridTheme ThemedGridTheme::compactTight() {
    return preset<ThemedGridTheme>([] { return gridPreset(GridStyle::compact, GridSpacing::tight); });
}

std::optional<double> themedGridAxisSpacing(const std::optional<ThemedGridModel::SpacingSize>& modelSpacing,
                                            ThemedGridTheme::SpacingPreset fallback, const ResolvedTheme& theme) {
    using Kind = ThemedGridModel::SpacingSize::Kind;
    // A step in the model wins over the preset: small on an axis stays small under a comfortable
    // theme, which would otherwise give medium.
    if (modelSpacing) {
        switch (modelSpacing->kind) {
        case Kind::custom:
            // Handed on as given, negative numbers included; apply clamps and rounds it.
            return modelSpacing->value;
        case Kind::extraSmall:
        case Kind::small:
            return theme.layout().spacingSmall();
        case Kind::medium:
            return theme.layout().spacingMedium();
        case Kind::large:
            return theme.layout().spacingLarge();
        }
    }
    switch (fallback) {
    // Tight and regular share the small step, so swapping one for the other leaves the gaps
    // unchanged.
    case GridSpacing::tight:
    case GridSpacing::regular:
        return theme.layout().spacingSmall();
    case GridSpacing::comfortable:
        return theme.layout().spacingMedium();
    case GridSpacing::custom:
        return std::nullopt;
    }
    return std::nullopt;
}

ThemedGridViewModel* ThemedGridViewModel::withAlignment(Qt::Alignment alignment, QObject* parent) {
    return new ThemedGridViewModel({alignment, std::nullopt, std::nullopt}, parent);
}
ThemedGridViewModel* ThemedGridViewModel::compact(QObject* parent) {
    return new ThemedGridViewModel(ThemedGridModel::compact(), parent);
}
ThemedGridViewModel* ThemedGridViewModel::spacious(QObject* parent) {
    return new ThemedGridViewModel(ThemedGridModel::spacious(), parent);
}

ThemedGrid::ThemedGrid(ThemedGridViewModel* viewModel, ThemedGridTheme gridTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_gridTheme(gridTheme), m_grid(new QGridLayout(this)) {
    setObjectName(QStringLiteral("themedGrid"));
    m_grid->setContentsMargins(0, 0, 0, 0);
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedGrid::apply);
    }
    apply();
}

ThemedGrid::ThemedGrid(ThemedGridTheme gridTheme, QWidget* parent)
    : ThemedGrid(new ThemedGridViewModel(ThemedGridModel::default_()), gridTheme, parent) {
    // The view model is made before the grid exists, so it starts without a parent. Adopting it
    // once the delegated constructor has run ties its lifetime to the grid.
    m_viewModel->setParent(this);
}

ThemedGrid::ThemedGrid(Qt::Alignment alignment, ThemedGridTheme gridTheme, QWidget* parent)
    : ThemedGrid(ThemedGridViewModel::withAlignment(alignment), gridTheme, parent) {
    m_viewModel->setParent(this);
}

ThemedGrid* ThemedGrid::compact(ThemedGridTheme gridTheme, QWidget* parent) {
    auto* grid = new ThemedGrid(ThemedGridViewModel::compact(), gridTheme, parent);
    // m_viewModel is a QPointer and deletes nothing, so without this parent the new view model
    // would have no owner.
    grid->viewModel()->setParent(grid);
    return grid;
}

ThemedGrid* ThemedGrid::spacious(ThemedGridTheme gridTheme, QWidget* parent) {
    auto* grid = new ThemedGrid(ThemedGridViewModel::spacious(), gridTheme, parent);
    grid->viewModel()->setParent(grid);
    return grid;
}

void ThemedGrid::addRow(const QList<QWidget*>& cells) {
    // An empty QGridLayout already reports one row, so rowCount alone would put the first cells in
    // row 1. With no items the row is 0; after that rowCount is 1 and count is above 0, so the
    // next cells go to row 1. An empty list uses up no row.
    const int row = m_grid->rowCount() == 1 && m_grid->count() == 0 ? 0 : m_grid->rowCount();
    for (int column = 0; column < cells.size(); ++column) {
        m_grid->addWidget(cells[column], row, column);
    }
    // Cells just added carry no alignment until apply visits them.
    apply();
}

void ThemedGrid::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

void ThemedGrid::apply() {
    // The QPointer turns null once the view model is deleted; the next apply then centres the
    // cells and takes both gaps from the preset.
    const ThemedGridModel model = m_viewModel ? m_viewModel->model() : ThemedGridModel::default_();
    const ResolvedTheme& current = theme();
    // -1 hands the axis to the layout's own default gap; a layout cannot
    // overlap its cells, so a negative custom gap draws as none.
    const auto gap = [](std::optional<double> value) {
        // A gap of 7.5 becomes 8, -3 becomes 0, and an absent one becomes -1.
        return value ? static_cast<int>(std::lround(std::max(0.0, *value))) : -1;
    };
    m_grid->setHorizontalSpacing(gap(themedGridAxisSpacing(model.horizontalSpacing, m_gridTheme.spacing, current)));
    m_grid->setVerticalSpacing(gap(themedGridAxisSpacing(model.verticalSpacing, m_gridTheme.spacing, current)));
    for (int index = 0; index < m_grid->count(); ++index) {
        // Spacers and nested layouts, which a caller can add through gridLayout(), have no widget
        // and are skipped.
        if (QWidget* cell = m_grid->itemAt(index)->widget()) {
            m_grid->setAlignment(cell, model.alignment);
        }
    }
    m_grid->invalidate();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedGrid.cpp"
