/*
 * Supplies the assistant card's sample actions and message, and joins typed text with its blinking
 * cursor.
 */
#include "CardGridKit/Overview/AssistantModel.h"

namespace CardGridOverview {

const std::vector<AssistantQuickAction>& AssistantQuickAction::samples() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<AssistantQuickAction> actions = {{"assistant-mail", "envelope", "Mail"},
                                                              {"assistant-calendar", "calendar", "Calendar"},
                                                              {"assistant-tasks", "checklist", "Tasks"}};
    return actions;
}

const std::string& assistantSampleMessage() {
    static const std::string message = "Welcome back. It's a clear morning and you have 14 unread emails. Your next "
                                       "meeting is scheduled at 5:00 PM.";
    return message;
}

std::string assistantShownText(const std::string& typed, bool cursorVisible) {
    // Both endings are one character, so the character count holds steady as the cursor blinks; in
    // UTF-8 the block takes three bytes and the space one.
    return typed + (cursorVisible ? "\u258B" : " ");
}

} // namespace CardGridOverview
