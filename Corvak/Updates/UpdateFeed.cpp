/*
 * Decodes the feed's bytes into a private record whose field table names the JSON keys, then moves
 * its texts into the public type, which keeps the coding layer out of the header.
 */
#include "Corvak/Updates/UpdateFeed.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Field.h"

#include <tuple>

namespace Corvak {

namespace {

struct FeedRecord {
    std::string version;
    std::optional<std::string> notes;
    std::string downloadURL;

    static constexpr std::string_view codingTypeName = "UpdateFeed";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("version", &FeedRecord::version), Coding::field("notes", &FeedRecord::notes),
                       Coding::field("downloadURL", &FeedRecord::downloadURL));
};

} // namespace

tl::expected<UpdateFeed, std::string> UpdateFeed::decode(std::string_view bytes) {
    auto record = Coding::decode<FeedRecord>(bytes);
    if (!record) {
        return tl::unexpected(record.error().message());
    }
    // The values fill UpdateFeed by position, so they must follow the order of its members;
    // swapping the two plain strings would still compile.
    return UpdateFeed{std::move(record->version), std::move(record->notes), std::move(record->downloadURL)};
}

} // namespace Corvak
