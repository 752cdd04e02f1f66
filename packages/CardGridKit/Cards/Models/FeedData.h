// The records of the feed cards (activity, inbox, news, research) and what
// they derive: phases, relative ages, narrow durations, the inbox's state
// table and its "+n more" line. Times are seconds since 1970 UTC; ages are
// measured against the time the host draws at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CardGridCards {

// ---- Activity ---------------------------------------------------------------

enum class ActivityPhase { pending, running, succeeded, failed, blocked };
std::string_view rawValue(ActivityPhase phase);
std::optional<ActivityPhase> activityPhase(std::string_view raw);

struct ActivityFeedItem {
    std::string id;
    std::string actor;
    std::string message;
    ActivityPhase phase = ActivityPhase::pending;
    std::int64_t timestamp = 0;
    std::int64_t attempt = 1;
    // Seconds, with fractions.
    std::optional<double> duration;

    static std::vector<ActivityFeedItem> samples(std::int64_t relativeTo);

    bool operator==(const ActivityFeedItem&) const = default;
};

// How long ago, in the largest whole unit: "2 minutes ago", "yesterday".
struct RelativeAge {
    enum class Unit { now, seconds, minutes, hours, days, weeks, months, years };
    Unit unit = Unit::now;
    std::int64_t count = 0;
    // True for a time after `now`.
    bool future = false;

    bool operator==(const RelativeAge&) const = default;
};
RelativeAge relativeAge(std::int64_t time, std::int64_t now);

// Hours, minutes and seconds of a duration, zero units left out, fractions
// dropped: 96 s is {0, 1, 36}.
struct DurationParts {
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    bool operator==(const DurationParts&) const = default;
};
DurationParts durationParts(double seconds);

namespace ActivityFeed {
// A retry badge shows from the second attempt on.
bool showsRetryBadge(const ActivityFeedItem& item);
// A divider follows every row whose id is not the last item's.
bool hasDividerAfter(const std::vector<ActivityFeedItem>& items, std::size_t index);
} // namespace ActivityFeed

// ---- Inbox ------------------------------------------------------------------

struct InboxMessage {
    std::string id;
    std::string sender;
    std::string subject;
    std::optional<std::int64_t> date;

    static const std::vector<InboxMessage>& samples();

    bool operator==(const InboxMessage&) const = default;
};

struct InboxState {
    struct Error {
        std::string message;
        bool operator==(const Error&) const = default;
    };
    struct Loaded {
        std::vector<InboxMessage> messages;
        bool operator==(const Loaded&) const = default;
    };
    struct SignedOut {
        bool operator==(const SignedOut&) const = default;
    };
    struct NeedsPermission {
        bool operator==(const NeedsPermission&) const = default;
    };
    struct Loading {
        bool operator==(const Loading&) const = default;
    };
    std::variant<Error, Loaded, SignedOut, NeedsPermission, Loading> value;

    bool operator==(const InboxState&) const = default;
};

namespace Inbox {

inline constexpr std::size_t shownMessages = 5;

// The block a state shows in place of a list: its symbol, colour role name
// ("success", "error", "secondaryText", "warning"), title and message.
struct StatusBlock {
    std::string symbol;
    std::string color;
    std::string title;
    std::optional<std::string> message;
    bool operator==(const StatusBlock&) const = default;
};
// None for a loaded, non-empty inbox (the list) and for loading.
std::optional<StatusBlock> statusBlock(const InboxState& state);
bool isLoading(const InboxState& state);
std::vector<InboxMessage> listedMessages(const InboxState& state);
// The n of "+n more": messages beyond the fifth; 0 shows no line.
std::int64_t moreCount(const InboxState& state);

} // namespace Inbox

// ---- News -------------------------------------------------------------------

struct NewsItem {
    std::string id;
    std::int64_t rank = 0;
    std::string title;
    std::string source;
    std::int64_t points = 0;
    std::int64_t commentCount = 0;
    std::string timeAgo;

    static const std::vector<NewsItem>& samples();

    bool operator==(const NewsItem&) const = default;
};

// ---- Research ---------------------------------------------------------------

struct ResearchFeedItem {
    std::string id;
    std::string title;
    std::string formattedDate;
    std::optional<std::string> topic;
    bool isFavorite = false;

    static std::vector<ResearchFeedItem> samples();

    bool operator==(const ResearchFeedItem&) const = default;
};

} // namespace CardGridCards
