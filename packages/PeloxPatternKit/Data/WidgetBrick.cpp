/*
 * Answers fixed questions about a width class, mostly with one switch each. The return after a
 * switch serves a value outside the four cases and gives the regular brick's answer, so a change
 * to the regular case belongs in both places.
 */
#include "PeloxPatternKit/Data/WidgetBrick.h"

namespace PeloxPatternKit {

std::string_view brickTitle(WidgetBrick brick) {
    switch (brick) {
    case WidgetBrick::sixth: return "Sixth";
    case WidgetBrick::regular: return "Regular";
    case WidgetBrick::medium: return "Medium";
    case WidgetBrick::fullRow: return "Full-row";
    }
    return "Regular";
}

WidgetBrickSize brickDesignSize(WidgetBrick brick) {
    switch (brick) {
    case WidgetBrick::sixth: return {192, 176};
    case WidgetBrick::regular: return {399, 176};
    case WidgetBrick::medium: return {812, 176};
    case WidgetBrick::fullRow: return {1226, 352};
    }
    return {399, 176};
}

bool isWideBrick(WidgetBrick brick) {
    return brick == WidgetBrick::medium || brick == WidgetBrick::fullRow;
}

// Medium holds no more rows than regular although it is wider, as both are 176 points high.
int brickListRowLimit(WidgetBrick brick) {
    switch (brick) {
    case WidgetBrick::sixth: return 0;
    case WidgetBrick::regular:
    case WidgetBrick::medium: return 3;
    case WidgetBrick::fullRow: return 8;
    }
    return 3;
}

} // namespace PeloxPatternKit
