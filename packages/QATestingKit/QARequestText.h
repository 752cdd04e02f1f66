// Outside text on its way into back-end requests: id lists of "in" filters
// and the object paths of the media bucket.
//
// Rules it keeps:
// - An "in" list quotes every value and escapes '"' and '\', so no id can end
//   the list or add a value; lists go out in chunks of at most 100 ids.
// - A path part is one component: a "/" inside an item id is percent-encoded
//   (RFC 3986, unreserved characters kept), and a part that is empty, "." or
//   "..", or that still holds a "/", is refused.
#pragma once

#include "platform/ObjectStore/Uuid.h"

#include <tl/expected.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QATestingKit {

inline constexpr std::size_t maxIdsPerRequest = 100;

// The ids in runs of at most `size`, in order.
std::vector<std::vector<std::string>> chunked(const std::vector<std::string>& ids, std::size_t size = maxIdsPerRequest);

// ("a","b") — the operand of an "in" filter.
std::string quotedInList(const std::vector<std::string>& values);

// RFC 3986 percent-encoding of everything but the unreserved characters.
std::string percentEncodedComponent(std::string_view text);

// One component of an object path, or why it cannot be one.
tl::expected<std::string, std::string> pathComponent(std::string_view text);

// user/run/item/file, the item encoded as one component.
tl::expected<std::string, std::string> mediaObjectPath(const ObjectStore::Uuid& userId, const ObjectStore::Uuid& runId,
                                                       std::string_view itemId, std::string_view fileName);
// user/run/ or user/run/item/ — the folder of a run's or an item's media.
tl::expected<std::string, std::string> mediaFolder(const ObjectStore::Uuid& userId, const ObjectStore::Uuid& runId,
                                                   const std::optional<std::string>& itemId = std::nullopt);

} // namespace QATestingKit
