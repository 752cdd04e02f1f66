// The bank account a finance card shows: institution, the number as the host
// masked it, holder and address, and whether the account is verified.
#pragma once

#include <string>

namespace CardGridCards {

struct AccountCardData {
    std::string institution;
    std::string maskedNumber;
    std::string holderName;
    std::string addressLine;
    bool isVerified = false;

    // The institution's first character in capitals (which may be more than
    // one character), or a bullet when there is no institution.
    std::string monogram() const;

    static const AccountCardData& sample();

    bool operator==(const AccountCardData&) const = default;
};

} // namespace CardGridCards
