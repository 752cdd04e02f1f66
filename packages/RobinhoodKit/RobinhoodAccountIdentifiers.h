// The account identifiers of the order-history export: recognising them in
// every page a read returns, the masks that hide them in what is written
// ("***" and the last four characters), and the file suffix of each account.
//
// An identifier is a non-empty run of ASCII letters and digits with at least
// one digit. It is found under an account member ("account_number",
// "rhs_account_number", "account", "account_id", or any key ending in
// "account_number", letter case ignored) and after "/accounts/" in any text.
// Only members named exactly "account_number" (case ignored) give account
// numbers, and only the "get_accounts" pages add accounts; every page adds
// masks. Identifiers of five characters or fewer are never masked.
//
// Pure and synchronous; the registry only grows within one export.
#pragma once

#include "RobinhoodKit/RobinhoodValue.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace RobinhoodKit {

struct RobinhoodAccountMask {
    std::string full;
    std::string masked;

    bool operator==(const RobinhoodAccountMask&) const = default;

    static RobinhoodAccountMask of(std::string identifier);
};

struct RobinhoodCollectedIdentifiers {
    std::vector<std::string> identifiers;
    std::vector<std::string> accountNumbers;
};

namespace RobinhoodAccountIdentifiers {

// Values deeper than this (the page result being depth 0) are not examined.
inline constexpr int maximumDepth = 11;

bool isIdentifier(std::string_view text);
RobinhoodCollectedIdentifiers collect(const RobinhoodValue& value);
// By the length of `full`, longest first; equal lengths keep their order.
std::vector<RobinhoodAccountMask> sortedLongestFirst(std::vector<RobinhoodAccountMask> masks);

} // namespace RobinhoodAccountIdentifiers

// What one export has learnt: its accounts in first-seen order, every mask in
// registration order, a version raised by each page that adds masks (a file
// written with an older version is written again), and the file suffixes.
class RobinhoodAccountRegistry {
public:
    const std::vector<std::string>& accounts() const { return m_accounts; }
    const std::vector<RobinhoodAccountMask>& masks() const { return m_masks; }
    int maskVersion() const { return m_maskVersion; }
    const std::map<std::string, std::string>& fileSuffixes() const { return m_fileSuffixes; }

    // Called for every page right after it is read, before it is kept.
    void registerIdentifiers(const RobinhoodValue& page, std::string_view tool);
    // The suffix of an account: its last four characters, then "-2", "-3" ...
    // when an earlier account already took them.
    void assignFileSuffixes(std::vector<std::string> accounts);

private:
    std::vector<std::string> m_accounts;
    std::vector<RobinhoodAccountMask> m_masks;
    std::set<std::string> m_maskedIdentifiers;
    int m_maskVersion = 0;
    std::map<std::string, std::string> m_fileSuffixes;
};

} // namespace RobinhoodKit
