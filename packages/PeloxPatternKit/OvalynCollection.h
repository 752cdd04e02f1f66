// The design kit's collection: the caller's cells in one horizontally
// scrolling row of cells exactly the minimum item width wide, or in an adaptive
// grid that fits as many columns of at least that width as its own width
// allows and shares the rest among them, cells centred in their rows. The
// minimum width (128 points) grows with the text size; the gaps follow the
// theme's density (12 compact, 16 comfortable). The grid does not scroll: a
// caller who needs that places the collection in a scroll area.
#pragma once

#include "PeloxPatternKit/Data/OvalynCollectionLayout.h"
#include "PeloxDesignSystem/DesignThemed.h"

#include <QList>
#include <QWidget>

class QScrollArea;

namespace PeloxPatternKit {

class CollectionCanvas;

class OvalynCollection : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    explicit OvalynCollection(OvalynCollectionLayout layout, QWidget* parent = nullptr);

    OvalynCollectionLayout layout() const { return m_layout; }
    // Takes the cells, in display order; the previous ones are deleted.
    void setCells(const QList<QWidget*>& cells);
    // One cell per item, built by `cell`.
    template <typename Items, typename Cell>
    void setItems(const Items& items, Cell cell) {
        QList<QWidget*> cells;
        for (const auto& item : items) {
            cells.append(cell(item));
        }
        setCells(cells);
    }
    const QList<QWidget*>& cells() const;

    double minimumItemWidth() const;
    double spacing() const;

    void designThemeDidChange() override;

private:
    OvalynCollectionLayout m_layout;
    CollectionCanvas* m_canvas;
    QScrollArea* m_scroll = nullptr;
};

} // namespace PeloxPatternKit
