// The update feed's document, decoded through the coding layer:
//   {"version": "2.3.1", "notes": "…", "downloadURL": "https://…"}
// "version" and "downloadURL" are required texts, "notes" an optional text.
// Standard C++ only (this file is kept free of Qt so the coding layer's
// headers never meet Qt's keyword macros).
#pragma once

#include <tl/expected.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Corvak {

struct UpdateFeed {
    std::string version;
    std::optional<std::string> notes;
    std::string downloadURL;

    // The feed, or the decoding failure's message (with its coding path).
    static tl::expected<UpdateFeed, std::string> decode(std::string_view bytes);
};

} // namespace Corvak
