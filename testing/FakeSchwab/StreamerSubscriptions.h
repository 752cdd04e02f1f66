// The symbols one streamer connection is subscribed to, per service, as the
// broker keeps them:
// - SUBS replaces the service's whole list with the keys it names (SUBS A
//   after SUBS B,C streams A alone);
// - ADD adds its keys and keeps the others;
// - UNSUBS removes the keys it names;
// - LOGIN starts a session with nothing subscribed, and LOGOUT ends every
//   subscription (a closed connection drops its lists with it).
// Other commands (VIEW changes fields, not keys) leave the lists alone.
// "keys" is the broker's text form: symbols joined by "," with no spaces;
// empty pieces are skipped.
//
// Standard C++ only; one owner.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

class StreamerSubscriptions {
public:
    // Follows one request the client sent and the broker accepted.
    void apply(std::string_view command, std::string_view service, std::string_view keys);
    void clear() { m_keys.clear(); }

    bool contains(std::string_view service, std::string_view key) const;
    std::set<std::string> keys(std::string_view service) const;

    // "A,B,,C" as {"A", "B", "C"}.
    static std::vector<std::string> splitKeys(std::string_view keys);

private:
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> m_keys;
};

} // namespace Testing
