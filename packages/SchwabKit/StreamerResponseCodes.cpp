#include "SchwabKit/StreamerResponseCodes.h"

namespace SchwabKit {

StreamerCodeMeaning streamerResponseCode(std::int64_t code) {
    using enum StreamerCodeSeverity;
    switch (code) {
    case 0:
        return {"success", success};
    case 3:
        return {"login denied", severed};
    case 9:
        return {"unknown failure", transient};
    case 11:
        return {"service not available", transient};
    case 12:
        return {"too many connections", severed};
    case 19:
        return {"symbol limit reached", refused};
    case 20:
        return {"no connection found", transient};
    case 21:
        return {"bad command format", refused};
    case 22:
        return {"SUBS command failed", transient};
    case 23:
        return {"UNSUBS command failed", transient};
    case 24:
        return {"ADD command failed", transient};
    case 25:
        return {"VIEW command failed", transient};
    case 26:
        return {"SUBS command succeeded", success};
    case 27:
        return {"UNSUBS command succeeded", success};
    case 28:
        return {"ADD command succeeded", success};
    case 29:
        return {"VIEW command succeeded", success};
    case 30:
        return {"streaming stopped by Schwab", severed};
    default:
        return {"unknown failure (code " + std::to_string(code) + ")", transient};
    }
}

} // namespace SchwabKit
