// The requests the streaming client sends: each one JSON object as one text
// frame, {"requests":[{"requestid","service","command","SchwabClientCustomerId",
// "SchwabClientCorrelId","parameters":{...}}]}, written compactly, every
// parameter value a text.
//
//   LOGIN  (ADMIN)   "Authorization" (the bare token), "SchwabClientChannel",
//                    "SchwabClientFunctionId"
//   LOGOUT (ADMIN)   no parameters
//   SUBS             "keys", "fields"
//   ADD, UNSUBS      "keys"
//   VIEW             "fields"
//
// "keys" joins the symbols with "," and no spaces, in the order given. A
// symbol that itself holds a comma would split into two keys on the broker's
// side, so joinKeys refuses it (and an empty symbol) with a clear error
// instead of sending a different subscription than the one asked for.
//
// Text that is not UTF-8 cannot be written; such a request is the text "{}".
//
// A LOGIN frame carries the access token: callers never log a built request.
#pragma once

#include <tl/expected.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SchwabKit {

struct StreamerClientIds {
    std::string customerId;
    std::string correlId;
};

std::string buildStreamerRequest(std::string_view requestId, std::string_view service, std::string_view command,
                                 const StreamerClientIds& ids,
                                 const std::vector<std::pair<std::string, std::string>>& parameters);

// The symbols joined with ","; the error names the refused symbol.
tl::expected<std::string, std::string> joinKeys(const std::vector<std::string>& symbols);

} // namespace SchwabKit
