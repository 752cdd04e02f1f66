#include "Corvak/OptionsPicker/OptionChainDisplay.h"

#include "Corvak/OptionsPicker/OptionsPickerFormat.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <charconv>

namespace Corvak {

namespace {

// A strike key's numeric value; a key that is not a number counts as 0.
double strikeValue(const std::string& key) {
    double value = 0;
    const char* end = key.data() + key.size();
    const auto [rest, error] = std::from_chars(key.data(), end, value);
    return error == std::errc() && rest == end ? value : 0.0;
}

std::optional<QString> text(const std::optional<std::string>& value) {
    if (!value)
        return std::nullopt;
    return QString::fromStdString(*value);
}

} // namespace

std::optional<double> relativeSpread(std::optional<double> bid, std::optional<double> ask) {
    if (!bid || !ask || *bid <= 0 || *ask <= 0)
        return std::nullopt;
    const double mid = (*bid + *ask) * 0.5;
    return (*ask - *bid) / mid;
}

QString OptionChainExpirationGroup::subtitle() const {
    QString strikes = QString::number(strikeCount) + QStringLiteral(" strikes");
    if (!dte)
        return strikes;
    return QString::number(*dte) + QStringLiteral(" DTE") + valueSeparator + strikes;
}

std::optional<OptionChainExpirationGroup> buildExpirationGroup(const std::string& key,
                                                               const SchwabKit::SchwabExpirationMap& map,
                                                               QSet<QString>& strikeKeys, std::int64_t& total) {
    const auto found = map.find(key);
    if (found == map.end())
        return std::nullopt;

    std::vector<std::pair<double, const SchwabKit::SchwabStrikeMap::value_type*>> strikes;
    strikes.reserve(found->second.size());
    for (const auto& entry : found->second)
        strikes.emplace_back(strikeValue(entry.first), &entry);
    std::stable_sort(strikes.begin(), strikes.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });

    OptionChainExpirationGroup group;
    group.id = QString::fromStdString(key);
    group.rows.reserve(strikes.size());
    for (const auto& [value, entry] : strikes) {
        const auto& contracts = entry->second;
        if (contracts.empty())
            continue;
        group.contractCount += static_cast<std::int64_t>(contracts.size());
        const QString strikeKey = QString::fromStdString(entry->first);
        strikeKeys.insert(strikeKey);
        const SchwabKit::SchwabOptionContract& first = contracts.front();
        OptionChainRow row;
        row.symbol = text(first.symbol);
        row.id = row.symbol ? *row.symbol : group.id + QLatin1Char('|') + strikeKey;
        row.strike = first.strikePrice;
        row.strikeText = strikeText(first.strikePrice);
        row.bid = first.bid;
        row.ask = first.ask;
        row.mark = first.mark;
        row.volume = first.totalVolume;
        row.openInterest = first.openInterest;
        row.delta = first.delta;
        row.volatility = first.volatility;
        group.rows.push_back(std::move(row));
    }
    total += group.contractCount;

    const QStringList pieces = group.id.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString datePart = pieces.isEmpty() ? group.id : pieces.front();
    const auto day = parseISODay(datePart);
    group.title = day ? weekdayMonthDayText(*day) : datePart;
    if (pieces.size() > 1) {
        bool ok = false;
        const int days = pieces[1].toInt(&ok, 10);
        if (ok)
            group.dte = days;
    }
    group.strikeCount = static_cast<int>(group.rows.size());
    return group;
}

OptionChainSideDisplay buildSideDisplay(const std::optional<SchwabKit::SchwabExpirationMap>& map) {
    OptionChainSideDisplay display;
    if (!map || map->empty())
        return display;
    // The map keeps its keys in ascending text order, which is date order
    // for keys that begin with a year-month-day date.
    QSet<QString> strikeKeys;
    std::int64_t total = 0;
    display.groups.reserve(map->size());
    for (const auto& entry : *map) {
        if (auto group = buildExpirationGroup(entry.first, *map, strikeKeys, total))
            display.groups.push_back(std::move(*group));
    }
    const QLocale locale;
    display.summaryText = locale.toString(static_cast<qlonglong>(map->size())) + QStringLiteral(" expirations")
        + valueSeparator + locale.toString(static_cast<qlonglong>(strikeKeys.size())) + QStringLiteral(" strikes")
        + valueSeparator + locale.toString(static_cast<qlonglong>(total)) + QStringLiteral(" contracts");
    return display;
}

QHash<QString, ChainPickBadge> buildChainBadges(const std::optional<OptionsExpressionKit::OptionRecommendation>& recommendation) {
    QHash<QString, ChainPickBadge> badges;
    if (!recommendation)
        return badges;
    if (recommendation->best.symbol != "N/A")
        badges.insert(QString::fromStdString(recommendation->best.symbol), ChainPickBadge::best());
    int position = 0;
    for (const auto& alternate : recommendation->alternates)
        badges.insert(QString::fromStdString(alternate.symbol), ChainPickBadge::alternate(++position));
    return badges;
}

} // namespace Corvak
