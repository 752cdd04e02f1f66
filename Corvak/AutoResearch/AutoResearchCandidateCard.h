// The card of one candidate of a night: how its attempt scored per trade (with
// a trend arrow), what the loop decided about the attempt, how each of the six
// promotion gates went and five key numbers. The card is one button (a click
// anywhere opens the attempt) read as one sentence. Without the attempt row it
// shows dashes, and a "Not loaded" badge when the store reported a failure.
// Pure function of its inputs; the night page rebuilds it when the store changes.
#pragma once

#include "AutoResearchKit/AutoResearchRecords.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvak {

class AutoResearchCandidateCard : public PeloxPatternKit::WidgetFrame {
    Q_OBJECT
public:
    AutoResearchCandidateCard(const AutoResearchKit::AutoResearchCandidate& candidate,
                              const std::optional<AutoResearchKit::AutoResearchAttempt>& attempt,
                              const std::optional<std::string>& scoreKind, bool numbersFailed,
                              std::function<void()> onOpen, QWidget* parent = nullptr);
};

} // namespace Corvak
