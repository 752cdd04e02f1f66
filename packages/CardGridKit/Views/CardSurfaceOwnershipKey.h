// The environment value that tells the cards of a subtree who draws their
// surface (CardSurfaceOwnership); cards own it unless a host says otherwise.
// The grid view sets it for its cards; backgrounds and chrome read it.
#pragma once

#include "CardGridKit/CardSurfaceOwnership.h"

#include "SharedInterfaces/Environment.h"

namespace CardGridViews {

struct CardSurfaceOwnershipKey {
    using Value = CardGridKit::CardSurfaceOwnership;
    static Value defaultValue() { return CardGridKit::CardSurfaceOwnership::cardOwned; }
};

inline CardGridKit::CardSurfaceOwnership cardSurfaceOwnership(const QWidget* widget) {
    return SharedInterfaces::environment<CardSurfaceOwnershipKey>(widget);
}

} // namespace CardGridViews
