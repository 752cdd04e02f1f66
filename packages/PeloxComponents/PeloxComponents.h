// The component kit's own namespace members: its version and the categories
// of the assets it ships.
#pragma once

#include "platform/Coding/Enumeration.h"

#include <QString>

namespace PeloxComponents {

// Being inline, this is one object shared by every source file that includes the header.
inline const QString version = QStringLiteral("1.0.0");

// A new category also needs a row in the table below, which pairs enumerators with their coded
// names.
enum class AssetCategory { icons, illustrations, logos, patterns, gradients };

// The unnamed argument only selects the overload by its type. Coded names are capitalised, so
// icons is written as "Icons".
constexpr auto codingEnumeration(AssetCategory) {
    return Coding::stringEnumeration<AssetCategory>("AssetCategory", {
                                                                         {AssetCategory::icons, "Icons"},
                                                                         {AssetCategory::illustrations, "Illustrations"},
                                                                         {AssetCategory::logos, "Logos"},
                                                                         {AssetCategory::patterns, "Patterns"},
                                                                         {AssetCategory::gradients, "Gradients"},
                                                                     });
}

} // namespace PeloxComponents
