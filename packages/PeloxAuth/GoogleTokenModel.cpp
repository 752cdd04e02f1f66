/*
 * Converts the credentials to a JSON object and back through the shared JSON helpers. Reading is
 * all or nothing: a model is returned only once its required members have been read, so a caller
 * does not get a half-filled one.
 */
#include "PeloxAuth/GoogleTokenModel.h"

#include "platform/Backend/JsonText.h"

namespace PeloxAuth {

QByteArray GoogleTokenModel::toJson() const {
    Coding::Json json = Coding::Json::object();
    json["accessToken"] = accessToken.toStdString();
    if (refreshToken) {
        json["refreshToken"] = refreshToken->toStdString();
    }
    if (userId) {
        json["userId"] = userId->toStdString();
    }
    // An empty list is written as [], so it stays distinct from an absent one when read back.
    if (grantedScopes) {
        Coding::Json scopes = Coding::Json::array();
        for (const auto& scope : *grantedScopes) {
            scopes.push_back(scope.toStdString());
        }
        json["grantedScopes"] = scopes;
    }
    json["expiry"] = Backend::Json::formatTime(expiry).toStdString();
    return Backend::Json::toBytes(json);
}

std::optional<GoogleTokenModel> GoogleTokenModel::fromJson(const QByteArray& bytes) {
    const auto json = Backend::Json::parse(bytes);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    GoogleTokenModel model;
    const auto access = Backend::Json::text(*json, "accessToken");
    const auto expiry = Backend::Json::time(*json, "expiry");
    if (!access || !expiry) {
        return std::nullopt;
    }
    model.accessToken = *access;
    model.expiry = *expiry;
    model.refreshToken = Backend::Json::text(*json, "refreshToken");
    model.userId = Backend::Json::text(*json, "userId");
    // A missing or non-array member leaves the scopes absent, but an array with one non-string
    // element, such as ["a", 5], rejects the whole model.
    if (const auto it = json->find("grantedScopes"); it != json->end() && it->is_array()) {
        QStringList scopes;
        for (const auto& scope : *it) {
            if (!scope.is_string()) {
                return std::nullopt;
            }
            scopes << QString::fromStdString(scope.get<std::string>());
        }
        model.grantedScopes = scopes;
    }
    return model;
}

} // namespace PeloxAuth
