#include "testing/FakeSchwab/StreamerSubscriptions.h"

namespace Testing {

void StreamerSubscriptions::apply(std::string_view command, std::string_view service, std::string_view keys) {
    if (command == "LOGIN" || command == "LOGOUT") {
        m_keys.clear();
        return;
    }
    if (command != "SUBS" && command != "ADD" && command != "UNSUBS") {
        return;
    }
    auto found = m_keys.find(service);
    if (found == m_keys.end()) {
        found = m_keys.emplace(std::string(service), std::set<std::string, std::less<>>{}).first;
    }
    auto& current = found->second;
    if (command == "SUBS") {
        current.clear();
    }
    for (auto& key : splitKeys(keys)) {
        if (command == "UNSUBS") {
            current.erase(key);
        } else {
            current.insert(std::move(key));
        }
    }
    if (current.empty()) {
        m_keys.erase(found);
    }
}

bool StreamerSubscriptions::contains(std::string_view service, std::string_view key) const {
    const auto found = m_keys.find(service);
    return found != m_keys.end() && found->second.contains(key);
}

std::set<std::string> StreamerSubscriptions::keys(std::string_view service) const {
    const auto found = m_keys.find(service);
    if (found == m_keys.end()) {
        return {};
    }
    return {found->second.begin(), found->second.end()};
}

std::vector<std::string> StreamerSubscriptions::splitKeys(std::string_view keys) {
    std::vector<std::string> pieces;
    while (!keys.empty()) {
        const auto comma = keys.find(',');
        const auto piece = keys.substr(0, comma);
        if (!piece.empty()) {
            pieces.emplace_back(piece);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        keys.remove_prefix(comma + 1);
    }
    return pieces;
}

} // namespace Testing
