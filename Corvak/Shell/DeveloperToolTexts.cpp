#include "Corvak/Shell/DeveloperToolTexts.h"

#include "Corvak/Shell/AboutPanel.h"
#include "MeanReversionCore/indicators/Indicator.h"
#include "MeanReversionCore/indicators/SMA.h"
#include "PeloxDesignSystem/DisplayFormat.h"
#include "QATestingKit/services/QADeviceInfo.h"
#include "SchwabAPIShared/DecodeDiagnostics.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/Coding/JsonParser.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace Corvak::DeveloperTools {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("Corvak::DeveloperTools", text); }

const QString kitPrefix = QStringLiteral("[DecodeDiag] ");

// A finding names its record ("Order[2].status = …") after the warning sign;
// the record's part is followed by the field, its value and the kind of fault.
const QRegularExpression findingPattern(
    QStringLiteral("^\\S+ Order\\[(\\d+)\\]\\.(\\S+) = \"(.*)\" \u2014 (.*)$"));

QString reasonText(const QString& field, const QString& value, const QString& fault) {
    if (fault.contains(QStringLiteral("ISO8601"))) {
        // The time itself is left to the kit's own line: a wire time shown as a
        // user's text would read as one in the wrong form.
        return tr("%1 is not a time the client reads (ISO 8601 without fractions of a second)").arg(field);
    }
    return tr("%1 \"%2\" is not one of the values the client knows").arg(field, value);
}

QString orderIdText(const Coding::Json& order) {
    const auto found = order.find("orderId");
    if (found == order.end()) {
        return {};
    }
    if (found->is_number_integer()) {
        return QString::number(found->get<std::int64_t>());
    }
    if (found->is_string()) {
        return QString::fromStdString(found->get<std::string>());
    }
    return {};
}

template <MeanReversionCore::Indicator I>
IndicatorEntry entry(QString name, QString output) {
    return {std::move(name), std::move(output)};
}

} // namespace

int DecodeCheck::passing() const {
    return int(std::count_if(records.begin(), records.end(), [](const DecodeRecord& record) { return record.passes; }));
}

int DecodeCheck::failing() const { return int(records.size()) - passing(); }

DecodeCheck checkOrdersReply(std::string_view bytes) {
    DecodeCheck check;
    for (const auto& line : SchwabAPIShared::DecodeDiagnostics::inspectOrders(bytes)) {
        check.lines.append(QString::fromStdString(line));
    }
    const auto json = Coding::parseJson(bytes);
    if (!json) {
        // The parser opens with a sentence of its own that says what the page's message already says.
        QString detail = QString::fromStdString(json.error().debugDescription);
        detail.remove(QRegularExpression(QStringLiteral("^The given data was not valid JSON\\.\\s*")));
        check.problem = detail.isEmpty() ? tr("This isn't JSON.") : tr("This isn't JSON: %1").arg(detail);
        return check;
    }
    if (!json->is_array() || !std::all_of(json->begin(), json->end(), [](const auto& item) { return item.is_object(); })) {
        check.problem = tr("An orders reply is a JSON array of order objects; this JSON is something else.");
        return check;
    }
    int index = 0;
    for (const auto& order : *json) {
        check.records.push_back({index, orderIdText(order), true, {}});
        ++index;
    }
    for (const QString& line : check.lines) {
        const auto match = findingPattern.match(line.mid(kitPrefix.size()));
        if (!match.hasMatch()) {
            continue;
        }
        const int record = match.captured(1).toInt();
        if (record < 0 || record >= int(check.records.size())) {
            continue;
        }
        auto& found = check.records[std::size_t(record)];
        found.passes = false;
        found.reasons.append(reasonText(match.captured(2), match.captured(3), match.captured(4)));
    }
    return check;
}

QString decodeSummary(const DecodeCheck& check) {
    if (!check.problem.isEmpty()) {
        return check.problem;
    }
    if (check.records.empty()) {
        return tr("The reply holds no orders.");
    }
    return tr("%1 of %2 records pass the check. Failing: %3.")
        .arg(QLocale().toString(check.passing()), QLocale().toString(qlonglong(check.records.size())),
             QLocale().toString(check.failing()));
}

QByteArray sampleOrdersReply() {
    // Three filled option orders as the demo account holds them (a SPY call
    // bought and sold the same day, a QQQ put bought), and a fourth whose
    // status, entry time, leg instruction and asset type the client does not know.
    return QByteArrayLiteral(R"([
  {
    "session": "NORMAL", "duration": "DAY", "orderType": "LIMIT", "complexOrderStrategyType": "NONE",
    "quantity": 2, "filledQuantity": 2, "remainingQuantity": 0, "requestedDestination": "AUTO",
    "destinationLinkName": "CBOE", "price": 4.85,
    "orderLegCollection": [
      {"orderLegType": "OPTION", "legId": 1,
       "instrument": {"assetType": "OPTION", "cusip": "0SPY..200007919", "symbol": "SPY   250611C00600000",
                      "description": "SPY option", "instrumentId": 200007919, "putCall": "CALL",
                      "underlyingSymbol": "SPY", "type": "VANILLA"},
       "instruction": "BUY_TO_OPEN", "positionEffect": "OPENING", "quantity": 2}
    ],
    "orderStrategyType": "SINGLE", "orderId": 7100000001, "cancelable": false, "editable": false,
    "status": "FILLED", "enteredTime": "2025-06-11T13:42:00+0000", "closeTime": "2025-06-11T13:42:02+0000",
    "accountNumber": 91234567
  },
  {
    "session": "NORMAL", "duration": "DAY", "orderType": "LIMIT", "complexOrderStrategyType": "NONE",
    "quantity": 2, "filledQuantity": 2, "remainingQuantity": 0, "requestedDestination": "AUTO",
    "destinationLinkName": "CBOE", "price": 5.40,
    "orderLegCollection": [
      {"orderLegType": "OPTION", "legId": 1,
       "instrument": {"assetType": "OPTION", "cusip": "0SPY..200007919", "symbol": "SPY   250611C00600000",
                      "description": "SPY option", "instrumentId": 200007919, "putCall": "CALL",
                      "underlyingSymbol": "SPY", "type": "VANILLA"},
       "instruction": "SELL_TO_CLOSE", "positionEffect": "CLOSING", "quantity": 2}
    ],
    "orderStrategyType": "SINGLE", "orderId": 7100000002, "cancelable": false, "editable": false,
    "status": "FILLED", "enteredTime": "2025-06-11T15:18:00+0000", "closeTime": "2025-06-11T15:18:02+0000",
    "accountNumber": 91234567
  },
  {
    "session": "NORMAL", "duration": "DAY", "orderType": "LIMIT", "complexOrderStrategyType": "NONE",
    "quantity": 1, "filledQuantity": 1, "remainingQuantity": 0, "requestedDestination": "AUTO",
    "destinationLinkName": "CBOE", "price": 3.10,
    "orderLegCollection": [
      {"orderLegType": "OPTION", "legId": 1,
       "instrument": {"assetType": "OPTION", "cusip": "0QQQ..200023757", "symbol": "QQQ   250610P00525000",
                      "description": "QQQ option", "instrumentId": 200023757, "putCall": "PUT",
                      "underlyingSymbol": "QQQ", "type": "VANILLA"},
       "instruction": "BUY_TO_OPEN", "positionEffect": "OPENING", "quantity": 1}
    ],
    "orderStrategyType": "SINGLE", "orderId": 7100000003, "cancelable": false, "editable": false,
    "status": "FILLED", "enteredTime": "2025-06-10T14:05:00+0000", "closeTime": "2025-06-10T14:05:02+0000",
    "accountNumber": 91234567
  },
  {
    "session": "NORMAL", "duration": "DAY", "orderType": "LIMIT", "complexOrderStrategyType": "NONE",
    "quantity": 1, "filledQuantity": 0, "remainingQuantity": 1, "requestedDestination": "AUTO",
    "destinationLinkName": "CBOE", "price": 2.95,
    "orderLegCollection": [
      {"orderLegType": "OPTION", "legId": 1,
       "instrument": {"assetType": "OPTIONS", "cusip": "0QQQ..200023757", "symbol": "QQQ   250610P00525000",
                      "description": "QQQ option", "instrumentId": 200023757, "putCall": "PUT",
                      "underlyingSymbol": "QQQ", "type": "VANILLA"},
       "instruction": "BUY_TO_HOLD", "positionEffect": "OPENING", "quantity": 1}
    ],
    "orderStrategyType": "SINGLE", "orderId": 7100000004, "cancelable": true, "editable": true,
    "status": "HALF_FILLED", "enteredTime": "2025-06-10T17:47:00.250+0000",
    "accountNumber": 91234567
  }
]
)");
}

std::vector<IndicatorEntry> indicatorCatalogue() {
    return {entry<MeanReversionCore::SMA>(tr("Simple moving average"), tr("the mean of each window of closes")),
            entry<MeanReversionCore::BollingerBands>(
                tr("Bollinger bands"),
                tr("upper, middle and lower band, bandwidth and %B of each window of closes"))};
}

IndicatorColumns indicatorColumns(std::span<const MeanReversionCore::Candle> candles, std::int64_t period,
                                  double standardDeviations) {
    IndicatorColumns columns;
    std::vector<double> closes;
    closes.reserve(candles.size());
    for (const auto& candle : candles) {
        closes.push_back(candle.close);
    }
    const auto means = MeanReversionCore::SMA{period}.calculate(closes);
    const auto bands = MeanReversionCore::BollingerBands{period, standardDeviations}.calculate(closes);
    // Both series end with the last close; they are as long as each other.
    const std::size_t count = std::min(means.size(), bands.size());
    const std::size_t first = candles.size() - count;
    for (auto* column : {&columns.keys, &columns.close, &columns.sma, &columns.upper, &columns.lower}) {
        column->reserve(count);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto& candle = candles[first + i];
        columns.keys.push_back(double(candle.datetime) / 1000.0);
        columns.close.push_back(candle.close);
        columns.sma.push_back(means[means.size() - count + i]);
        columns.upper.push_back(bands[bands.size() - count + i].upper);
        columns.lower.push_back(bands[bands.size() - count + i].lower);
    }
    if (!bands.empty()) {
        columns.last = bands.back();
    }
    return columns;
}

std::vector<ValueRow> lastValueRows(const MeanReversionCore::BollingerBands::BandResult& last, const QLocale& locale) {
    const auto price = [&locale](double value) { return locale.toString(value, 'f', 2); };
    const auto percent = [&locale](double fraction) {
        return PeloxDesignSystem::DisplayFormat::percent(fraction, locale, 2);
    };
    return {{tr("Upper band"), price(last.upper)},
            {tr("Middle band (SMA)"), price(last.middle)},
            {tr("Lower band"), price(last.lower)},
            {tr("Bandwidth"), percent(last.bandwidth)},
            {tr("%B"), percent(last.percentB)}};
}

ComputerDescription currentComputer() {
    const auto& list = AppInfo::PropertyList::main();
    return {QString::fromStdString(QATestingKit::currentDeviceModel()),
            QString::fromStdString(QATestingKit::currentOSVersion()),
            QStringLiteral("%1 (%2)").arg(AboutPanel::version(list), AboutPanel::build(list))};
}

std::vector<ValueRow> computerRows(const ComputerDescription& computer) {
    return {{tr("Model"), computer.model}, {tr("System"), computer.system}, {tr("App version"), computer.appVersion}};
}

QString computerText(const ComputerDescription& computer) {
    // Plain text for a bug report: fixed English labels, whatever the user's language or locale.
    return QStringLiteral("Model: %1\nSystem: %2\nApp version: %3\n")
        .arg(computer.model, computer.system, computer.appVersion);
}

} // namespace Corvak::DeveloperTools
