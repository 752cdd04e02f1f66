/*
 * Compares family names with one cached set of installed families, reducing a whole token file to
 * a list of names first.
 */
#include "PeloxComponents/DesignTokens/FontFamilies.h"

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"

#include <QFontDatabase>

#include <algorithm>

namespace PeloxComponents::FontFamilies {

const QSet<QString>& available() {
    // Filled by the first call and never refreshed, so a font installed later stays missing until
    // restart. The font database needs a running QGuiApplication.
    static const QSet<QString> families = [] {
        const QStringList names = QFontDatabase::families();
        return QSet<QString>(names.cbegin(), names.cend());
    }();
    return families;
}

bool isUnavailable(const QString& family) {
    return !available().contains(family);
}

QStringList unavailable(const QStringList& families) {
    QSet<QString> named;
    for (const QString& family : families) {
        if (family != u"system" && family != u".AppleSystemUIFont") {
            named.insert(family);
        }
    }
    // Returning here keeps a sheet of system families from triggering the font database query.
    if (named.isEmpty()) {
        return {};
    }
    QStringList missing;
    for (const QString& family : named) {
        if (isUnavailable(family)) {
            missing.append(family);
        }
    }
    // QSet has no stable order, so the sort makes results repeatable. UTF-8 bytes compare in code
    // point order.
    std::sort(missing.begin(), missing.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return missing;
}

QStringList unavailable(const DesignTokenFile& file) {
    const TokenTypography typography = file.typography.value_or(TokenTypography::builtInDefault());
    QStringList families;
    for (std::size_t index = 0; index < TokenTypography::entryCount; ++index) {
        if (const auto& family = typography.entry(index).family) {
            families.append(*family);
        }
    }
    return unavailable(families);
}

} // namespace PeloxComponents::FontFamilies
