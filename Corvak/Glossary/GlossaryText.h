// What the glossary views share: glossary strings as QString (always shown
// verbatim, never looked up as translation keys), and the look of a term
// page's section headers, small and secondary like a grouped form's.
#pragma once

#include "Corvak/AlgorithmStudio/StudioSection.h"

#include <QString>

#include <string_view>

namespace Corvak {

inline QString glossaryText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline constexpr StudioSectionStyle termSectionStyle{PeloxComponents::FontRole::footnote,
                                                     PeloxComponents::ColorRole::secondaryText, 14, 10};

} // namespace Corvak
