/*
 * Finds files in the compiled-in resource tree and builds the fallback theme from them. Look-ups
 * join a path under root(), whose first call registers the resources, so no caller has to set
 * anything up beforehand. baselineTheme() reads the token sheet through read() and passes the
 * bytes to the installed loader. Every step that fails ends in the universal default theme.
 */
#include "PeloxComponents/Theme/KitResources.h"

#include "PeloxComponents/DesignTokens/UniversalDefaultTheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Stays outside any namespace because Q_INIT_RESOURCE declares an external function, which inside
// one would get the wrong name and fail to link.
static void initialiseKitResources() {
    Q_INIT_RESOURCE(PeloxComponentsKit);
    Q_INIT_RESOURCE(PeloxComponentsTokens);
}

namespace PeloxComponents::KitResources {

namespace {

QString folder(const QString& subdirectory) {
    return subdirectory.isEmpty() ? root() : root() + u'/' + subdirectory;
}

TokenThemeLoader& loader() {
    // A function-local static exists on first use, so a loader can be installed even during
    // another file's static initialisation.
    static TokenThemeLoader installed;
    return installed;
}

} // namespace

QString root() {
    static const bool initialised = [] {
        initialiseKitResources();
        return true;
    }();
    (void)initialised;
    return QStringLiteral(":/PeloxComponents");
}

std::optional<QString> path(const QString& name, const QString& extension, const QString& subdirectory) {
    // An empty extension adds no dot: "a" with "json" gives ":/PeloxComponents/a.json", without it
    // ":/PeloxComponents/a".
    const QString candidate = folder(subdirectory) + u'/' + name + (extension.isEmpty() ? QString() : u'.' + extension);
    if (QFileInfo(candidate).isFile()) {
        return candidate;
    }
    return std::nullopt;
}

std::optional<QByteArray> read(const QString& name, const QString& extension, const QString& subdirectory) {
    const auto found = path(name, extension, subdirectory);
    if (!found) {
        return std::nullopt;
    }
    QFile file(*found);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

QStringList list(const QString& extension, const QString& subdirectory) {
    return QDir(folder(subdirectory)).entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Name);
}

void setTokenThemeLoader(TokenThemeLoader installed) {
    loader() = std::move(installed);
}

ThemePointer baselineTheme() {
    if (loader()) {
        if (const auto bytes = read(QStringLiteral("apple-baseline-tokens"), QStringLiteral("json"))) {
            // A null theme from the loader falls through to the default below.
            if (auto theme = loader()(*bytes)) {
                return theme;
            }
        }
    }
    return universalDefaultTheme();
}

} // namespace PeloxComponents::KitResources
