// One side of a loaded option chain as the chain tab shows it: expiration
// groups in key order, one row per strike (from the strike's first contract)
// in numeric strike order, and a counts line; plus the pick badges of the
// latest recommendation keyed by option symbol. Rebuilt whole, never edited.
#pragma once

#include "SchwabKit/SchwabOptionChain.h"
#include "options-expression/OptionRecommendation.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvak {

struct OptionChainRow {
    // The contract's symbol, or "<expiration key>|<strike key>" without one.
    QString id;
    std::optional<QString> symbol;
    std::optional<double> strike;
    QString strikeText;
    std::optional<double> bid;
    std::optional<double> ask;
    std::optional<double> mark;
    std::optional<std::int64_t> volume;
    std::optional<std::int64_t> openInterest;
    std::optional<double> delta;
    std::optional<double> volatility;
};

struct OptionChainExpirationGroup {
    // The map's expiration key unchanged, for example "2025-01-17:3".
    QString id;
    // "Fri, Jan 17", or the key's date part when that is not a date.
    QString title;
    std::optional<int> dte;
    int strikeCount = 0;
    // Every contract of the non-empty strike lists, rows or not.
    std::int64_t contractCount = 0;
    std::vector<OptionChainRow> rows;

    // "3 DTE · 42 strikes", or "42 strikes" without a day count.
    QString subtitle() const;
};

struct OptionChainSideDisplay {
    std::vector<OptionChainExpirationGroup> groups;
    // "4 expirations · 120 strikes · 1,284 contracts"; empty for an empty side.
    QString summaryText;
};

// A chain badge: the best pick, or the alternate at a 1-based position.
struct ChainPickBadge {
    enum class Kind { best, alternate };
    Kind kind = Kind::best;
    int position = 0;

    static ChainPickBadge best() { return {}; }
    static ChainPickBadge alternate(int position) { return {Kind::alternate, position}; }

    bool operator==(const ChainPickBadge&) const = default;
};

// (ask − bid) ÷ mid for a quote whose bid and ask are both above zero (mid
// being their average), so a crossed quote gives a negative spread; absent
// otherwise.
std::optional<double> relativeSpread(std::optional<double> bid, std::optional<double> ask);

OptionChainSideDisplay buildSideDisplay(const std::optional<SchwabKit::SchwabExpirationMap>& map);

// The group of one expiration key; absent only when the map lacks the key.
// Adds the strike keys that held contracts to strikeKeys and the group's
// contracts to total.
std::optional<OptionChainExpirationGroup> buildExpirationGroup(const std::string& key,
                                                               const SchwabKit::SchwabExpirationMap& map,
                                                               QSet<QString>& strikeKeys, std::int64_t& total);

// Best first, then each alternate in order; a later entry replaces an
// earlier one for the same symbol, so a best pick that is also an alternate
// shows as that alternate.
QHash<QString, ChainPickBadge> buildChainBadges(const std::optional<OptionsExpressionKit::OptionRecommendation>& recommendation);

} // namespace Corvak
