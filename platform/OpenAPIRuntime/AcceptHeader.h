// The content types an operation accepts and the "Accept" header built from
// them.
//
// AcceptableContentType is `json` ("application/json") or `other` carrying any
// text. From a text: "application/json" in any letter case is `json`, anything
// else `other` with the text as received. Its list of cases holds `json` alone.
//
// An accept entry pairs a content type with a quality in thousandths (1000 is
// 1.0). Its header text is the content type, followed, when the quality is
// below 1000, by "; q=" and the quality with exactly three decimals
// ("application/json; q=0.500"). Entries compare and hash by that text. The
// header value joins the entries' texts with ", ".
#pragma once

#include "platform/Coding/Hasher.h"
#include "platform/Coding/UnicodeText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace OpenAPIRuntime {

class AcceptableContentType {
public:
    static AcceptableContentType json() { return AcceptableContentType(std::string(jsonText)); }
    static AcceptableContentType other(std::string text) { return AcceptableContentType(std::move(text)); }
    static AcceptableContentType fromText(std::string_view text);
    static std::vector<AcceptableContentType> allCases() { return {json()}; }

    bool isJson() const { return isJson_; }
    const std::string& rawValue() const { return text_; }

    bool operator==(const AcceptableContentType& other) const { return text_ == other.text_; }

    static constexpr std::string_view jsonText = "application/json";

private:
    explicit AcceptableContentType(std::string text);

    std::string text_;
    bool isJson_ = false;
};

struct AcceptHeaderEntry {
    AcceptableContentType contentType = AcceptableContentType::json();
    std::uint16_t quality = 1000;

    std::string headerText() const;

    bool operator==(const AcceptHeaderEntry& other) const { return headerText() == other.headerText(); }

    friend void codingHashAppend(Coding::Hasher& hasher, const AcceptHeaderEntry& entry, Coding::TextComparison) {
        hasher.combineText(entry.headerText());
    }
};

// Every case of AcceptableContentType at quality 1000: the single entry json.
std::vector<AcceptHeaderEntry> defaultAccept();

std::string acceptHeaderValue(const std::vector<AcceptHeaderEntry>& entries);

} // namespace OpenAPIRuntime
