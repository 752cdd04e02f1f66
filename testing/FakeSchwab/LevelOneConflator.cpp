#include "testing/FakeSchwab/LevelOneConflator.h"

#include <algorithm>

namespace Testing {

namespace {

using Json = Coding::Json;

} // namespace

void LevelOneConflator::follow(std::string_view command, std::string_view service, std::string_view keys,
                               std::optional<std::string_view> fields) {
    m_subscriptions.apply(command, service, keys);
    if (command == "SUBS" || ((command == "ADD" || command == "VIEW") && fields)) {
        auto& list = m_fields[std::string(service)];
        list.clear();
        for (auto& field : StreamerSubscriptions::splitKeys(fields.value_or(std::string_view()))) {
            list.insert(std::move(field));
        }
    }
    if (command == "LOGIN" || command == "LOGOUT") {
        m_sent.clear();
        m_fields.clear();
    } else if (command == "SUBS") {
        // The service's list is new: every key it names starts with a full
        // item, and the keys it dropped are forgotten with it.
        forgetService(service);
    } else if (command == "ADD" || command == "UNSUBS") {
        for (const auto& key : StreamerSubscriptions::splitKeys(keys)) {
            forget(service, key);
        }
    }
}

bool LevelOneConflator::isFieldNumber(std::string_view member) {
    return !member.empty() && std::all_of(member.begin(), member.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool LevelOneConflator::isRequested(std::string_view service, std::string_view member) const {
    const auto found = m_fields.find(service);
    return found != m_fields.end() && found->second.contains(member);
}

std::optional<Json> LevelOneConflator::conflate(std::string_view service, const Json& item) {
    if (!item.is_object()) {
        return std::nullopt;
    }
    const auto key = item.find("key");
    if (key == item.end() || !key->is_string()) {
        return std::nullopt;
    }
    const auto& name = key->get_ref<const std::string&>();
    if (!m_subscriptions.contains(service, name)) {
        return std::nullopt;
    }
    Json asked = Json::object();
    for (const auto& [member, value] : item.items()) {
        if (!isFieldNumber(member) || isRequested(service, member)) {
            asked[member] = value;
        }
    }
    if (std::none_of(asked.items().begin(), asked.items().end(),
                     [](const auto& member) { return isFieldNumber(member.key()); })) {
        return std::nullopt;
    }
    const auto [sent, first] = m_sent.try_emplace({std::string(service), name}, Json::object());
    if (first) {
        sent->second = asked;
        return asked;
    }
    Json out = Json::object();
    bool changed = false;
    for (const auto& [member, value] : asked.items()) {
        if (!isFieldNumber(member)) {
            out[member] = value;
            continue;
        }
        const auto previous = sent->second.find(member);
        if (previous != sent->second.end() && *previous == value) {
            continue;
        }
        out[member] = value;
        sent->second[member] = value;
        changed = true;
    }
    if (!changed) {
        return std::nullopt;
    }
    return out;
}

void LevelOneConflator::forget(std::string_view service, std::string_view key) {
    m_sent.erase({std::string(service), std::string(key)});
}

void LevelOneConflator::forgetService(std::string_view service) {
    std::erase_if(m_sent, [&](const auto& entry) { return entry.first.first == service; });
}

} // namespace Testing
