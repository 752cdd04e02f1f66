/*
 * Answers image requests through a replaceable look-up, or from the Qt resources while none is
 * set.
 */
#include "PeloxComponents/Background/ApplicationImages.h"

#include <QFileInfo>

namespace PeloxComponents::ApplicationImages {

namespace {

Lookup& installed() {
    static Lookup lookup;
    return lookup;
}

QImage fromResources(const QString& name) {
    if (name.isEmpty()) {
        return {};
    }
    // The first match wins: the root folder comes before Images, and the bare name before any
    // extension.
    for (const QString& folder : {QStringLiteral(":/"), QStringLiteral(":/Images/")}) {
        for (const QString& extension : {QString(), QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".jpeg")}) {
            const QString path = folder + name + extension;
            if (QFileInfo(path).isFile()) {
                return QImage(path);
            }
        }
    }
    return {};
}

} // namespace

QImage image(const QString& name) {
    // Tested on each call, so setting an empty look-up brings the resources back.
    return installed() ? installed()(name) : fromResources(name);
}

void setLookup(Lookup lookup) {
    installed() = std::move(lookup);
}

} // namespace PeloxComponents::ApplicationImages
