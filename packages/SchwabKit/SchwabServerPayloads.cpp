#include "SchwabKit/SchwabServerPayloads.h"

#include "platform/Coding/Iso8601.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"

namespace SchwabKit {

namespace {

const Coding::Json* member(const Coding::Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

} // namespace

std::string SchwabExchangeRequest::toJson() const {
    Coding::Json json = Coding::Json::object();
    json["code"] = code;
    json["redirectURI"] = redirectURI;
    Coding::WriteOptions options;
    options.escapeSlashes = false;
    return Coding::writeJson(json, options).value_or("{}");
}

tl::expected<Clock::Instant, std::string> decodeServerDate(std::string_view text) {
    if (auto instant = Coding::parseIso8601(text, Coding::FractionalSeconds::required)) {
        return *instant;
    }
    if (auto instant = Coding::parseIso8601(text, Coding::FractionalSeconds::forbidden)) {
        return *instant;
    }
    return tl::unexpected("Unreadable date " + std::string(text));
}

tl::expected<SchwabServerSession, std::string> SchwabServerSession::decode(std::string_view bytes) {
    auto parsed = Coding::parseJson(bytes);
    if (!parsed || !parsed->is_object()) {
        return tl::unexpected(std::string("The reply is not a JSON object."));
    }
    const Coding::Json& object = *parsed;
    SchwabServerSession session;
    const auto* connected = member(object, "connected");
    if (connected == nullptr || !connected->is_boolean()) {
        return tl::unexpected(std::string("The key 'connected' is missing or not a boolean."));
    }
    session.connected = connected->get<bool>();
    const auto* token = member(object, "accessToken");
    if (token == nullptr || !token->is_string()) {
        return tl::unexpected(std::string("The key 'accessToken' is missing or not a text."));
    }
    session.accessToken = token->get<std::string>();
    const auto* expires = member(object, "expiresAt");
    if (expires == nullptr || !expires->is_string()) {
        return tl::unexpected(std::string("The key 'expiresAt' is missing or not a text."));
    }
    auto expiresAt = decodeServerDate(expires->get_ref<const std::string&>());
    if (!expiresAt) {
        return tl::unexpected(expiresAt.error());
    }
    session.expiresAt = *expiresAt;
    if (const auto* refresh = member(object, "refreshExpiresAt")) {
        if (!refresh->is_string()) {
            return tl::unexpected(std::string("The key 'refreshExpiresAt' is not a text."));
        }
        auto refreshAt = decodeServerDate(refresh->get_ref<const std::string&>());
        if (!refreshAt) {
            return tl::unexpected(refreshAt.error());
        }
        session.refreshExpiresAt = *refreshAt;
    }
    return session;
}

std::optional<SchwabEdgeErrorPayload> SchwabEdgeErrorPayload::decode(std::string_view bytes) {
    auto parsed = Coding::parseJson(bytes);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    SchwabEdgeErrorPayload payload;
    bool valid = true;
    const auto readText = [&](const char* key, std::optional<std::string>& out) {
        if (const auto* value = member(*parsed, key)) {
            if (value->is_string()) {
                out = value->get<std::string>();
            } else {
                valid = false;
            }
        }
    };
    const auto readFlag = [&](const char* key, std::optional<bool>& out) {
        if (const auto* value = member(*parsed, key)) {
            if (value->is_boolean()) {
                out = value->get<bool>();
            } else {
                valid = false;
            }
        }
    };
    readText("error", payload.error);
    readText("message", payload.message);
    readFlag("reauthenticationRequired", payload.reauthenticationRequired);
    readFlag("retryable", payload.retryable);
    if (!valid) {
        return std::nullopt;
    }
    return payload;
}

} // namespace SchwabKit
