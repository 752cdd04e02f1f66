/*
 * Supplies the status card's fixed sample data and the rule that tells its positive notes from its
 * muted ones.
 */
#include "CardGridKit/Overview/StatusModel.h"

namespace CardGridOverview {

const std::vector<StatusIndicator>& StatusIndicator::samples() {
    static const std::vector<StatusIndicator> indicators = {{"status-body", "Body", StatusLevel::yellow},
                                                            {"status-mind", "Mind", StatusLevel::green},
                                                            {"status-focus", "Focus", StatusLevel::green},
                                                            {"status-energy", "Energy", StatusLevel::yellow}};
    return indicators;
}

const std::vector<std::string>& statusSampleNotes() {
    static const std::vector<std::string> notes = {"+ Clear priorities", "+ Low noise", "— Earlier shutdown"};
    return notes;
}

// Looks at the very first character alone: "+ Low noise" is positive, while "— Earlier shutdown",
// an empty note or one with a leading space is not.
bool statusNoteIsPositive(std::string_view note) { return note.starts_with('+'); }

} // namespace CardGridOverview
