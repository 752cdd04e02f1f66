#include "Corvak/OptionsPicker/ParsedOptionSymbol.h"

#include "Corvak/OptionsPicker/OptionsPickerFormat.h"

#include <QLocale>

#include <string>

namespace Corvak {

namespace {

bool isTrimmedBlank(QChar character) {
    // Space separators and tabs; line breaks stay.
    return character == QLatin1Char('\t') || character.category() == QChar::Separator_Space;
}

QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmedBlank(text.at(begin)))
        ++begin;
    while (end > begin && isTrimmedBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

ParsedOptionSymbol::ParsedOptionSymbol(const QString& symbol) {
    // Positions count characters, so surrogate pairs are joined first.
    const QList<uint> characters = trimBlanks(symbol).toUcs4();
    auto slice = [&characters](qsizetype from, qsizetype count) {
        const qsizetype available = std::max<qsizetype>(0, std::min(count, characters.size() - from));
        return from >= characters.size() ? QString() : QString::fromUcs4(std::u32string(characters.begin() + from, characters.begin() + from + available).data(), available);
    };
    if (characters.size() < 6) {
        underlying = slice(0, characters.size());
        return;
    }
    underlying = trimBlanks(slice(0, 6));
    if (characters.size() < 15)
        return;
    const QString dateDigits = slice(6, 6);
    expiration = parseExpiration(dateDigits);
    expirationString = expiration ? monthDayText(*expiration) : dateDigits;
    isCall = characters[12] == 'C';
    bool ok = false;
    const double thousandths = slice(13, characters.size() - 13).toDouble(&ok);
    strike = ok ? thousandths / 1000.0 : 0.0;
}

std::optional<QDate> ParsedOptionSymbol::parseExpiration(const QString& digits) {
    if (digits.toUcs4().size() != 6)
        return std::nullopt;
    bool ok = false;
    const int number = digits.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return dayFromParts(2000 + number / 10000, (number / 100) % 100, number % 100);
}

QString ParsedOptionSymbol::contractLabel() const {
    return underlying + QLatin1Char(' ') + strikeText(strike) + QLatin1Char(' ')
        + (isCall ? QStringLiteral("Call") : QStringLiteral("Put"));
}

} // namespace Corvak
