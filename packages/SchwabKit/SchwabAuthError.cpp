#include "SchwabKit/SchwabAuthError.h"

namespace SchwabKit {

std::string SchwabAuthError::description() const {
    switch (kind) {
    case Kind::authorizationFailed:
        return "Schwab sign-in didn't finish: " + message;
    case Kind::tokenExchangeFailed:
        return "Corvak couldn't finish connecting to Schwab: " + message;
    case Kind::reauthenticationRequired:
    case Kind::temporarilyUnavailable:
        return message;
    case Kind::configurationMissing:
        return "Schwab isn't configured in this build of Corvak.";
    case Kind::corvakSessionUnavailable:
        return "Waiting for your Corvak sign-in.";
    case Kind::signInCancelled:
        return "Schwab sign-in was cancelled.";
    case Kind::notConnected:
        return "No Schwab account is connected.";
    case Kind::invalidResponse:
        return "Corvak's server sent an unexpected response.";
    }
    return {};
}

} // namespace SchwabKit
