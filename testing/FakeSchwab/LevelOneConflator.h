// What the broker's streamer sends of level-one data on one connection: it
// conflates, so a client sees each key's fields change rather than every
// quote in full.
// - The first item for a key after it is subscribed (named by a SUBS or an
//   ADD, or after a LOGIN) holds the key and all of its fields.
// - After that an item holds the "key" and only the numbered fields whose
//   value differs from what was last sent for that key; a quiet field is
//   absent. Members that are not field numbers go out as they are.
// - An item with no changed field is not sent at all, nor is an item for a
//   key the connection is not subscribed to on that service, nor one without
//   a text "key".
// - Only the fields the connection asked for on that service go out: the
//   "fields" of its latest SUBS replace the list, and so do those of an ADD
//   or a VIEW that names fields. A field not asked for never goes out, and a
//   SUBS without "fields" streams no field at all. An item with no field
//   asked for is not sent.
// What counts as "last sent" is the merge of every item sent for the key, as
// a client that merges partial items holds it.
//
// Standard C++ only; one owner per connection.
#pragma once

#include "platform/Coding/Json.h"
#include "testing/FakeSchwab/StreamerSubscriptions.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace Testing {

class LevelOneConflator {
public:
    // Follows one request the client sent and the broker accepted (LOGIN,
    // LOGOUT, SUBS, ADD, UNSUBS, VIEW; "keys" and "fields" in the broker's
    // text form, `fields` absent when the request named none).
    void follow(std::string_view command, std::string_view service, std::string_view keys,
                std::optional<std::string_view> fields = std::nullopt);

    // What goes out for `item` of `service` now, or nothing.
    std::optional<Coding::Json> conflate(std::string_view service, const Coding::Json& item);

    const StreamerSubscriptions& subscriptions() const { return m_subscriptions; }

    // True for an item member that names a field ("1", "37"), not for "key".
    static bool isFieldNumber(std::string_view member);

private:
    void forget(std::string_view service, std::string_view key);
    void forgetService(std::string_view service);

    bool isRequested(std::string_view service, std::string_view member) const;

    StreamerSubscriptions m_subscriptions;
    // The field numbers asked for per service.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> m_fields;
    // The fields last sent per (service, key), merged.
    std::map<std::pair<std::string, std::string>, Coding::Json> m_sent;
};

} // namespace Testing
