#include "Corvak/OptionsPicker/OptionPickDisplay.h"

#include "Corvak/OptionsPicker/OptionsPickerFormat.h"

#include <QLocale>

#include <cmath>

namespace Corvak {

QString title(SpreadQuality quality) {
    switch (quality) {
    case SpreadQuality::tight:
        return QStringLiteral("Tight spread");
    case SpreadQuality::moderate:
        return QStringLiteral("Moderate spread");
    case SpreadQuality::wide:
        break;
    }
    return QStringLiteral("Wide spread");
}

SpreadQuality spreadQuality(double spreadFraction) {
    if (spreadFraction < 0.05)
        return SpreadQuality::tight;
    if (spreadFraction < 0.10)
        return SpreadQuality::moderate;
    return SpreadQuality::wide;
}

OptionPickDisplay::OptionPickDisplay(const OptionsExpressionKit::OptionContractCandidate& source)
    : candidate(source), parsed(QString::fromStdString(source.symbol)), spreadQuality(Corvak::spreadQuality(source.spreadPct)) {
    const QString date = parsed.expirationString.isEmpty() ? missingValueText : parsed.expirationString;
    expiryText = date + valueSeparator + QString::number(source.dte) + QStringLiteral(" DTE");
    bidText = priceText(source.bid);
    askText = priceText(source.ask);
    midText = priceText(source.mid);
    spreadText = formatPercentDigits(1, source.spreadPct);
    QLocale plain;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    deltaText = plain.toString(source.delta, 'f', 2);
    volumeText = compactCountText(source.volume);
    openInterestText = compactCountText(source.openInterest);
}

QString OptionPickDisplay::accessibilitySummary() const {
    return parsed.contractLabel() + QStringLiteral(", expires ") + expiryText + QStringLiteral(". Bid ") + bidText
        + QStringLiteral(", ask ") + askText + QStringLiteral(", mid ") + midText + QStringLiteral(". Spread ")
        + spreadText + QStringLiteral(", ") + title(spreadQuality).toLower() + QStringLiteral(". Delta ") + deltaText
        + QStringLiteral(". Volume ") + volumeText + QStringLiteral(", open interest ") + openInterestText
        + QStringLiteral(".");
}

} // namespace Corvak
