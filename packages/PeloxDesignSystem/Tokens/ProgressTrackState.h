// The state of one step of a multi-step flow, as the progress track style and
// the progress tracker show it: still ahead, the current step, or done. The
// raw values are the stored strings; anything else, a capitalised raw value
// included, is no state. The progress view of a step is given the state's
// completion value out of 1.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace PeloxDesignSystem {

enum class ProgressTrackState { inactive, active, completed };

inline constexpr std::array<ProgressTrackState, 3> allProgressTrackStates{
    ProgressTrackState::inactive, ProgressTrackState::active, ProgressTrackState::completed};

std::string_view toString(ProgressTrackState state);
std::optional<ProgressTrackState> progressTrackStateFromString(std::string_view raw);
double progressValue(ProgressTrackState state);
// What assistive technologies read: the raw value with a capital first letter.
std::string_view accessibilityValue(ProgressTrackState state);

// Which theme colour a step's track takes: the card background while ahead,
// the success colour otherwise; the current step at a fraction of it, more
// opaque under increased contrast so it still stands apart from done steps.
struct ProgressTrackColor {
    enum class Source { cardBackground, success };
    Source source = Source::cardBackground;
    double opacity = 1;
    bool operator==(const ProgressTrackColor&) const = default;
};
ProgressTrackColor progressTrackColor(ProgressTrackState state, bool increasedContrast);

// The progress view's percentage column: 40 points at the standard body
// size, growing with the user's text size.
inline constexpr double progressPercentageBaseWidth = 40;
inline constexpr double progressBarHeight = 8;
inline constexpr double progressBarSpacing = 8;
inline constexpr double progressTrackHeight = 6;
inline constexpr double progressTrackSpacing = 4;

} // namespace PeloxDesignSystem
