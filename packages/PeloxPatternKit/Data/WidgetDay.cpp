/*
 * Turns a week strip into one spoken line: weekSpokenLabel walks the days in the order given and
 * takes the words for each state from spokenWords.
 */
#include "PeloxPatternKit/Data/WidgetDay.h"

namespace PeloxPatternKit {

std::string_view spokenWords(WidgetDay::State state) {
    switch (state) {
    case WidgetDay::State::empty: return "nothing due";
    case WidgetDay::State::done: return "done";
    case WidgetDay::State::today: return "today, due";
    case WidgetDay::State::upcoming: return "upcoming";
    case WidgetDay::State::overdue: return "overdue";
    }
    return "nothing due";
}

std::string weekSpokenLabel(const std::vector<WidgetDay>& days) {
    std::string label;
    for (const WidgetDay& day : days) {
        // Only the first day finds the label empty, so no comma leads or trails: "Monday done,
        // Tuesday upcoming".
        if (!label.empty()) {
            label += ", ";
        }
        label += day.spokenName + " " + std::string(spokenWords(day.state));
    }
    return label;
}

} // namespace PeloxPatternKit
