#include "SchwabKit/StreamerRequests.h"

#include <nlohmann/json.hpp>

namespace SchwabKit {

std::string buildStreamerRequest(std::string_view requestId, std::string_view service, std::string_view command,
                                 const StreamerClientIds& ids,
                                 const std::vector<std::pair<std::string, std::string>>& parameters) {
    nlohmann::ordered_json request = nlohmann::ordered_json::object();
    request["requestid"] = std::string(requestId);
    request["service"] = std::string(service);
    request["command"] = std::string(command);
    request["SchwabClientCustomerId"] = ids.customerId;
    request["SchwabClientCorrelId"] = ids.correlId;
    auto params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) {
        params[name] = value;
    }
    request["parameters"] = std::move(params);
    nlohmann::ordered_json envelope = nlohmann::ordered_json::object();
    envelope["requests"] = nlohmann::ordered_json::array({std::move(request)});
    // Text that is not UTF-8 cannot be written; the frame is then "{}".
    try {
        return envelope.dump();
    } catch (const nlohmann::json::exception&) {
        return "{}";
    }
}

tl::expected<std::string, std::string> joinKeys(const std::vector<std::string>& symbols) {
    std::string joined;
    for (const auto& symbol : symbols) {
        if (symbol.empty()) {
            return tl::unexpected(std::string("An empty symbol can't be streamed."));
        }
        if (symbol.find(',') != std::string::npos) {
            return tl::unexpected("The symbol \"" + symbol + "\" holds a comma, which the streamer would read as two symbols.");
        }
        if (!joined.empty()) {
            joined.push_back(',');
        }
        joined += symbol;
    }
    return joined;
}

} // namespace SchwabKit
