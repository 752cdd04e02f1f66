// The layout that places a grid's card widgets: each widget carries the
// packing engine's description of its card (CardGridLayout::Item); the layout
// packs the items in widget order into rows (CardGridLayout::pack), measures
// each card at its cell width (its height for that width, or its size hint),
// makes every row as tall as its tallest card or its minimum height, and
// places the cards left to right, top to bottom, all of a row offered the
// row's height. Empty columns at the end of a row stay blank.
//
// It answers heightForWidth, so a scroll area gives the grid the height its
// width needs. The packing and the measurements are cached per width: a resize
// packs and measures once per new width, and any change of the cards, their
// items or their size hints clears the cache.
//
// Widths that leave no content width give one column; a width that is not a
// positive number gives no rows. When `animated`, cards that move glide to
// their new cell over 0.2 seconds (ease in and out); the grid view turns it
// off under reduce motion.
#pragma once

#include "CardGridKit/CardGridLayout.h"

#include <QLayout>
#include <QList>
#include <QPointer>

#include <map>
#include <vector>

class QPropertyAnimation;

namespace CardGridViews {

class CardPackingLayout final : public QLayout {
    Q_OBJECT

public:
    struct Cache {
        double width = -1;
        double colWidth = 0;
        std::vector<CardGridKit::CardGridLayout::Row> rows;
        std::vector<double> rowHeights;
        double totalHeight = 0;
    };

    CardPackingLayout(CardGridKit::CardGridLayout engine, std::int64_t columnCap, double minColumnWidth,
                      bool adaptiveColumns, double rowUnitHeight, QWidget* parent = nullptr);
    ~CardPackingLayout() override;

    // Adds a card widget with its engine item; a widget added through
    // addWidget() counts as a small, intrinsic card with an empty id.
    void addCard(QWidget* widget, CardGridKit::CardGridLayout::Item item);
    void setItem(QWidget* widget, CardGridKit::CardGridLayout::Item item);
    // Puts the card widgets in this order (widgets not listed keep their place after them).
    void reorder(const QList<QWidget*>& widgets);
    void setAnimated(bool animated) { m_animated = animated; }

    // The packing for a container width, computed or from the cache.
    const Cache& cacheFor(double width) const;
    // How many times cards were measured since the layout was made.
    int measurements() const { return m_measurements; }

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;
    Qt::Orientations expandingDirections() const override;

private:
    struct Entry {
        QLayoutItem* item;
        CardGridKit::CardGridLayout::Item card;
    };

    Cache compute(double width) const;
    void place(QWidget* widget, const QRect& target);

    CardGridKit::CardGridLayout m_engine;
    std::int64_t m_columnCap;
    double m_minColumnWidth;
    bool m_adaptiveColumns;
    double m_rowUnitHeight;
    QList<Entry> m_entries;
    mutable std::map<double, Cache> m_caches;
    mutable int m_measurements = 0;
    bool m_animated = false;
    std::map<QWidget*, QPointer<QPropertyAnimation>> m_animations;
};

} // namespace CardGridViews
