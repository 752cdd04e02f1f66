#include "SchwabKit/SchwabConnectionState.h"

#include "platform/Coding/Iso8601.h"

namespace SchwabKit {

std::string SchwabConnectionState::debugText() const {
    switch (case_) {
    case Case::connected:
        return "connected(" + (reconnectBy_ ? Coding::formatIso8601(*reconnectBy_, true).value_or("?") : "none") + ")";
    case Case::reconnectRequired:
        return "reconnectRequired(" + reason_ + ")";
    case Case::unavailable:
        return "unavailable(" + reason_ + ")";
    case Case::checking:
        return "checking";
    case Case::notConnected:
        return "notConnected";
    }
    return {};
}

} // namespace SchwabKit
