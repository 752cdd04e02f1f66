// The dashboard-card catalogue for developers: every card of the built-in
// catalog at every size it allows, each with its sample data, under its name
// and size, in a scrolling column. A card is as wide as its size's share of a
// 1200-point grid (at least its minimum content width) and as tall as the
// grid's row (two rows for large and full width) or its content, whichever
// is more. catalogueCellSize() gives that size; tests use it too.
#pragma once

#include "CardGridKit/CardDefinition.h"

#include <QScrollArea>
#include <QSize>

class QWidget;

namespace CardGridCards {

QSize catalogueCellSize(const CardGridKit::CardDefinition& card, CardGridKit::CardSize size, QWidget* view);

class CardCatalogueView : public QScrollArea {
    Q_OBJECT

public:
    explicit CardCatalogueView(QWidget* parent = nullptr);
};

} // namespace CardGridCards
