/*
 * Parses a raw orders reply and compares chosen text fields with the values the generated schema
 * types accept. It works on plain JSON instead of decoding into those types, so one bad value does
 * not hide the next. Two tables drive the checks of order fields, while legs are checked
 * separately in a nested loop. Findings go through one local function, which keeps the printed and
 * the returned lines the same.
 */
#include "SchwabAPIShared/DecodeDiagnostics.h"

#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonParser.h"
#include "trader-api/Components/Schemas/BaseInstruments.h"
#include "trader-api/Components/Schemas/OrderEnumerations.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace SchwabAPIShared::DecodeDiagnostics {

namespace {

namespace Schemas = SchwabTraderAPI::Components::Schemas;
using Coding::Json;

const std::string prefix = "[DecodeDiag] ";

// Each enum type gives its own instance with the same plain signature, so the table below can hold
// checks for different enums as function pointers.
template <typename E>
bool listed(const std::string& text) {
    return Coding::fromString<E>(text).has_value();
}

struct EnumField {
    const char* key;
    bool (*accepts)(const std::string&);
};

// A row added here is enough to have another order field checked; the loop in inspectOrders needs
// no change.
const EnumField enumFields[] = {
    {"session", &listed<Schemas::session>},
    {"duration", &listed<Schemas::duration>},
    {"orderType", &listed<Schemas::orderType>},
    {"complexOrderStrategyType", &listed<Schemas::complexOrderStrategyType>},
    {"requestedDestination", &listed<Schemas::requestedDestination>},
    {"status", &listed<Schemas::status>},
    {"orderStrategyType", &listed<Schemas::orderStrategyType>},
};

const char* const timeFields[] = {"enteredTime", "closeTime", "cancelTime", "releaseTime"};

// Returns null when the key is absent or its value is not text, so callers do not flag such
// fields. The pointer refers into the parsed document and is valid only while that document lives
// unchanged.
const std::string* textMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
}

} // namespace

std::vector<std::string> inspectOrders(std::string_view bytes) {
    std::vector<std::string> lines;
    // Printing comes before the move into the list, since the line must not be read after it has
    // been moved from.
    auto report = [&lines](std::string line) {
        line.insert(0, prefix);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        lines.push_back(std::move(line));
    };
    const auto json = Coding::parseJson(bytes);
    // An empty array passes this test, because all_of is true when there are no elements; it
    // yields the single line "Array has 0 orders".
    if (!json || !json->is_array() ||
        !std::all_of(json->begin(), json->end(), [](const Json& element) { return element.is_object(); })) {
        report("Not a JSON array of objects");
        std::fflush(stdout);
        return lines;
    }
    report("Array has " + std::to_string(json->size()) + " orders");
    std::size_t index = 0;
    for (const Json& order : *json) {
        const std::string name = "Order[" + std::to_string(index) + "]";
        std::vector<std::string> keys;
        for (const auto& [key, value] : order.items()) {
            keys.push_back(key);
        }
        std::sort(keys.begin(), keys.end());
        std::string keyList = "[";
        for (std::size_t k = 0; k < keys.size(); ++k) {
            // Builds a quoted list: the keys b and a, once sorted, give ["a", "b"]. Only names are
            // listed here, not values.
            keyList += (k == 0 ? "\"" : ", \"") + keys[k] + "\"";
        }
        report(name + " keys: " + keyList + "]");
        for (const auto& field : enumFields) {
            if (const auto* text = textMember(order, field.key); text && !field.accepts(*text)) {
                report("\u26a0\ufe0f " + name + "." + field.key + " = \"" + *text + "\" \u2014 NOT in spec enum!");
            }
        }
        for (const char* key : timeFields) {
            // A time such as 2024-01-02T03:04:05.123Z is flagged because of its fraction, even
            // though it is a valid ISO 8601 text.
            if (const auto* text = textMember(order, key);
                text && !Coding::parseIso8601(*text, Coding::FractionalSeconds::forbidden)) {
                report("\u26a0\ufe0f " + name + "." + key + " = \"" + *text + "\" \u2014 failed ISO8601 parse");
            }
        }
        const auto legs = order.find("orderLegCollection");
        if (legs != order.end() && legs->is_array()) {
            std::size_t legIndex = 0;
            for (const Json& leg : *legs) {
                // A leg that is not an object is skipped but still counted, so legs[1] in a report
                // is the second element of the raw array.
                if (!leg.is_object()) {
                    ++legIndex;
                    continue;
                }
                const std::string legName = name + ".legs[" + std::to_string(legIndex) + "]";
                const auto instrument = leg.find("instrument");
                if (instrument != leg.end() && instrument->is_object()) {
                    // The asset type sits one level down, in the leg's instrument; a leg without
                    // an instrument object still has its instruction checked below.
                    if (const auto* assetType = textMember(*instrument, "assetType");
                        assetType && !listed<Schemas::AccountsBaseInstrument::assetTypePayload>(*assetType)) {
                        report("\u26a0\ufe0f " + legName + ".instrument.assetType = \"" + *assetType +
                             "\" \u2014 NOT in spec!");
                    }
                }
                if (const auto* instruction = textMember(leg, "instruction");
                    instruction && !listed<Schemas::instruction>(*instruction)) {
                    report("\u26a0\ufe0f " + legName + ".instruction = \"" + *instruction + "\" \u2014 NOT in spec!");
                }
                ++legIndex;
            }
        }
        ++index;
    }
    // One flush at the end is enough for the loop's output; the early return above does its own.
    std::fflush(stdout);
    return lines;
}

} // namespace SchwabAPIShared::DecodeDiagnostics
