#include "Corvak/Schwab/SchwabAccountError.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include <QDateTime>
#include <QLocale>

namespace Corvak {

QString SchwabAccountError::description() const {
    switch (kind) {
    case Kind::badRequest:
        return message;
    case Kind::networkError:
        return QStringLiteral("Network error: ") + QString::fromStdString(underlying.text());
    case Kind::apiError:
        return QStringLiteral("API error %1: %2").arg(code).arg(message);
    case Kind::historyLimitReached: {
        const QLocale locale;
        const QString when = PeloxDesignSystem::DisplayFormat::marketDateTime(start, locale);
        return QStringLiteral("Schwab sent its maximum of ") + locale.toString(static_cast<qlonglong>(limit)) +
               QStringLiteral(" rows for the minute starting ") + when +
               QStringLiteral(", so part of that minute's history ") + QStringLiteral("couldn't be loaded.");
    }
    case Kind::unauthorized:
        return QStringLiteral("Unauthorized - please re-authenticate");
    case Kind::notFound:
        return QStringLiteral("Account not found");
    case Kind::forbidden:
        return QStringLiteral("Forbidden - this Schwab resource is not available for the current session");
    }
    return {};
}

OpenAPIRuntime::Error toError(const SchwabAccountError& error) {
    return OpenAPIRuntime::Error(error, "SchwabAccountError", error.description().toStdString());
}

} // namespace Corvak
