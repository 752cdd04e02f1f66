// Call or put, written "CALL" and "PUT" on the wire; nothing else decodes.
#pragma once

#include "platform/Coding/Enumeration.h"

namespace MeanReversionCore {

enum class OptionType { call, put };

constexpr auto codingEnumeration(OptionType) {
    return Coding::stringEnumeration<OptionType>("OptionType", {{OptionType::call, "CALL"}, {OptionType::put, "PUT"}});
}

} // namespace MeanReversionCore
