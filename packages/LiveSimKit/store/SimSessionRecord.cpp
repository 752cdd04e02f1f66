/*
 * Translates a live session into a flat record and back. make copies ids, dates and limits, turns
 * enumerations into text and sends the structured parts through encodeInto one after another;
 * toSession undoes each step. The two directions differ in strictness: writing stops at the first
 * part that cannot be encoded, while reading fills in a fallback and goes on. storeEntity names
 * the members for the store, so a new field needs a line in all three.
 */
#include "LiveSimKit/store/SimSessionRecord.h"

#include "LiveSimKit/store/RecordCoding.h"
#include "platform/ObjectStore/Entity.h"

#include <map>
#include <vector>

namespace LiveSimKit {

namespace {

// Assigns the target only on success, so a failed encode leaves it as it was. The message starts
// with "its" and names the part, as in "its symbols could not be encoded: ...", so it reads as the
// tail of a longer sentence.
template <typename T>
tl::expected<void, std::string> encodeInto(const T& value, const char* part, ObjectStore::Bytes& out) {
    auto blob = RecordCoding::encode(value);
    if (!blob) {
        return tl::unexpected(std::string("its ") + part + " could not be encoded: " + blob.error());
    }
    out = std::move(*blob);
    return {};
}

// Chosen when both the value and the target are optional. An absent value clears the target, which
// keeps absence apart from an encoded empty value.
template <typename T>
tl::expected<void, std::string> encodeInto(const std::optional<T>& value, const char* part,
                                           std::optional<ObjectStore::Bytes>& out) {
    if (!value) {
        out.reset();
        return {};
    }
    // emplace() hands back the plain Bytes inside the optional, which selects the overload above
    // rather than this one again. It runs before the encoding, so a failure leaves an empty blob
    // in the target; make then drops the whole record.
    return encodeInto(*value, part, out.emplace());
}

} // namespace

tl::expected<SimSessionRecord, std::string> SimSessionRecord::make(const LiveSimSession& session) {
    SimSessionRecord record;
    record.id = RecordCoding::toStore(session.id);
    record.createdAt = session.createdAt;
    record.startedAt = session.startedAt;
    record.endedAt = session.endedAt;
    record.mode = std::string(Coding::toString(session.mode));
    record.status = std::string(Coding::toString(session.status));
    record.timeframe = std::string(Coding::toString(session.timeframe));
    record.configHash = session.configHash;
    record.dataWindowStart = session.dataWindowStart;
    record.dataWindowEnd = session.dataWindowEnd;
    record.maxTrades = session.maxTrades;
    // From here encoded carries the first failure down the chain, each step running only while the
    // earlier ones succeeded. If the preset ids fail, the execution model and the parts after it
    // are not tried.
    tl::expected<void, std::string> encoded = encodeInto(session.symbols, "symbols", record.symbolsData);
    if (encoded) {
        encoded = encodeInto(session.presetIDs, "preset ids", record.presetIDsData);
    }
    if (encoded) {
        encoded = encodeInto(session.execution, "execution model", record.executionData);
    }
    if (encoded) {
        encoded = encodeInto(session.risk, "risk configuration", record.riskData);
    }
    if (encoded) {
        encoded = encodeInto(session.replayRequest, "replay request", record.replayRequestData);
    }
    if (encoded) {
        encoded = encodeInto(session.presetConfigOverrides, "preset configuration overrides",
                             record.presetConfigOverridesData);
    }
    if (!encoded) {
        return tl::unexpected(std::move(encoded.error()));
    }
    return record;
}

LiveSimSession SimSessionRecord::toSession() const {
    LiveSimSession session;
    session.id = RecordCoding::fromStore(id);
    session.createdAt = createdAt;
    session.startedAt = startedAt;
    session.endedAt = endedAt;
    // A fallback leaves no mark on the session. If an unreadable mode came back as forward and the
    // session is passed to make again, the new record holds the text of forward.
    session.mode = Coding::fromString<LiveSimMode>(mode).value_or(LiveSimMode::forward);
    session.status = Coding::fromString<LiveSimStatus>(status).value_or(LiveSimStatus::idle);
    session.timeframe = Coding::fromString<SignalKit::Timeframe>(timeframe).value_or(SignalKit::Timeframe::m5);
    session.symbols = RecordCoding::decode<std::vector<std::string>>(symbolsData).value_or(std::vector<std::string>{});
    // Preset ids travel inside the JSON, so they need no fromStore step like the session's own id.
    session.presetIDs = RecordCoding::decode<std::vector<Uuid>>(presetIDsData).value_or(std::vector<Uuid>{});
    session.execution = RecordCoding::decode<SimExecutionModel>(executionData).value_or(SimExecutionModel{});
    session.risk = RecordCoding::decode<SignalKit::RiskConfig>(riskData).value_or(SignalKit::RiskConfig::defaultMVP());
    // No value_or here or for the overrides: the session's own fields are optional and take an
    // empty result as it is.
    session.replayRequest = RecordCoding::decode<MarketReplayRequest>(replayRequestData);
    session.configHash = configHash;
    session.dataWindowStart = dataWindowStart;
    session.dataWindowEnd = dataWindowEnd;
    session.maxTrades = maxTrades;
    session.presetConfigOverrides =
        RecordCoding::decode<std::map<std::string, SignalKit::StrategyConfig>>(presetConfigOverridesData);
    return session;
}

const ObjectStore::EntityDescription& SimSessionRecord::storeEntity() {
    // Built on the first call and shared by later ones; C++ runs this initialisation once even
    // with several threads. Field names are separate strings, so renaming a member does not rename
    // its field.
    static const auto entity = ObjectStore::Entity<SimSessionRecord>("SimSessionRecord")
        .field("id", &SimSessionRecord::id, ObjectStore::unique)
        .field("createdAt", &SimSessionRecord::createdAt)
        .field("startedAt", &SimSessionRecord::startedAt)
        .field("endedAt", &SimSessionRecord::endedAt)
        .field("mode", &SimSessionRecord::mode)
        .field("status", &SimSessionRecord::status)
        .field("timeframe", &SimSessionRecord::timeframe)
        .field("symbolsData", &SimSessionRecord::symbolsData)
        .field("presetIDsData", &SimSessionRecord::presetIDsData)
        .field("executionData", &SimSessionRecord::executionData)
        .field("riskData", &SimSessionRecord::riskData)
        .field("replayRequestData", &SimSessionRecord::replayRequestData)
        .field("configHash", &SimSessionRecord::configHash)
        .field("dataWindowStart", &SimSessionRecord::dataWindowStart)
        .field("dataWindowEnd", &SimSessionRecord::dataWindowEnd)
        .field("maxTrades", &SimSessionRecord::maxTrades)
        .field("presetConfigOverridesData", &SimSessionRecord::presetConfigOverridesData);
    return entity;
}

} // namespace LiveSimKit
