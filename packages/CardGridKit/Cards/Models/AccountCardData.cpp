/*
 * Derives an account's monogram through the shared text helpers and supplies one sample record,
 * built on first use.
 */
#include "CardGridKit/Cards/Models/AccountCardData.h"

#include "CardGridKit/Cards/Models/CardText.h"

namespace CardGridCards {

std::string AccountCardData::monogram() const {
    if (institution.empty()) {
        return "\u2022";
    }
    // The first character is cut before capitalising, so "harbor" gives "H" while a leading "ß"
    // gives "SS".
    return upperCased(firstCharacter(institution));
}

const AccountCardData& AccountCardData::sample() {
    static const AccountCardData data{"Harbor Federal", "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022 6789",
                                      "Dana Whitfield", "2214 Alder Street, Apt 5B, Portland, OR 97205", true};
    return data;
}

} // namespace CardGridCards
