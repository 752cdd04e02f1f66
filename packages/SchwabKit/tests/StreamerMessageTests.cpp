/*
 * Follows streamer traffic in both directions. Incoming text is decoded into an envelope of
 * optional data, response and notify sections; its content items hold numbered fields, which
 * become option or equity ticks and are folded into a held tick. Outgoing requests are built as
 * JSON text from symbol keys and field lists. Decoding is strict about the envelope's required
 * fields but lenient about the numbered ones, where a value of the wrong kind merely reads as
 * absent.
 */
#include "SchwabKit/LevelOneFields.h"
#include "SchwabKit/StreamerMessages.h"
#include "SchwabKit/StreamerRequests.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using namespace SchwabKit;

TEST(StreamerEnvelope, DecodesAllThreeSections) {
    const auto envelope = StreamerEnvelope::decode(R"({
        "data": [{"service": "LEVELONE_OPTIONS", "timestamp": 1718900000000, "command": "SUBS",
                  "content": [{"key": "SPY   240621C00545000", "2": 1.5, "9": 1200.0, "27": -3.9, "28": "0.5",
                               "29": true, "30": [1], "delayed": false}]}],
        "response": [{"service": "ADMIN", "command": "LOGIN", "requestid": "1", "SchwabClientCorrelId": "c",
                      "timestamp": 1, "content": {"code": 0, "msg": "server ok"}}],
        "notify": [{"heartbeat": "1718900000123"}]})");
    ASSERT_TRUE(envelope.has_value());
    ASSERT_EQ(envelope->response->size(), 1u);
    EXPECT_EQ(envelope->response->front().content.msg, "server ok");
    EXPECT_EQ(envelope->notify->front().heartbeat, "1718900000123");
    const auto& item = envelope->data->front().content.front();
    EXPECT_EQ(item.key(), "SPY   240621C00545000");
    EXPECT_EQ(item.delayed(), false);
    // Whole-number reads accept a fractional number and cut toward zero: 1200.0 gives 1200 and
    // -3.9 gives -3, where rounding down would give -4.
    EXPECT_EQ(item.intField(9), 1200);
    EXPECT_EQ(item.intField(27), -3);
    // Field 28 arrived as text, so it is readable as a string but never converted to a number.
    EXPECT_FALSE(item.doubleField(28).has_value());
    EXPECT_EQ(item.stringField(28), "0.5");
    EXPECT_EQ(item.field(29)->kind(), JSONValue::Case::bool_);
    // An array is not a kind a field can hold. It is kept as null instead of failing the whole
    // message.
    EXPECT_EQ(item.field(30)->kind(), JSONValue::Case::null);
    EXPECT_FALSE(envelope->isHeartbeatOnly());
}

TEST(StreamerEnvelope, DropsAMessageWhoseRequiredFieldsAreWrong) {
    // One bad entry rejects the entire message: in the first response row the numeric requestid
    // also discards the valid heartbeat beside it. Codes must be numbers, heartbeats and request
    // ids must be text, and a section must be an array.
    const char* malformed[] = {
        "not json",
        "[]",
        R"({"response": [{"service": "ADMIN", "command": "LOGIN", "requestid": 1, "content": {"code": 0, "msg": ""}}],
            "notify": [{"heartbeat": "5"}]})",
        R"({"response": [{"service": "ADMIN", "command": "LOGIN", "requestid": "1", "content": {"code": "0", "msg": ""}}]})",
        R"({"response": [{"service": "ADMIN", "command": "LOGIN", "requestid": "1", "content": {"code": 0}}]})",
        R"({"data": [{"service": "LEVELONE_EQUITIES"}]})",
        R"({"data": [{"service": "LEVELONE_EQUITIES", "content": [7]}]})",
        R"({"data": {"service": "LEVELONE_EQUITIES", "content": []}})",
        R"({"notify": [{"heartbeat": 5}]})",
    };
    for (const char* text : malformed) {
        EXPECT_FALSE(StreamerEnvelope::decode(text).has_value()) << text;
    }
    const auto empty = StreamerEnvelope::decode("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->response || empty->notify || empty->data);
    // An empty data array does not count as content, so this is still only a heartbeat; an empty
    // notify array, on the next line, is not one.
    EXPECT_TRUE(StreamerEnvelope::decode(R"({"notify": [{"heartbeat": "1"}], "data": []})")->isHeartbeatOnly());
    EXPECT_FALSE(StreamerEnvelope::decode(R"({"notify": []})")->isHeartbeatOnly());
}

TEST(JSONValue, ConvertsBetweenNumbersButNeverParsesText) {
    EXPECT_EQ(JSONValue::number(3.9).intValue(), 3);
    EXPECT_EQ(JSONValue::number(-3.9).intValue(), -3);
    EXPECT_EQ(JSONValue::integer(7).doubleValue(), 7.0);
    EXPECT_FALSE(JSONValue::integer(7).stringValue().has_value());
    EXPECT_FALSE(JSONValue::string("12").doubleValue().has_value());
    // 1e300 is far beyond 64 bits. Converting it directly would be undefined behaviour in C++, so
    // the result has to be empty.
    EXPECT_FALSE(JSONValue::number(1e300).intValue().has_value());
    EXPECT_FALSE(JSONValue::boolean(true).intValue().has_value());
}

TEST(Heartbeat, ParsesSignedDecimalsWithin64Bits) {
    EXPECT_EQ(parseHeartbeat("+42"), 42);
    EXPECT_EQ(parseHeartbeat("-42"), -42);
    EXPECT_EQ(parseHeartbeat("9223372036854775807"), INT64_MAX);
    // The magnitude of INT64_MIN is one more than INT64_MAX, so a parser that reads the digits as
    // a positive number and then negates would fail on this value.
    EXPECT_EQ(parseHeartbeat("-9223372036854775808"), INT64_MIN);
    // A sign without digits, trailing characters, a leading space and INT64_MAX + 1 are all
    // refused rather than partly read.
    for (const char* bad : {"", "+", "-", "12a", "9223372036854775808", " 1"}) {
        EXPECT_FALSE(parseHeartbeat(bad).has_value()) << bad;
    }
}

// Wraps one JSON object in a minimal data message, so the tests get their items through the real
// decoder. Nothing is checked before the dereference: the text must be a valid object.
StreamerContentItem item(const char* text) {
    const auto envelope =
        StreamerEnvelope::decode(std::string(R"({"data":[{"service":"S","content":[)") + text + "]}]}");
    return envelope->data->front().content.front();
}

TEST(LevelOne, BuildsTicksFromNumberedFields) {
    const auto option = LevelOne::optionTick(
        item(R"({"key": "SPY   240621C00545000", "2": 1.1, "3": 1.2, "8": 300, "9": 1200.0, "27": 3.9, "31": 0.2, "35": 545})"));
    ASSERT_TRUE(option.has_value());
    EXPECT_EQ(option->bid, 1.1);
    EXPECT_EQ(option->volume, 300);
    EXPECT_EQ(option->openInterest, 1200);
    // Field 27 arrives as 3.9 and is cut to 3 whole days.
    EXPECT_EQ(option->dte, 3);
    EXPECT_EQ(option->vega, 0.2);
    EXPECT_EQ(option->underlyingPrice, 545.0);
    EXPECT_FALSE(option->delta.has_value());
    EXPECT_EQ(LevelOne::optionLine(*option),
              "  OPTION SPY   240621C00545000: bid=1.1 ask=1.2 last=-1.0 mark=-1.0 strike=-1.0 delta=-999.0");

    const auto equity = LevelOne::equityTick(item(R"({"key": "SPY", "1": 412.5, "2": "413", "8": 1000, "35": 1718900000000})"));
    ASSERT_TRUE(equity.has_value());
    EXPECT_EQ(equity->bid, 412.5);
    // The ask came as the text "413", so it is absent, yet the rest of the tick is still built.
    EXPECT_FALSE(equity->ask.has_value());
    EXPECT_EQ(equity->tradeTime, 1718900000000);
    EXPECT_EQ(LevelOne::equityLine(*equity), "  EQUITY SPY: bid=412.5 ask=-1.0 last=-1.0");

    // Without a textual key there is no symbol to file the tick under, so no tick is made at all.
    EXPECT_FALSE(LevelOne::equityTick(item(R"({"key": 5, "1": 1})")).has_value());
    EXPECT_FALSE(LevelOne::optionTick(item(R"({})")).has_value());
}

// The streamer sends only the fields a SUBS asked for: an item holding each
// requested field and nothing else fills every field of the tick, so no
// field is read that the client never asks for.
TEST(LevelOne, EveryFieldATickHoldsIsRequested) {
    // Turns a comma-separated field list into an item with a different whole number for each
    // field. For "0,1,2,3,8,10,34,35" field 0 gets 1, field 1 gets 2, and so on up to field 35,
    // which gets 8. Whole numbers suit both integer and floating-point reads.
    const auto itemOf = [](const char* key, std::string_view fields) {
        nlohmann::json json{{"key", key}};
        int value = 1;
        for (auto rest = fields; !rest.empty();) {
            const auto comma = rest.find(',');
            json[std::string(rest.substr(0, comma))] = value++;
            // The test for npos is needed to end the loop: npos + 1 wraps to 0, so substr would
            // hand back the same last field for ever.
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        return item(json.dump().c_str());
    };
    const auto option = *LevelOne::optionTick(itemOf("SPY   240621C00545000", LevelOne::optionFields));
    // Listed by hand, so a field added to the tick has to be added here too, or its absence from
    // the request would go unnoticed. The equity list below works the same way.
    const std::vector<std::pair<const char*, bool>> optionFields{
        {"bid", option.bid.has_value()},       {"ask", option.ask.has_value()},
        {"last", option.last.has_value()},     {"volume", option.volume.has_value()},
        {"openInterest", option.openInterest.has_value()}, {"impliedVol", option.impliedVol.has_value()},
        {"strike", option.strike.has_value()}, {"dte", option.dte.has_value()},
        {"delta", option.delta.has_value()},   {"gamma", option.gamma.has_value()},
        {"theta", option.theta.has_value()},   {"vega", option.vega.has_value()},
        {"mark", option.mark.has_value()},     {"underlyingPrice", option.underlyingPrice.has_value()}};
    for (const auto& [name, present] : optionFields) {
        EXPECT_TRUE(present) << "option " << name;
    }
    const auto equity = *LevelOne::equityTick(itemOf("SPY", LevelOne::equityFields));
    const std::vector<std::pair<const char*, bool>> equityFields{
        {"bid", equity.bid.has_value()},         {"ask", equity.ask.has_value()},
        {"last", equity.last.has_value()},       {"totalVolume", equity.totalVolume.has_value()},
        {"quoteTime", equity.quoteTime.has_value()}, {"tradeTime", equity.tradeTime.has_value()}};
    for (const auto& [name, present] : equityFields) {
        EXPECT_TRUE(present) << "equity " << name;
    }
}

// After a key's first item the streamer sends only what changed: each item
// is folded into the held tick and a field it lacks keeps its last value.
TEST(LevelOne, UpdatesFoldIntoTheHeldTickFieldByField) {
    // The starting item fills every field of the option tick, so any value lost in a later merge
    // shows up below.
    auto option = *LevelOne::optionTick(item(
        R"({"key": "SPY   240621C00545000", "2": 1.1, "3": 1.2, "4": 1.15, "8": 300, "9": 1200, "10": 0.21, "20": 545,
            "27": 3, "28": 0.5, "29": 0.04, "30": -0.3, "31": 0.2, "37": 1.16, "35": 545.5})"));
    // One item with "last" alone, one with bid and delta, one with the key alone.
    for (const char* update : {R"({"key": "SPY   240621C00545000", "4": 1.18})",
                               R"({"key": "SPY   240621C00545000", "2": 1.12, "28": 0.52})",
                               R"({"key": "SPY   240621C00545000"})"}) {
        // The first argument is the held tick and is changed in place. The last update carries
        // only the key and must change nothing.
        LevelOne::merge(option, *LevelOne::optionTick(item(update)));
    }
    EXPECT_EQ(option.symbol, "SPY   240621C00545000");
    EXPECT_EQ(option.last, 1.18);
    EXPECT_EQ(option.bid, 1.12);
    EXPECT_EQ(option.ask, 1.2);
    EXPECT_EQ(option.mark, 1.16);
    EXPECT_EQ(option.delta, 0.52);
    EXPECT_EQ(option.gamma, 0.04);
    EXPECT_EQ(option.theta, -0.3);
    EXPECT_EQ(option.vega, 0.2);
    EXPECT_EQ(option.volume, 300);
    EXPECT_EQ(option.openInterest, 1200);
    EXPECT_EQ(option.impliedVol, 0.21);
    EXPECT_EQ(option.strike, 545.0);
    EXPECT_EQ(option.dte, 3);
    EXPECT_EQ(option.underlyingPrice, 545.5);

    auto equity = *LevelOne::equityTick(item(R"({"key": "SPY", "1": 412.4, "2": 412.6, "3": 412.5, "8": 1000, "34": 7, "35": 8})"));
    // Volume is replaced, not added: 1000 followed by 1200 gives 1200. The quote time is missing
    // from the update and stays 7, while the trade time moves from 8 to 9.
    LevelOne::merge(equity, *LevelOne::equityTick(item(R"({"key": "SPY", "3": 412.55, "8": 1200, "35": 9})")));
    EXPECT_EQ(equity.bid, 412.4);
    EXPECT_EQ(equity.ask, 412.6);
    EXPECT_EQ(equity.last, 412.55);
    EXPECT_EQ(equity.totalVolume, 1200);
    EXPECT_EQ(equity.quoteTime, 7);
    EXPECT_EQ(equity.tradeTime, 9);
}

TEST(StreamerRequests, BuildsOneRequestPerFrame) {
    const auto text = buildStreamerRequest("7", "LEVELONE_EQUITIES", "SUBS", {"cust", "corr"},
                                           {{"keys", "SPY,QQQ"}, {"fields", LevelOne::equityFields}});
    const auto json = nlohmann::json::parse(text);
    ASSERT_EQ(json["requests"].size(), 1u);
    const auto& request = json["requests"][0];
    EXPECT_EQ(request["requestid"], "7");
    EXPECT_EQ(request["service"], "LEVELONE_EQUITIES");
    EXPECT_EQ(request["command"], "SUBS");
    EXPECT_EQ(request["SchwabClientCustomerId"], "cust");
    EXPECT_EQ(request["SchwabClientCorrelId"], "corr");
    EXPECT_EQ(request["parameters"]["keys"], "SPY,QQQ");
    EXPECT_EQ(request["parameters"]["fields"], "0,1,2,3,8,10,34,35");
    // None of the values holds a space, so finding one would mean the JSON was not written in
    // compact form.
    EXPECT_EQ(text.find(' '), std::string::npos);
    // The byte 0xFF cannot occur in valid UTF-8, so this parameter cannot be written as JSON. The
    // builder answers with an empty object instead of throwing.
    EXPECT_EQ(buildStreamerRequest("1", "ADMIN", "LOGOUT", {"c", "d"}, {{"k", "\xff"}}), "{}");
}

TEST(StreamerRequests, RefusesASymbolThatWouldSplitTheKeys) {
    EXPECT_EQ(joinKeys({"SPY", "QQQ"}), "SPY,QQQ");
    // The comma is the separator, so "BRK,B" would reach the streamer as two symbols, BRK and B.
    // The whole list is refused and the error names the offending symbol.
    const auto refused = joinKeys({"SPY", "BRK,B"});
    ASSERT_FALSE(refused.has_value());
    EXPECT_NE(refused.error().find("BRK,B"), std::string::npos);
    // An empty symbol is refused as well, even as the sole entry.
    EXPECT_FALSE(joinKeys({""}).has_value());
}

} // namespace
