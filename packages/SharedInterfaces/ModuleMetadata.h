// The registry's bookkeeping about a registered module: when it was installed
// and last updated, and where its download, documentation, support page and
// change log are. The addresses are plain texts; nothing parses them.
//
// JSON form, in this order: "installDate" and "lastUpdated" (always; required
// when decoding; written by the encoder's date strategy), then "downloadURL",
// "documentationURL", "supportURL" and "changelog", each only when present.
// Unknown keys are ignored when decoding.
#pragma once

#include "platform/Clock/Instant.h"

#include <QString>

#include <optional>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace SharedInterfaces {

struct ModuleMetadata {
    Clock::Instant installDate{};
    Clock::Instant lastUpdated{};
    std::optional<QString> downloadURL;
    std::optional<QString> documentationURL;
    std::optional<QString> supportURL;
    std::optional<QString> changelog;

    bool operator==(const ModuleMetadata&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, ModuleMetadata& out);
    friend bool codingEncode(Coding::Encoder& encoder, const ModuleMetadata& value);
};

} // namespace SharedInterfaces
