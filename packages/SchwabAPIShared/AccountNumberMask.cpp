/*
 * Hides account numbers in two ways, depending on whether the text parses as JSON. A parsed
 * document is changed in place by a recursive walk and then written out again; other text is
 * scanned for long runs of digits. Both ways end in the same function that keeps the tail of a
 * number.
 */
#include "SchwabAPIShared/AccountNumberMask.h"

#include "platform/Coding/JsonParser.h"
#include "platform/Coding/JsonWriter.h"

#include <cctype>

namespace SchwabAPIShared {

namespace {

void maskMembers(Coding::Json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.get_ref<Coding::Json::object_t&>()) {
            // The key must match exactly, including case. An object or array under this key is not
            // replaced but walked, so account numbers nested inside it are still masked.
            if (key == "accountNumber" && (member.is_string() || member.is_number())) {
                member = maskAccountNumber(member.is_string() ? member.get<std::string>() : member.dump());
            } else {
                maskMembers(member);
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value.get_ref<Coding::Json::array_t&>()) {
            maskMembers(element);
        }
    }
}

std::string maskDigitRuns(std::string_view text) {
    constexpr std::size_t shortestMasked = 6;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // The cast matters because isdigit is undefined for negative values, which bytes of
        // non-ASCII text can have where char is signed.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        const auto run = text.substr(i, end - i);
        // The whole run is judged at once: 12345678 becomes ****5678, while 12345 stays as it is.
        out += run.size() >= shortestMasked ? maskAccountNumber(run) : std::string(run);
        i = end;
    }
    return out;
}

} // namespace

std::string maskAccountNumber(std::string_view accountNumber) {
    constexpr std::size_t kept = 4;
    // With four characters or fewer the tail would be the whole number, and for a shorter one the
    // subtraction below would wrap around.
    if (accountNumber.size() <= kept) {
        return "****";
    }
    return "****" + std::string(accountNumber.substr(accountNumber.size() - kept));
}

std::string maskAccountNumbers(std::string_view text) {
    auto json = Coding::parseJson(text);
    if (!json) {
        return maskDigitRuns(text);
    }
    maskMembers(*json);
    auto written = Coding::writeJson(*json, {.escapeSlashes = false});
    // If the document cannot be written back, the original text is masked by digit runs, so the
    // caller still gets a masked result.
    return written ? std::move(*written) : maskDigitRuns(text);
}

} // namespace SchwabAPIShared
