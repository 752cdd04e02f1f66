// Dotted version numbers as the update feed and the property list write them
// ("2.3.1"). Components are whole numbers compared left to right, a missing
// component counting as 0, so "2.3" equals "2.3.0". Anything else ("2.3-beta",
// "", "v2") is not a version number.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Corvak::VersionNumber {

std::optional<QList<unsigned long long>> parse(const QString& text);
// Negative, zero or positive like a <=> b; none when either is not a version.
std::optional<int> compare(const QString& a, const QString& b);

} // namespace Corvak::VersionNumber
