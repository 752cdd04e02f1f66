// What each "code" of a streamer response means, as the broker's streamer
// lists them, and what the streaming client does about it:
//   0        success (LOGIN accepted, or a command carried out)
//   3        login denied                                   severed
//   9        unknown failure                                transient
//   11       service not available                          transient
//   12       too many connections                           severed
//   19       symbol limit reached (SUBS or ADD)             refused
//   20       no connection found (a command before LOGIN's reply) transient
//   21       bad command format                             refused
//   22-25    SUBS, UNSUBS, ADD or VIEW failed (for example two commands
//            processed at once)                             transient
//   26-29    SUBS, UNSUBS, ADD or VIEW succeeded            success
//   30       streaming stopped by the broker                severed
// A code the list does not name reads as an unknown failure.
//
// Standard C++ only.
#pragma once

#include <cstdint>
#include <string>

namespace SchwabKit {

enum class StreamerCodeSeverity {
    // The command was carried out.
    success,
    // Worth sending again after a wait.
    transient,
    // The broker will not do it as asked; sending it again changes nothing.
    refused,
    // The broker ended the session: the connection is gone.
    severed,
};

struct StreamerCodeMeaning {
    // In a sentence's middle: "symbol limit reached".
    std::string meaning;
    StreamerCodeSeverity severity = StreamerCodeSeverity::transient;

    bool operator==(const StreamerCodeMeaning&) const = default;
};

StreamerCodeMeaning streamerResponseCode(std::int64_t code);

} // namespace SchwabKit
