// The four feed cards:
// - ActivityFeedCard: in the standard chrome (the host's title, symbol and
//   tint, the brand colour without one), a row per event with its phase dot,
//   message, actor, age, duration and a "try n" badge for retries; the host's
//   empty message without events. Every event is shown at every size.
// - InboxCard: "INBOX" with a refresh button (a spinner while loading), then
//   the first five unread messages with "+n more" and "Updated … ago", or the
//   block of the state (Inbox Zero, an error, signed out, permission missing,
//   loading).
// - NewsCard: in the standard chrome (the warning colour without a tint), a
//   scrolling, numbered list of stories with source, points, age and
//   comments.
// - ResearchFeedCard: the feed's title with an optional "View All", and each
//   item's title, date and topic; rows report their id to onSelect when the
//   host gives one. "No articles yet" without items.
// Ages are measured against `now`, the time the host draws at.
#pragma once

#include "CardGridKit/Cards/CardBox.h"
#include "CardGridKit/Cards/Models/FeedData.h"
#include "CardGridKit/CardSize.h"
#include "CardGridKit/Cards/TintedCardChrome.h"

#include <QColor>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace CardGridCards {

PeloxComponents::ColorRole activityPhaseRole(ActivityPhase phase);
// "2 minutes ago", "yesterday", "in 3 hours" in the user's language.
QString relativeAgeText(const RelativeAge& age);
// "14s", "1m 36s", "2h 5s".
QString narrowDurationText(const DurationParts& parts);

class ActivityFeedCard : public TintedCardChrome {
    Q_OBJECT

public:
    ActivityFeedCard(CardGridKit::CardSize size, const QString& title, const QString& icon, std::optional<QColor> tint,
                     std::vector<ActivityFeedItem> items, const QString& emptyMessage, std::int64_t now,
                     QWidget* parent = nullptr);
};

class InboxCard : public CardBox {
    Q_OBJECT

public:
    InboxCard(CardGridKit::CardSize size, InboxState state, std::optional<std::int64_t> lastUpdated,
              std::function<void()> onRefresh, std::int64_t now, QWidget* parent = nullptr);
};

class NewsCard : public TintedCardChrome {
    Q_OBJECT

public:
    NewsCard(CardGridKit::CardSize size, const QString& title, const QString& icon, std::optional<QColor> tint,
             std::vector<NewsItem> items, QWidget* parent = nullptr);
};

class ResearchFeedCard : public CardBox {
    Q_OBJECT

public:
    ResearchFeedCard(CardGridKit::CardSize size, const QString& title, std::vector<ResearchFeedItem> items,
                     std::function<void(const std::string& id)> onSelect, std::function<void()> onViewAll,
                     QWidget* parent = nullptr);
};

} // namespace CardGridCards
