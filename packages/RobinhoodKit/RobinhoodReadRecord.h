// One read as the workspace shows it. Its key is the tool name, "|", then the
// canonical text of the arguments as the caller passed them, so a read of
// "get_equity_orders" with account_number 5XY12345 has the key
// "get_equity_orders|{account_number:5XY12345}".
#pragma once

#include "RobinhoodKit/RobinhoodValue.h"

#include "platform/Clock/Instant.h"

#include <optional>
#include <string>

namespace RobinhoodKit {

struct RobinhoodReadRecord {
    std::string key;
    std::string name;
    bool isLoading = false;
    std::optional<std::string> error;
    std::optional<RobinhoodValue> value;
    std::optional<std::string> nextCursor;
    RobinhoodArguments arguments;
    // Set while the value shown came from the read archive: its save time.
    std::optional<Clock::Instant> savedAt;

    bool operator==(const RobinhoodReadRecord&) const = default;

    static std::string keyFor(std::string_view tool, const RobinhoodArguments& arguments) {
        return std::string(tool) + "|" + RobinhoodValue(arguments).canonicalText();
    }
};

} // namespace RobinhoodKit
