// Who draws a card's background surface: the card itself, or the host around
// it. The grid view sets it for its cards; the grid backgrounds and the card
// chrome read it and draw nothing when the host owns the surface.
#pragma once

namespace CardGridKit {

enum class CardSurfaceOwnership { cardOwned, hostOwned };

} // namespace CardGridKit
