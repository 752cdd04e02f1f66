#include "CardGridKit/Views/QtNumberLocale.h"

namespace CardGridViews {

CardGridKit::NumberLocale numberLocale(const QLocale& locale) {
    CardGridKit::NumberLocale result = CardGridKit::NumberLocale::english();
    // The C locale has no currency conventions: write amounts the English way.
    if (locale.language() == QLocale::C) {
        return result;
    }
    result.groupSeparator = locale.groupSeparator().toStdString();
    result.decimalPoint = locale.decimalPoint().toStdString();
    result.minusSign = locale.negativeSign().toStdString();
    result.plusSign = locale.positiveSign().toStdString();
    result.percentSign = locale.percent().toStdString();
    // Where the locale writes a symbol, and what stands between it and the
    // digits, found by writing a whole amount with a marker for the symbol.
    const QString marker = QStringLiteral("\u00A4");
    const QString sample = locale.toCurrencyString(qlonglong(1), marker);
    const auto at = sample.indexOf(marker);
    const auto digit = sample.indexOf(locale.toString(1));
    result.currencySymbolFirst = at >= 0 && digit >= 0 ? at < digit : true;
    if (at >= 0 && digit >= 0) {
        const QString between = result.currencySymbolFirst ? sample.mid(at + 1, digit - at - 1)
                                                           : sample.mid(digit + 1, at - digit - 1);
        result.currencyGap = between.toStdString();
    }
    const QString ownCode = locale.currencySymbol(QLocale::CurrencyIsoCode);
    const QString ownSymbol = locale.currencySymbol(QLocale::CurrencySymbol);
    auto fallback = result.currencySymbol;
    result.currencySymbol = [ownCode, ownSymbol, fallback](std::string_view code) -> std::string {
        if (!ownCode.isEmpty() && ownCode.toStdString() == code && !ownSymbol.isEmpty()) {
            return ownSymbol.toStdString();
        }
        return fallback ? fallback(code) : std::string(code);
    };
    return result;
}

} // namespace CardGridViews
