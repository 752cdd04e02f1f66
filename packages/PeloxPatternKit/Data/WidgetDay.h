// One day of a week strip: its letter, its number in the month, the name read
// aloud and its state, which decides the look of its circle and the words
// spoken after the name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PeloxPatternKit {

struct WidgetDay {
    enum class State { empty, done, today, upcoming, overdue };

    std::string id;
    std::string symbol;
    int dayNumber = 0;
    std::string spokenName;
    State state = State::empty;

    bool operator==(const WidgetDay&) const = default;
};

// "nothing due", "done", "today, due", "upcoming", "overdue".
std::string_view spokenWords(WidgetDay::State state);
// Each day's spoken name, a space and its state's words, joined by ", ".
std::string weekSpokenLabel(const std::vector<WidgetDay>& days);

} // namespace PeloxPatternKit
