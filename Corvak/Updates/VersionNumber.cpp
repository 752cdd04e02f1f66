#include "Corvak/Updates/VersionNumber.h"

namespace Corvak::VersionNumber {

std::optional<QList<unsigned long long>> parse(const QString& text) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    QList<unsigned long long> components;
    for (const auto& part : text.split(QLatin1Char('.'))) {
        if (part.isEmpty() || part.size() > 9) {
            return std::nullopt;
        }
        for (const auto character : part) {
            if (character < QLatin1Char('0') || character > QLatin1Char('9')) {
                return std::nullopt;
            }
        }
        components << part.toULongLong();
    }
    return components;
}

std::optional<int> compare(const QString& a, const QString& b) {
    const auto left = parse(a);
    const auto right = parse(b);
    if (!left || !right) {
        return std::nullopt;
    }
    const auto length = std::max(left->size(), right->size());
    for (qsizetype index = 0; index < length; ++index) {
        const auto x = index < left->size() ? left->at(index) : 0;
        const auto y = index < right->size() ? right->at(index) : 0;
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

} // namespace Corvak::VersionNumber
