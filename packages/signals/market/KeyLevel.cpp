/*
 * Spells level types in capitals and converts a KeyLevelSet between its bits and a coded list of
 * types.
 */
#include "signals/market/KeyLevel.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <bit>
#include <vector>

namespace SignalKit {

std::string upperCasedName(KeyLevelType type) {
    std::string name(Coding::toString(type));
    for (auto& character : name) {
        if (character >= 'a' && character <= 'z') {
            character = static_cast<char>(character - 'a' + 'A');
        }
    }
    return name;
}

int KeyLevelSet::size() const {
    // Each type owns one bit, so the set bits are the members.
    return std::popcount(bits_);
}

bool codingDecode(const Coding::Decoder& decoder, KeyLevelSet& out) {
    std::vector<KeyLevelType> types;
    if (!decoder.decode(types)) {
        return false;
    }
    // Reset only after decoding succeeded, so a failure keeps the old set.
    out = KeyLevelSet();
    for (const auto type : types) {
        out.insert(type);
    }
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const KeyLevelSet& value) {
    std::vector<KeyLevelType> types;
    // The order comes from allCases, so equal sets encode alike.
    for (const auto type : Coding::allCases<KeyLevelType>()) {
        if (value.contains(type)) {
            types.push_back(type);
        }
    }
    return encoder.encode(types);
}

} // namespace SignalKit
