/*
 * Derives what the feed cards display from their records and supplies sample content. Activity
 * phases convert to and from text through one table, and times become an age unit with a count
 * that the caller words. For the inbox, a state maps to a status block, a capped list and an
 * overflow count, which complement each other. The functions keep no state between calls, apart
 * from sample lists held in static storage.
 */
#include "CardGridKit/Cards/Models/FeedData.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>

using namespace Symbols::Literals;

namespace CardGridCards {

namespace {

// The order must match the enum's declaration: `rawValue` uses the enum value as an index here,
// while `activityPhase` searches by name. A phase added or moved in one place alone would yield
// wrong names or read past the end.
constexpr std::array<std::pair<ActivityPhase, std::string_view>, 5> activityPhases = {{
    {ActivityPhase::pending, "pending"},
    {ActivityPhase::running, "running"},
    {ActivityPhase::succeeded, "succeeded"},
    {ActivityPhase::failed, "failed"},
    {ActivityPhase::blocked, "blocked"},
}};

// Builds a random UUID in capitals from sixteen random bytes, drawn as `unsigned` because the
// standard distribution does not support character types.
std::string randomNewsId(std::mt19937_64& generator) {
    std::uniform_int_distribution<unsigned> byte(0, 255);
    std::array<unsigned, 16> bytes{};
    for (auto& b : bytes) {
        b = byte(generator);
    }
    // These two masks set the version 4 and variant bits of a UUID and keep the remaining bits
    // random.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    // Holds 32 hex digits, four hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

} // namespace

std::string_view rawValue(ActivityPhase phase) {
    return activityPhases[static_cast<std::size_t>(phase)].second;
}

// The match is exact and case-sensitive; an unknown name gives no phase instead of a default one.
std::optional<ActivityPhase> activityPhase(std::string_view raw) {
    for (const auto& [phase, name] : activityPhases) {
        if (name == raw) {
            return phase;
        }
    }
    return std::nullopt;
}

// Timestamps are set back from `relativeTo`, so the samples keep the same ages whenever they are
// drawn: the first is 120 seconds old, or two minutes.
std::vector<ActivityFeedItem> ActivityFeedItem::samples(std::int64_t relativeTo) {
    return {{"1", "pipeline", "Generated LoginView.swift from the design spec", ActivityPhase::succeeded,
             relativeTo - 120, 1, 14.0},
            {"2", "validator", "Schema check failed \u2014 retrying", ActivityPhase::failed, relativeTo - 540, 2,
             std::nullopt},
            {"3", "builder", "Compiling target", ActivityPhase::running, relativeTo - 900, 1, std::nullopt},
            {"4", "review", "Waiting on approval", ActivityPhase::blocked, relativeTo - 3600, 1, std::nullopt},
            {"5", "pipeline", "Resolved package graph", ActivityPhase::succeeded, relativeTo - 7200, 1, 96.0}};
}

// Picks the first unit whose upper limit is not reached and divides with truncation, so 119
// seconds is one minute. The direction is kept apart in `future`, and the count is never negative
// for times whose difference fits the type.
RelativeAge relativeAge(std::int64_t time, std::int64_t now) {
    const bool future = time > now;
    const std::int64_t seconds = future ? time - now : now - time;
    constexpr std::int64_t minute = 60;
    constexpr std::int64_t hour = 3600;
    constexpr std::int64_t day = 86'400;
    // Times are whole seconds, so this is the case of equal times, which has no direction.
    if (seconds < 1) {
        return {RelativeAge::Unit::now, 0, false};
    }
    if (seconds < minute) {
        return {RelativeAge::Unit::seconds, seconds, future};
    }
    if (seconds < hour) {
        return {RelativeAge::Unit::minutes, seconds / minute, future};
    }
    if (seconds < day) {
        return {RelativeAge::Unit::hours, seconds / hour, future};
    }
    if (seconds < 7 * day) {
        return {RelativeAge::Unit::days, seconds / day, future};
    }
    // Weeks run up to 30 days, so 29 days is 4 weeks and 30 days is 1 month.
    if (seconds < 30 * day) {
        return {RelativeAge::Unit::weeks, seconds / (7 * day), future};
    }
    // Months count as 30 days and years as 365, without a calendar: 360 days gives 12 months, and
    // 400 days gives 1 year.
    if (seconds < 365 * day) {
        return {RelativeAge::Unit::months, seconds / (30 * day), future};
    }
    return {RelativeAge::Unit::years, seconds / (365 * day), future};
}

DurationParts durationParts(double seconds) {
    // Negative, infinite and not-a-number durations become zero before the cast, since converting
    // a non-finite value to an integer is undefined. 3725.9 seconds gives 1 hour, 2 minutes and 5
    // seconds.
    const auto whole = std::isfinite(seconds) && seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
    return {whole / 3600, (whole % 3600) / 60, whole % 60};
}

namespace ActivityFeed {

bool showsRetryBadge(const ActivityFeedItem& item) {
    return item.attempt >= 2;
}

bool hasDividerAfter(const std::vector<ActivityFeedItem>& items, std::size_t index) {
    // The range test comes first, so `back()` is not reached on an empty list. Rows are compared
    // by id and not by position, so an earlier row sharing the last id also loses its divider.
    return index < items.size() && items[index].id != items.back().id;
}

} // namespace ActivityFeed

const std::vector<InboxMessage>& InboxMessage::samples() {
    static const std::vector<InboxMessage> messages = {
        {"1", "GitHub", "[northwind/atlas] PR #482 ready for review", 1'781'000'000},
        {"2", "App Store Connect", "Your build has completed processing", 1'780'990'000},
        {"3", "Supabase", "Weekly usage summary for your project", 1'780'900'000},
        {"4", "Linear", "3 issues assigned to you this sprint", 1'780'800'000},
    };
    return messages;
}

namespace Inbox {

// Has one overload for each alternative of the state, so adding an alternative will not compile
// until its block is decided here.
std::optional<StatusBlock> statusBlock(const InboxState& state) {
    struct Visitor {
        std::optional<StatusBlock> operator()(const InboxState::Error& error) const {
            // The host's error text takes the title's place, and no second line follows.
            return StatusBlock{"exclamationmark.triangle"_symbol, "error", error.message, std::nullopt};
        }
        std::optional<StatusBlock> operator()(const InboxState::Loaded& loaded) const {
            // A loaded inbox splits in two: messages mean a list and no block, while an empty one
            // is reported as a success.
            if (!loaded.messages.empty()) {
                return std::nullopt;
            }
            return StatusBlock{"envelope.open"_symbol, "success", "Inbox Zero!", "No unread emails"};
        }
        std::optional<StatusBlock> operator()(const InboxState::SignedOut&) const {
            return StatusBlock{"envelope.badge.person.crop"_symbol, "secondaryText", "Sign in to your mail",
                               "to see your emails here"};
        }
        std::optional<StatusBlock> operator()(const InboxState::NeedsPermission&) const {
            return StatusBlock{"envelope.badge.shield.half.filled"_symbol, "warning", "Mail permissions needed",
                               "Grant access to continue"};
        }
        std::optional<StatusBlock> operator()(const InboxState::Loading&) const { return std::nullopt; }
    };
    return std::visit(Visitor{}, state.value);
}

bool isLoading(const InboxState& state) {
    return std::holds_alternative<InboxState::Loading>(state.value);
}

std::vector<InboxMessage> listedMessages(const InboxState& state) {
    const auto* loaded = std::get_if<InboxState::Loaded>(&state.value);
    if (loaded == nullptr) {
        return {};
    }
    // Capping at the size keeps the end iterator in range when fewer than five messages are
    // loaded. The result is a copy, independent of the state.
    const std::size_t count = std::min(loaded->messages.size(), shownMessages);
    return {loaded->messages.begin(), loaded->messages.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::int64_t moreCount(const InboxState& state) {
    const auto* loaded = std::get_if<InboxState::Loaded>(&state.value);
    // This test must precede the subtraction, which is unsigned and would wrap to a huge number
    // for a short list. Seven messages give 2.
    if (loaded == nullptr || loaded->messages.size() <= shownMessages) {
        return 0;
    }
    return static_cast<std::int64_t>(loaded->messages.size() - shownMessages);
}

} // namespace Inbox

const std::vector<NewsItem>& NewsItem::samples() {
    // The lambda runs once, on first use, so the random ids differ between runs of the program but
    // stay stable within one.
    static const std::vector<NewsItem> items = [] {
        std::mt19937_64 generator{std::random_device{}()};
        return std::vector<NewsItem>{
            {randomNewsId(generator), 1, "Total monthly number of StackOverflow questions over time", "data.stackexchange.com",
             277, 166, "1 hour ago"},
            {randomNewsId(generator), 2, "Building native mobile apps without leaving the web stack", "devblog.example.com",
             28, 3, "36 min ago"},
            {randomNewsId(generator), 3, "The Most Popular Blogs of Hacker News in 2025", "refactoringenglish.com", 378, 79,
             "7 hours ago"},
            {randomNewsId(generator), 4, "Ed25519-CLI \u2014 command-line interface for the Ed25519 signature system",
             "github.com", 40, 4, "2 hours ago"},
            {randomNewsId(generator), 5, "The Riven Diffs \u2014 Seeing Riven (1997) Differently", "glthr.com", 25, 0,
             "1 hour ago"},
            {randomNewsId(generator), 6, "Take One Small Step", "thinkhuman.com", 26, 8, "2 hours ago"},
        };
    }();
    return items;
}

std::vector<ResearchFeedItem> ResearchFeedItem::samples() {
    return {{"1", "On-Device Foundation Models for Private Inference", "Jun 12", "Foundation Models", true},
            {"2", "Efficient Attention with Grouped-Query KV Caching", "Jun 09", "Efficiency", false},
            {"3", "Diffusion Priors for Image Restoration", "Jun 05", "Vision", false},
            {"4", "Speculative Decoding at the Edge", "May 30", "Inference", false},
            {"5", "Learned Sparse Retrieval for RAG", "May 24", "Retrieval", false}};
}

} // namespace CardGridCards
