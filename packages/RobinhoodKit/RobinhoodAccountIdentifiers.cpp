/*
 * Finds account identifiers in a page and keeps the masks and file suffixes that follow from them.
 * A recursive walk gathers candidates from object members and from paths inside strings, repeats
 * included. The registry then drops what it already knows, so the same page can be registered
 * twice without changing anything. Suffixes depend on the order of the accounts, while masks are
 * only ever appended.
 */
#include "RobinhoodKit/RobinhoodAccountIdentifiers.h"

#include "RobinhoodKit/RobinhoodReadFill.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace RobinhoodKit {

namespace {

// The character functions are undefined for negative values, which a plain char can hold for bytes
// above 127.
bool isAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string lastFour(const std::string& text) {
    return text.size() <= 4 ? text : text.substr(text.size() - 4);
}

void appendNew(std::vector<std::string>& list, const std::string& text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

// The text of an account member: a whole non-negative number below 10^15, or a
// string trimmed of blanks and tabs.
std::optional<std::string> memberText(const RobinhoodValue& value) {
    if (const auto* number = value.asNumber()) {
        // Below 10^15 a double holds every whole number exactly, so the digits are those of the
        // identifier. A fraction or a negative number gives no text.
        if (*number >= 0 && std::floor(*number) == *number && *number < 1e15) {
            return std::to_string(static_cast<long long>(*number));
        }
        return std::nullopt;
    }
    if (const auto* text = value.asString()) {
        const auto first = text->find_first_not_of(" \t");
        if (first == std::string::npos) return std::string();
        const auto last = text->find_last_not_of(" \t");
        return text->substr(first, last - first + 1);
    }
    return std::nullopt;
}

// Adds to `found` in the order of the visit, parents before their children. The depth limit bounds
// the recursion on deeply nested pages.
void walk(const RobinhoodValue& value, int depth, RobinhoodCollectedIdentifiers& found) {
    if (depth > RobinhoodAccountIdentifiers::maximumDepth) return;
    if (const auto* text = value.asString()) {
        static constexpr std::string_view marker = "/accounts/";
        // The search resumes one character on, so markers that share a slash are both seen: in
        // "/accounts/accounts/9X1" the first run, "accounts", has no digit and is rejected, and
        // the second gives "9X1".
        for (auto at = text->find(marker); at != std::string::npos; at = text->find(marker, at + 1)) {
            const auto start = at + marker.size();
            auto end = start;
            while (end < text->size() && isAlnum((*text)[end])) ++end;
            const auto run = text->substr(start, end - start);
            if (RobinhoodAccountIdentifiers::isIdentifier(run)) found.identifiers.push_back(run);
        }
        return;
    }
    if (const auto* object = value.asObject()) {
        for (const auto& [key, member] : *object) {
            const auto lower = lowercase(key);
            const bool candidate = RobinhoodReadFill::accountArgumentNames().count(lower) ||
                                   lower.ends_with("account_number");
            if (candidate) {
                if (const auto text = memberText(member); text && RobinhoodAccountIdentifiers::isIdentifier(*text)) {
                    found.identifiers.push_back(*text);
                    if (lower == "account_number") found.accountNumbers.push_back(*text);
                }
            }
            // A member already taken as a candidate is walked too, since its value may be a path
            // or hold further members.
            walk(member, depth + 1, found);
        }
        return;
    }
    if (const auto* array = value.asArray()) {
        for (const auto& element : *array) walk(element, depth + 1, found);
    }
}

} // namespace

RobinhoodAccountMask RobinhoodAccountMask::of(std::string identifier) {
    // The mask is made before the identifier is moved from. "12345678" gives "***5678".
    auto masked = "***" + lastFour(identifier);
    return {std::move(identifier), std::move(masked)};
}

namespace RobinhoodAccountIdentifiers {

// The digit requirement keeps plain words, such as the next part of a path, from being taken as
// identifiers.
bool isIdentifier(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isAlnum) &&
           std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

RobinhoodCollectedIdentifiers collect(const RobinhoodValue& value) {
    RobinhoodCollectedIdentifiers found;
    walk(value, 0, found);
    return found;
}

std::vector<RobinhoodAccountMask> sortedLongestFirst(std::vector<RobinhoodAccountMask> masks) {
    // With this order, a replacement that goes through the list meets a long identifier before a
    // shorter one contained in it.
    std::stable_sort(masks.begin(), masks.end(), [](const auto& a, const auto& b) { return a.full.size() > b.full.size(); });
    return masks;
}

} // namespace RobinhoodAccountIdentifiers

void RobinhoodAccountRegistry::registerIdentifiers(const RobinhoodValue& page, std::string_view tool) {
    const auto found = RobinhoodAccountIdentifiers::collect(page);
    if (tool == "get_accounts") {
        // Works on a copy, because assignFileSuffixes compares the new list with the stored one to
        // see whether anything changed.
        auto accounts = m_accounts;
        for (const auto& number : found.accountNumbers) appendNew(accounts, number);
        assignFileSuffixes(std::move(accounts));
    }
    bool added = false;
    for (const auto& identifier : found.identifiers) {
        // insert reports true only for an identifier not seen before, so each gets one mask.
        if (identifier.size() > 5 && m_maskedIdentifiers.insert(identifier).second) {
            m_masks.push_back(RobinhoodAccountMask::of(identifier));
            added = true;
        }
    }
    // Rises by one for a page, however many masks it added.
    if (added) ++m_maskVersion;
}

void RobinhoodAccountRegistry::assignFileSuffixes(std::vector<std::string> accounts) {
    // An unchanged list keeps its suffixes. When accounts are only appended, a rebuild gives the
    // earlier ones the same suffixes again, since each depends only on those before it.
    if (accounts == m_accounts) return;
    m_accounts = std::move(accounts);
    m_fileSuffixes.clear();
    std::set<std::string> taken;
    for (const auto& account : m_accounts) {
        const auto base = lastFour(account);
        auto suffix = base;
        // Accounts 11115678, 22225678 and 33335678 get 5678, 5678-2 and 5678-3.
        for (int n = 2; taken.count(suffix); ++n) suffix = base + "-" + std::to_string(n);
        taken.insert(suffix);
        m_fileSuffixes[account] = suffix;
    }
}

} // namespace RobinhoodKit
