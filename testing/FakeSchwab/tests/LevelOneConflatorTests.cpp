// The broker's streamer rules as plain tables: how SUBS, ADD, UNSUBS, LOGIN
// and LOGOUT change a connection's subscription lists, and which fields of a
// level-one item go out after what was sent before.
#include "testing/FakeSchwab/LevelOneConflator.h"
#include "testing/FakeSchwab/StreamerSubscriptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = Coding::Json;
using Testing::LevelOneConflator;
using Testing::StreamerSubscriptions;

constexpr const char* equities = "LEVELONE_EQUITIES";
constexpr const char* options = "LEVELONE_OPTIONS";

// One client request as the streamer receives it, with keys as the raw comma-separated text so
// that the code under test does the splitting.
struct Request {
    std::string command;
    std::string service;
    std::string keys;
    // The "fields" the request names; absent when it names none.
    std::optional<std::string> fields;
};

// Every field the conflation cases' items carry.
constexpr const char* allFields = "0,1,2,3,8,34";

// The requests run in order on one connection's state, and the two sets are what must be
// subscribed after the last of them.
struct SubscriptionCase {
    const char* name;
    std::vector<Request> requests;
    std::set<std::string> equityKeys;
    std::set<std::string> optionKeys;
};

// Besides the plain commands, the table fixes the edges: UNSUBS of a key that is not subscribed is
// ignored, an ADD of a present key adds no duplicate, and LOGIN clears the lists just as LOGOUT
// does.
TEST(StreamerSubscriptionsTest, FollowsTheBrokersCommandsPerService) {
    const std::vector<SubscriptionCase> cases{
        {"SUBS replaces the list", {{"SUBS", equities, "B,C"}, {"SUBS", equities, "A"}}, {"A"}, {}},
        {"ADD keeps the others", {{"SUBS", equities, "B,C"}, {"ADD", equities, "A,B"}}, {"A", "B", "C"}, {}},
        {"ADD on nothing subscribes", {{"ADD", equities, "A"}}, {"A"}, {}},
        {"UNSUBS removes the named keys", {{"SUBS", equities, "A,B,C"}, {"UNSUBS", equities, "B,D"}}, {"A", "C"}, {}},
        {"UNSUBS of everything empties the list", {{"SUBS", equities, "A"}, {"UNSUBS", equities, "A"}}, {}, {}},
        {"services keep lists of their own",
         {{"SUBS", equities, "SPY"}, {"SUBS", options, "SPY_X"}, {"SUBS", equities, "QQQ"}},
         {"QQQ"},
         {"SPY_X"}},
        {"LOGOUT ends everything", {{"SUBS", equities, "A"}, {"SUBS", options, "O"}, {"LOGOUT", "ADMIN", ""}}, {}, {}},
        {"LOGIN starts with nothing", {{"SUBS", equities, "A"}, {"LOGIN", "ADMIN", ""}}, {}, {}},
        {"VIEW changes no key", {{"SUBS", equities, "A"}, {"VIEW", equities, ""}}, {"A"}, {}},
        {"empty pieces name no key", {{"SUBS", equities, "A,,B,"}}, {"A", "B"}, {}},
        {"SUBS of no key empties the list", {{"SUBS", equities, "A"}, {"SUBS", equities, ""}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object per case, because lists left over from one case would change the sets
        // expected in the next.
        StreamerSubscriptions subscriptions;
        for (const auto& request : c.requests) {
            // Fields play no part in these cases, so the requests leave them out and apply() gets
            // only the command, service and keys.
            subscriptions.apply(request.command, request.service, request.keys);
        }
        EXPECT_EQ(subscriptions.keys(equities), c.equityKeys);
        EXPECT_EQ(subscriptions.keys(options), c.optionKeys);
        // Checks that contains() agrees with keys(), and that a key does not leak into the other
        // service. This works because no case ends with the same key in both services; one that
        // did would fail the second check.
        for (const auto& key : c.equityKeys) {
            EXPECT_TRUE(subscriptions.contains(equities, key)) << key;
            EXPECT_FALSE(subscriptions.contains(options, key)) << key;
        }
    }
}

// One step of a conflation case: a request the client sent, or an item the
// broker has to stream and what goes out for it (nothing when absent).
struct Step {
    // Decides the kind of step: when set, the step is a request and the members below are not
    // read.
    std::optional<Request> request;
    std::string service = equities;
    Json item;
    // Compared with the whole result of conflate(), so an absent value demands that nothing goes
    // out, not even an item holding just its key.
    std::optional<Json> sent;
};

// Builds a request step that asks for all the table's fields unless told otherwise. Passing
// std::nullopt is different from leaving the argument out: it makes a request that names no
// fields.
Step request(std::string command, std::string service, std::string keys,
             std::optional<std::string> fields = allFields) {
    return {Request{std::move(command), std::move(service), std::move(keys), std::move(fields)}, {}, {}, {}};
}

// Builds an item step. The service comes last here, though it precedes the item in Step, so that
// the many equity steps can omit it.
Step item(Json in, std::optional<Json> out, std::string service = equities) {
    return {std::nullopt, std::move(service), std::move(in), std::move(out)};
}

// The steps share one conflator, so what each item step expects depends on the steps before it.
struct ConflationCase {
    const char* name;
    std::vector<Step> steps;
};

// An item is compared field by field with the last value sent for that service and key. After
// 500.1 and then 500.09 went out for field 1, a return to 500.1 is a change and is sent again,
// although the first item already carried it.
TEST(LevelOneConflatorTest, SendsAFullFirstItemAndThenOnlyWhatChanged) {
    // Carries no field 34 although allFields asks for it, which lets a later case bring in a
    // subscribed field that was never sent.
    const Json full{{"key", "SPY"}, {"1", 500.1}, {"2", 500.12}, {"3", 500.11}, {"8", 1000}};
    // Differs from full in field 1 alone, so after full only that field may go out.
    const Json bidMoved{{"key", "SPY"}, {"1", 500.09}, {"2", 500.12}, {"3", 500.11}, {"8", 1000}};
    // The fields belong to the service and not to single keys. In the case where an ADD of QQQ
    // names "2", SPY is affected too: the next SPY item goes out with field 2 only, even though
    // its field 1 moved from 500.1 to 500.09 in the same item.
    const std::vector<ConflationCase> cases{
        {"the first item after SUBS is full", {request("SUBS", equities, "SPY"), item(full, full)}},
        {"only the changed field follows",
         {request("SUBS", equities, "SPY"), item(full, full), item(bidMoved, Json{{"key", "SPY"}, {"1", 500.09}})}},
        {"an item where nothing changed is not sent",
         {request("SUBS", equities, "SPY"), item(full, full), item(full, std::nullopt)}},
        {"a field that comes back to an earlier value is sent",
         {request("SUBS", equities, "SPY"), item(full, full), item(bidMoved, Json{{"key", "SPY"}, {"1", 500.09}}),
          item(full, Json{{"key", "SPY"}, {"1", 500.1}})}},
        {"a field absent from an item stays quiet and is compared with what was sent",
         {request("SUBS", equities, "SPY"), item(full, full),
          item(Json{{"key", "SPY"}, {"3", 500.2}}, Json{{"key", "SPY"}, {"3", 500.2}}),
          item(Json{{"key", "SPY"}, {"1", 500.1}, {"3", 500.2}}, std::nullopt)}},
        {"a field never sent before is sent",
         {request("SUBS", equities, "SPY"), item(full, full),
          item(Json{{"key", "SPY"}, {"1", 500.1}, {"34", 17}}, Json{{"key", "SPY"}, {"34", 17}})}},
        {"an integer and the same double are no change",
         {request("SUBS", equities, "SPY"), item(full, full),
          item(Json{{"key", "SPY"}, {"8", 1000.0}}, std::nullopt)}},
        {"members that are not field numbers go out with every item",
         {request("SUBS", equities, "SPY"), item(full, full),
          item(Json{{"key", "SPY"}, {"delayed", false}, {"1", 500.09}},
               Json{{"key", "SPY"}, {"delayed", false}, {"1", 500.09}})}},
        {"a key not subscribed is dropped", {request("SUBS", equities, "QQQ"), item(full, std::nullopt)}},
        {"nothing is sent before a subscription", {item(full, std::nullopt)}},
        {"a key subscribed on another service is dropped",
         {request("SUBS", options, "SPY"), item(full, std::nullopt)}},
        {"a key replaced by SUBS is dropped",
         {request("SUBS", equities, "SPY"), item(full, full), request("SUBS", equities, "QQQ"),
          item(bidMoved, std::nullopt)}},
        {"an item without a text key is dropped",
         {request("SUBS", equities, "SPY"), item(Json{{"1", 500.1}}, std::nullopt),
          item(Json{{"key", 7}, {"1", 500.1}}, std::nullopt)}},
        {"UNSUBS then ADD starts again with a full item",
         {request("SUBS", equities, "SPY"), item(full, full), request("UNSUBS", equities, "SPY"),
          item(bidMoved, std::nullopt), request("ADD", equities, "SPY"), item(bidMoved, bidMoved)}},
        {"a key named by SUBS again starts with a full item",
         {request("SUBS", equities, "SPY"), item(full, full), request("SUBS", equities, "SPY,QQQ"), item(full, full)}},
        {"ADD of another key leaves the conflation of the others",
         {request("SUBS", equities, "SPY"), item(full, full), request("ADD", equities, "QQQ"),
          item(bidMoved, Json{{"key", "SPY"}, {"1", 500.09}})}},
        {"a new LOGIN starts again with a full item",
         {request("SUBS", equities, "SPY"), item(full, full), request("LOGIN", "ADMIN", ""),
          request("SUBS", equities, "SPY"), item(full, full)}},
        {"LOGOUT drops everything",
         {request("SUBS", equities, "SPY"), item(full, full), request("LOGOUT", "ADMIN", ""),
          item(bidMoved, std::nullopt)}},
        {"keys conflate on their own",
         {request("SUBS", equities, "SPY,QQQ"), item(full, full),
          item(Json{{"key", "QQQ"}, {"1", 500.1}}, Json{{"key", "QQQ"}, {"1", 500.1}}),
          item(bidMoved, Json{{"key", "SPY"}, {"1", 500.09}})}},
        {"services conflate on their own",
         {request("SUBS", equities, "SPY"), request("SUBS", options, "SPY"), item(full, full),
          item(full, full, options), item(full, std::nullopt, options)}},
        {"only the fields asked for go out",
         {request("SUBS", equities, "SPY", "0,1,3"), item(full, Json{{"key", "SPY"}, {"1", 500.1}, {"3", 500.11}})}},
        {"a change of a field not asked for sends nothing",
         {request("SUBS", equities, "SPY", "3"), item(full, Json{{"key", "SPY"}, {"3", 500.11}}),
          item(bidMoved, std::nullopt)}},
        {"a SUBS without fields streams nothing", {request("SUBS", equities, "SPY", std::nullopt), item(full, std::nullopt)}},
        {"a later SUBS's fields replace the list",
         {request("SUBS", equities, "SPY", "1"), item(full, Json{{"key", "SPY"}, {"1", 500.1}}),
          request("SUBS", equities, "SPY", "3"), item(bidMoved, Json{{"key", "SPY"}, {"3", 500.11}})}},
        {"VIEW replaces the fields and a field asked for since goes out when it comes",
         {request("SUBS", equities, "SPY", "1"), item(full, Json{{"key", "SPY"}, {"1", 500.1}}),
          request("VIEW", equities, "", "1,2"), item(full, Json{{"key", "SPY"}, {"2", 500.12}}),
          item(full, std::nullopt)}},
        {"an ADD naming fields replaces the list, one naming none keeps it",
         {request("SUBS", equities, "SPY", "1"), request("ADD", equities, "QQQ", std::nullopt),
          item(full, Json{{"key", "SPY"}, {"1", 500.1}}), request("ADD", equities, "QQQ", "2"),
          item(bidMoved, Json{{"key", "SPY"}, {"2", 500.12}})}},
        {"fields are kept per service",
         {request("SUBS", equities, "SPY", "1"), request("SUBS", options, "SPY", "2"),
          item(full, Json{{"key", "SPY"}, {"1", 500.1}}), item(full, Json{{"key", "SPY"}, {"2", 500.12}}, options)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh conflator per case starts without subscriptions, fields or sent values, which
        // the case of an item before any subscription relies on.
        LevelOneConflator conflator;
        int index = 0;
        for (const auto& step : c.steps) {
            // Steps count from 0 and requests are counted too, so "step 2" in a failure is the
            // third entry of the case's list.
            SCOPED_TRACE("step " + std::to_string(index++));
            if (step.request) {
                const auto& fields = step.request->fields;
                // The optional string is turned into an optional view by hand so that "names no
                // fields" stays distinct from an empty list. The view points into the case table,
                // which outlives the conflator.
                conflator.follow(step.request->command, step.request->service, step.request->keys,
                                 fields ? std::optional<std::string_view>(*fields) : std::nullopt);
                // A request step has no output to compare; its effect shows in the items that
                // follow.
                continue;
            }
            // conflate() also records what it sends, so it must run exactly once per step. A
            // second call with the same item would find nothing changed and return nothing.
            EXPECT_EQ(conflator.conflate(step.service, step.item), step.sent);
        }
    }
}

} // namespace
