#include "Corvak/TickerLogos/TickerSymbols.h"

#include <cmath>

namespace Corvak {

namespace {

std::optional<QString> configured(const AppInfo::PropertyList& list, const char* key) {
    const auto value = list.string(QString::fromLatin1(key));
    if (!value) {
        return std::nullopt;
    }
    const auto trimmed = value->trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QLatin1String("$("))) {
        return std::nullopt;
    }
    return trimmed;
}

QString encodePathPiece(const QString& piece) {
    return QString::fromLatin1(QUrl::toPercentEncoding(piece));
}

} // namespace

TickerLogoConfiguration TickerLogoConfiguration::from(const AppInfo::PropertyList& list) {
    TickerLogoConfiguration configuration;
    if (const auto base = configured(list, "SUPABASE_URL")) {
        const QUrl url(*base, QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty()) {
            configuration.baseURL = url;
        }
    }
    configuration.bucket = configured(list, "TICKER_LOGO_SUPABASE_BUCKET").value_or(configuration.bucket);
    configuration.prefix = configured(list, "TICKER_LOGO_SUPABASE_PREFIX").value_or(QString());
    configuration.extension = configured(list, "TICKER_LOGO_SUPABASE_EXTENSION").value_or(configuration.extension);
    return configuration;
}

QString TickerSymbols::normalize(const QString& symbol) {
    return symbol.trimmed().toUpper();
}

bool TickerSymbols::isPlainTicker(const QString& normalized) {
    if (normalized.isEmpty() || normalized.size() > 16 || normalized.contains(QLatin1String(".."))) {
        return false;
    }
    int slashes = 0;
    QChar previous;
    for (qsizetype index = 0; index < normalized.size(); ++index) {
        const auto character = normalized[index];
        const bool alphanumeric = (character >= QLatin1Char('A') && character <= QLatin1Char('Z')) ||
                                  (character >= QLatin1Char('0') && character <= QLatin1Char('9'));
        if (alphanumeric) {
            previous = character;
            continue;
        }
        const bool separator = character == QLatin1Char('.') || character == QLatin1Char('-') ||
                               character == QLatin1Char('/');
        // A separator needs letters or digits on both sides.
        if (!separator || index == 0 || index == normalized.size() - 1 || previous.isNull() ||
            !(previous.isLetterOrNumber())) {
            return false;
        }
        if (character == QLatin1Char('/') && ++slashes > 1) {
            return false;
        }
        previous = character;
    }
    return true;
}

int TickerSymbols::pixelSize(double pointSize, double displayScale) {
    const double scale = displayScale > 1 ? displayScale : 1;
    const auto pixels = static_cast<int>(std::lround(pointSize * scale));
    return std::max(pixels, 32);
}

double TickerSymbols::defaultCornerRadius(double pointSize) {
    return std::max(0.24 * pointSize, 4.0);
}

std::optional<QUrl> TickerSymbols::logoURL(const TickerLogoConfiguration& configuration, const QString& normalized,
                                           double pointSize, double displayScale) {
    if (!configuration.baseURL || configuration.bucket.isEmpty() || configuration.extension.isEmpty() ||
        !isPlainTicker(normalized)) {
        return std::nullopt;
    }
    const auto fileName = normalized + QLatin1Char('.') + configuration.extension;
    QStringList joined;
    if (!configuration.prefix.isEmpty()) {
        joined << configuration.prefix;
    }
    joined << fileName;
    QStringList pieces;
    for (const auto& piece : joined.join(QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        pieces << encodePathPiece(piece);
    }
    auto base = configuration.baseURL->toString(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    QUrl url(base + QStringLiteral("/storage/v1/render/image/public/") + encodePathPiece(configuration.bucket) +
                 QLatin1Char('/') + pieces.join(QLatin1Char('/')),
             QUrl::StrictMode);
    if (!url.isValid()) {
        return std::nullopt;
    }
    const auto pixels = QString::number(pixelSize(pointSize, displayScale));
    url.setQuery(QStringLiteral("width=%1&height=%1&quality=85&resize=cover").arg(pixels));
    return url;
}

} // namespace Corvak
