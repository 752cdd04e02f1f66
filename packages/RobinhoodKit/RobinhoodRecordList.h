// What a record list shows of a result's records: which are closed positions
// (only for "*_positions" tools), which are listed (closed ones hidden unless
// asked, at most 40 unless asked), the columns every row shows (the tool's
// preferred keys, with up to two title keys in front, else the first six
// keys with a display text) and how each cell is toned. Pure.
#pragma once

#include "RobinhoodKit/RobinhoodRecords.h"

#include "LiveSimStudioKit/MarketTone.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RobinhoodKit {

struct RobinhoodRecordList {
    static constexpr int rowLimit = 40;
    static constexpr int titleKeyLimit = 2;
    static constexpr int plainColumnLimit = 6;

    // The tool's preferred keys, in order; empty for tools without a table entry.
    static const std::vector<std::string>& preferredColumns(std::string_view toolName);
    static bool isTitleKey(std::string_view key);
    static std::vector<std::string> recordColumns(std::string_view toolName, const RobinhoodRecord& record);
    static bool isSignedAmountKey(std::string_view key);
    static bool isSideKey(std::string_view key);
    static LiveSimStudioKit::MarketTone sideTone(std::string_view text);
    // A number member, or a text reading as one with commas removed.
    static std::optional<double> cellNumber(const RobinhoodValue& value);

    RobinhoodRecordList(std::string toolName, std::vector<RobinhoodRecord> records);

    std::string toolName;
    std::vector<RobinhoodRecord> records;
    bool showsClosed = false;
    bool showsAll = false;

    int closedCount() const;
    std::vector<RobinhoodRecord> visibleRecords() const;
    std::vector<RobinhoodRecord> shownRecords() const;
    std::vector<std::string> columns() const;
};

} // namespace RobinhoodKit
