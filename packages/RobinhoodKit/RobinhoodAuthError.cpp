/*
 * Chooses the sentence shown for a connection error: a fixed text where the factory stores no
 * message, the stored message elsewhere, with a lead-in for a failed token exchange.
 */
#include "RobinhoodKit/RobinhoodAuthError.h"

namespace RobinhoodKit {

std::string RobinhoodAuthError::errorDescription() const {
    switch (kind) {
    case Kind::tokenExchangeFailed:
        return "Corvak couldn't finish connecting to Robinhood: " + message;
    case Kind::corvakSessionUnavailable:
        return "Waiting for your Corvak sign-in.";
    case Kind::invalidResponse:
        return "Robinhood sent an unexpected response.";
    case Kind::keychainFailed:
        return "Couldn't save the Robinhood connection on this device.";
    // The message is shown unchanged, so callers must pass a complete sentence.
    case Kind::authorizationFailed:
    case Kind::reauthenticationRequired:
    case Kind::clientRejected:
    case Kind::temporarilyUnavailable:
        return message;
    }
    return message;
}

} // namespace RobinhoodKit
