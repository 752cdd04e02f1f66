// Token themes for the theme page benchmarks: copies of the kit's universal
// default token file, each with its own id and name, so decoding and building
// them costs what a real theme costs.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"

#include <QFile>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace BenchSupport {

inline QList<PeloxComponents::DesignTokenFile> tokenThemeFiles(int count) {
    QFile file(QStringLiteral(":/PeloxComponents/universal-default-tokens.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the kit's universal default token file is missing\n");
        std::exit(1);
    }
    const auto decoded = PeloxComponents::DesignTokenLoader::decode(file.readAll());
    if (!decoded) {
        std::fprintf(stderr, "the kit's universal default token file does not decode\n");
        std::exit(1);
    }
    QList<PeloxComponents::DesignTokenFile> files;
    for (int i = 0; i < count; ++i) {
        auto copy = *decoded;
        copy.id = QStringLiteral("bench-theme-%1").arg(i, 3, 10, QLatin1Char('0'));
        // Names out of order, so the page's sort has work to do.
        copy.name = QStringLiteral("Theme %1").arg((i * 37) % count, 3, 10, QLatin1Char('0'));
        files.append(std::move(copy));
    }
    return files;
}

} // namespace BenchSupport
