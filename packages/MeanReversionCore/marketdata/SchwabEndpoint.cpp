/*
 * Turns one endpoint case into the address text to request. url() is the entry point: it checks
 * the base, refuses symbols that cannot stand in a path, collects the query items and then joins
 * base, version prefix, path and query. path() escapes its own segment, while queryItems() returns
 * raw text that url() escapes, so each piece is encoded once. A part that cannot be formed is
 * passed up as an empty optional, and no partial address is returned.
 */
#include "MeanReversionCore/marketdata/SchwabEndpoint.h"

#include "MeanReversionCore/calendar/Calendar.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/NumberText.h"

#include <chrono>

namespace MeanReversionCore {

namespace {

// Compares against ASCII ranges rather than using the locale-dependent isalnum, so a byte of a
// UTF-8 letter such as é is escaped whatever the locale.
bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Takes an unsigned char because a negative char shifted right would give a negative index into
// digits. The byte 0x2F (a slash) has the halves 2 and 15 and becomes %2F.
void appendEscaped(std::string& out, unsigned char c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out.push_back('%');
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 0x0F]);
}

std::string epochMilliseconds(Clock::Instant instant) {
    // Truncated toward zero, so an instant before 1970 keeps its whole milliseconds.
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(instant.time_since_epoch()).count());
}

std::string marketDay(Clock::Instant instant) {
    return Calendar::newYork().formatDay(instant);
}

// Puts commas between parts only, so an empty list gives empty text and one part gives no comma.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text.push_back(',');
        }
        text += parts[i];
    }
    return text;
}

std::string joined(const std::vector<MarketType>& markets) {
    std::vector<std::string> parts;
    parts.reserve(markets.size());
    for (const auto market : markets) {
        parts.emplace_back(Coding::toString(market));
    }
    return joined(parts);
}

// The base address without trailing slashes, or nothing when it is not an
// absolute http or https address with a host and without query or fragment.
std::optional<std::string_view> checkedBase(std::string_view base) {
    while (!base.empty() && base.back() == '/') {
        base.remove_suffix(1);
    }
    auto startsWith = [&](std::string_view prefix) {
        if (base.size() < prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = base[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != prefix[i]) {
                return false;
            }
        }
        return true;
    };
    std::size_t authority = 0;
    if (startsWith("https://")) {
        authority = 8;
    } else if (startsWith("http://")) {
        authority = 7;
    } else {
        return std::nullopt;
    }
    if (authority >= base.size() || base[authority] == '/') {
        return std::nullopt;
    }
    // Spaces, control characters and non-ASCII bytes are refused rather than escaped, and a
    // question mark or hash would put the appended path inside a query or fragment.
    for (const char c : base) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || c == '?' || c == '#' || c == '\\') {
            return std::nullopt;
        }
    }
    return base;
}

struct QueryBuilder {
    std::vector<SchwabEndpoint::QueryItem> items;
    bool valid = true;

    void add(std::string name, std::string value) { items.emplace_back(std::move(name), std::move(value)); }
    // A missing value marks the whole query invalid instead of skipping the item, so a request
    // cannot go out with one of its filters silently dropped. The flag is never set back, and
    // items added afterwards do not matter.
    void add(std::string name, std::optional<std::string> value) {
        if (!value) {
            valid = false;
            return;
        }
        add(std::move(name), std::move(*value));
    }
};

} // namespace

// The comma and colon stay readable because lists and time stamps use them. A plus sign becomes
// %2B, as many servers would otherwise read it as a space, and A&B=1 becomes A%26B%3D1.
std::string SchwabEndpoint::encodeQueryComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (isUnreserved(c) || c == ',' || c == ':') {
            out.push_back(c);
        } else {
            appendEscaped(out, static_cast<unsigned char>(c));
        }
    }
    return out;
}

// Unlike the query form, this also escapes commas and colons. BRK/B becomes BRK%2FB and BRK.B is
// unchanged, but .. becomes %2E%2E.
std::string SchwabEndpoint::encodePathSegment(std::string_view text) {
    // A segment made only of dots would be read as "this" or "parent"
    // directory, so its dots are escaped too.
    const bool onlyDots = !text.empty() && text.find_first_not_of('.') == std::string_view::npos;
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (isUnreserved(c) && !(onlyDots && c == '.')) {
            out.push_back(c);
        } else {
            appendEscaped(out, static_cast<unsigned char>(c));
        }
    }
    return out;
}

// The visitor has one overload per case, so a case added to the variant does not compile until it
// has a path here and items in queryItems().
std::string SchwabEndpoint::path() const {
    struct Visitor {
        std::string operator()(const Quotes&) const { return "/quotes"; }
        std::string operator()(const Quote& quote) const {
            std::string path("/");
            path += encodePathSegment(quote.symbol);
            path += "/quotes";
            return path;
        }
        std::string operator()(const PriceHistory&) const { return "/pricehistory"; }
        std::string operator()(const OptionChain&) const { return "/chains"; }
        std::string operator()(const OptionExpiration&) const { return "/expirationchain"; }
        std::string operator()(const MarketHours&) const { return "/markets"; }
        std::string operator()(const SingleMarketHours& hours) const {
            std::string path("/markets/");
            path += Coding::toString(hours.market);
            return path;
        }
    };
    return std::visit(Visitor{}, m_case);
}

std::optional<std::vector<SchwabEndpoint::QueryItem>> SchwabEndpoint::queryItems() const {
    QueryBuilder query;
    struct Visitor {
        QueryBuilder& query;

        void operator()(const Quotes& quotes) const { query.add("symbols", joined(quotes.symbols)); }
        void operator()(const Quote&) const {}
        void operator()(const PriceHistory& history) const {
            const auto& params = history.params;
            query.add("symbol", history.symbol);
            query.add("periodType", std::string(Coding::toString(params.periodType)));
            query.add("frequencyType", std::string(Coding::toString(params.frequencyType)));
            query.add("frequency", std::to_string(params.frequency));
            if (params.period) {
                query.add("period", std::to_string(*params.period));
            }
            if (params.startDate) {
                query.add("startDate", epochMilliseconds(*params.startDate));
            }
            if (params.endDate) {
                query.add("endDate", epochMilliseconds(*params.endDate));
            }
            if (params.needExtendedHoursData) {
                // The text is wrapped in std::string because a bare literal converts equally well
                // to both add() overloads and the call would be ambiguous.
                query.add("needExtendedHoursData", std::string("true"));
            }
            if (params.needPreviousClose) {
                query.add("needPreviousClose", std::string("true"));
            }
        }
        void operator()(const OptionChain& chain) const {
            const auto& params = chain.params;
            query.add("symbol", chain.symbol);
            query.add("contractType", std::string(Coding::toString(params.contractType)));
            query.add("includeUnderlyingQuote", std::string(params.includeUnderlyingQuote ? "true" : "false"));
            if (params.strikeCount) {
                query.add("strikeCount", std::to_string(*params.strikeCount));
            }
            if (params.fromDate) {
                query.add("fromDate", Coding::formatIso8601(*params.fromDate, false));
            }
            if (params.toDate) {
                query.add("toDate", Coding::formatIso8601(*params.toDate, false));
            }
            if (params.strikePrice) {
                query.add("strike", Coding::formatDouble(*params.strikePrice, {.wholeNumberSuffix = true}));
            }
        }
        void operator()(const OptionExpiration& expiration) const { query.add("symbol", expiration.symbol); }
        void operator()(const MarketHours& hours) const {
            query.add("markets", joined(hours.markets));
            if (hours.date) {
                query.add("date", marketDay(*hours.date));
            }
        }
        void operator()(const SingleMarketHours& hours) const {
            if (hours.date) {
                query.add("date", marketDay(*hours.date));
            }
        }
    };
    std::visit(Visitor{query}, m_case);
    if (!query.valid) {
        return std::nullopt;
    }
    return std::move(query.items);
}

std::optional<std::string> SchwabEndpoint::url(std::string_view baseAddress) const {
    const auto base = checkedBase(baseAddress);
    if (!base) {
        return std::nullopt;
    }
    // URL libraries decode escaped dots and then drop "." and ".." segments,
    // and an empty segment would name the quotes-list path: such a symbol
    // forms no address rather than another one.
    if (const auto* quote = std::get_if<Quote>(&m_case)) {
        // For empty text find_first_not_of also gives npos, so this one test covers both the empty
        // symbol and one made only of dots.
        if (quote->symbol.find_first_not_of('.') == std::string::npos) {
            return std::nullopt;
        }
    }
    const auto items = queryItems();
    if (!items) {
        return std::nullopt;
    }
    std::string address(*base);
    address += versionPrefix;
    address += path();
    // The first item opens the query and later ones continue it, as in ?a=1&b=2. No items, as for
    // a single quote, leave no question mark, while an empty value still writes its name and
    // equals sign.
    for (std::size_t i = 0; i < items->size(); ++i) {
        address.push_back(i == 0 ? '?' : '&');
        address += encodeQueryComponent((*items)[i].first);
        address.push_back('=');
        address += encodeQueryComponent((*items)[i].second);
    }
    return address;
}

} // namespace MeanReversionCore
