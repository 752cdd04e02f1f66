// The rules of ticker logos that involve no drawing and no network: the
// symbol's normal form, which symbols may ever become a file name or a URL
// path, the sizes, and the address of the back end's image-rendering endpoint.
//
// A plain ticker is letters and digits, with "." or "-" between them (BRK.B,
// BF-B) and at most one "/" as the broker's class separator (BRK/B); it never
// starts or ends with a separator and never holds "..". Anything else (an
// index like ^SPX, a path, a query) gets the drawn placeholder only.
#pragma once

#include "platform/AppInfo/PropertyList.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace Corvak {

struct TickerLogoConfiguration {
    std::optional<QUrl> baseURL; // "SUPABASE_URL"
    QString bucket = QStringLiteral("ticker-logos");
    QString prefix;
    QString extension = QStringLiteral("png");

    // A key counts only when its text, trimmed, is not empty and holds no "$(".
    static TickerLogoConfiguration from(const AppInfo::PropertyList& list);
};

namespace TickerSymbols {

// Trimmed of white space and line breaks, in upper case.
QString normalize(const QString& symbol);
bool isPlainTicker(const QString& normalized);

// size × scale (scale taken as 1 when not above 1), rounded half away from
// zero, at least 32 pixels.
int pixelSize(double pointSize, double displayScale);
// max(0.24 × size, 4).
double defaultCornerRadius(double pointSize);

// <base>/storage/v1/render/image/public/<bucket>/<prefix>/<SYMBOL>.<ext>
//   ?width=N&height=N&quality=85&resize=cover
// None without a base URL, with an empty bucket or extension, or for a symbol
// that is not a plain ticker.
std::optional<QUrl> logoURL(const TickerLogoConfiguration& configuration, const QString& normalized,
                            double pointSize, double displayScale);

} // namespace TickerSymbols

} // namespace Corvak
