#include "Corvak/AccountHistory/AccountNumberMask.h"

#include <QTextBoundaryFinder>

namespace Corvak {

namespace {

// The last four user-perceived characters, or the whole text when it has four or fewer.
std::optional<QString> lastFour(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    int boundaries = 0;
    int position = text.size();
    while (boundaries < 4 && finder.toPreviousBoundary() >= 0) {
        position = finder.position();
        ++boundaries;
    }
    if (boundaries < 4 || position == 0) {
        return std::nullopt;
    }
    return text.mid(position);
}

} // namespace

std::string storedMaskedAccountNumber(const std::string& number) {
    const auto text = QString::fromStdString(number);
    const auto tail = lastFour(text);
    return tail ? "***" + tail->toStdString() : number;
}

QString displayMaskedAccountNumber(const std::optional<QString>& number) {
    if (!number || number->isEmpty()) {
        return QStringLiteral("\u2014");
    }
    const auto tail = lastFour(*number);
    return tail ? QStringLiteral("\u2022\u2022\u2022") + *tail : *number;
}

QString displayMaskedStoredAccountNumber(const std::string& stored) {
    const auto text = QString::fromStdString(stored);
    if (text.isEmpty()) {
        return QStringLiteral("\u2014");
    }
    if (text.startsWith(QLatin1String("***"))) {
        return QStringLiteral("\u2022\u2022\u2022") + text.mid(3);
    }
    return text;
}

} // namespace Corvak
