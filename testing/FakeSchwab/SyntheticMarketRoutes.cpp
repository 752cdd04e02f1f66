// The fake broker's market-data paths answered from a synthetic market: the
// query parameters the broker documents are read here and handed to the
// market's payload functions.
#include "testing/FakeSchwab/FakeSchwab.h"
#include "testing/FakeSchwab/SyntheticMarket.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Iso8601.h"

namespace Testing {

namespace {

using Json = Coding::Json;

HttpResponse jsonAnswer(const Json& json) {
    return HttpResponse::json(QByteArray::fromStdString(json.dump()));
}

// The status goes out twice, in the body's one-element "errors" array and as the HTTP status, so a
// client reading either sees 400.
HttpResponse badRequest(const QString& detail) {
    const Json body{{"errors", Json::array({Json{{"status", 400},
                                                 {"title", "Bad Request"},
                                                 {"detail", detail.toStdString()}}})}};
    return HttpResponse::json(QByteArray::fromStdString(body.dump()), 400);
}

// A missing parameter, text that is no whole number and a value outside int all come back as
// nullopt, so "strikeCount=abc" is answered like a request without strikeCount.
std::optional<int> number(const RecordedRequest& request, const QString& key) {
    bool ok = false;
    const auto value = request.queryValue(key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Read as a 64-bit number because current times in milliseconds don't fit in 32 bits:
// 1718380800000 is 2024-06-14T16:00:00Z. Missing or malformed text gives nullopt, as in number().
std::optional<Clock::Instant> epochMillis(const RecordedRequest& request, const QString& key) {
    bool ok = false;
    const auto value = request.queryValue(key).toLongLong(&ok);
    return ok ? std::optional<Clock::Instant>(Clock::fromEpochMilliseconds(value)) : std::nullopt;
}

std::optional<std::chrono::year_month_day> date(const RecordedRequest& request, const QString& key) {
    const auto text = request.queryValue(key).toStdString();
    if (text.empty()) {
        return std::nullopt;
    }
    // A malformed date is treated like a missing one, so the handlers fall back to their defaults
    // instead of answering 400.
    const auto instant = Coding::parseIso8601Date(text);
    if (!instant) {
        return std::nullopt;
    }
    // Flooring to whole days drops a time of day and leaves the UTC calendar date of the parsed
    // instant.
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(*instant));
}

bool flag(const RecordedRequest& request, const QString& key, bool fallback) {
    const auto text = request.queryValue(key);
    // The fallback applies only to absent or empty text. Anything else but "true" in some letter
    // case is false, so "1" and "yes" switch a flag off.
    return text.isEmpty() ? fallback : text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

// Empty pieces are skipped before trimming, so "A,,B" gives A and B, and "A, B" loses its blank.
// Order and duplicates are kept.
std::vector<std::string> list(const QString& text) {
    std::vector<std::string> items;
    for (const auto& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        items.push_back(item.trimmed().toStdString());
    }
    return items;
}

} // namespace

// Replaces the chains, priceHistory, marketHours and quotes handlers. They share ownership of the
// market but only point at the clock, so the clock must outlive the last request served through
// them.
void FakeSchwab::serveSyntheticMarket(std::shared_ptr<SyntheticMarket> market, const Clock::TimeSource& clock) {
    // Capturing this pointer by value keeps the handlers on the caller's clock, and since each
    // request calls now() again, moving that clock changes later answers.
    const auto* time = &clock;
    chains = [market, time](const RecordedRequest& request) {
        SyntheticChainQuery query;
        query.symbol = request.queryValue(QStringLiteral("symbol")).toStdString();
        const auto type = request.queryValue(QStringLiteral("contractType"));
        // The match is case-sensitive, and other text or a missing parameter leaves the query's
        // contractType at its default.
        if (type == QStringLiteral("CALL")) {
            query.contractType = OptionsDataKit::OptionRight::call;
        } else if (type == QStringLiteral("PUT")) {
            query.contractType = OptionsDataKit::OptionRight::put;
        }
        query.strikeCount = number(request, QStringLiteral("strikeCount"));
        query.includeUnderlyingQuote = flag(request, QStringLiteral("includeUnderlyingQuote"), false);
        query.fromDate = date(request, QStringLiteral("fromDate"));
        query.toDate = date(request, QStringLiteral("toDate"));
        const auto payload = market->chainPayload(query, time->now());
        // An empty payload is the market's refusal of the query. It becomes a 400 that repeats the
        // symbol as the client sent it.
        if (!payload) {
            return badRequest(QStringLiteral("Invalid symbol: ") + request.queryValue(QStringLiteral("symbol")));
        }
        return jsonAnswer(*payload);
    };
    priceHistory = [market, time](const RecordedRequest& request) {
        SyntheticHistoryQuery query;
        query.symbol = request.queryValue(QStringLiteral("symbol")).toStdString();
        query.periodType = request.queryValue(QStringLiteral("periodType")).toStdString();
        query.period = number(request, QStringLiteral("period"));
        query.frequencyType = request.queryValue(QStringLiteral("frequencyType")).toStdString();
        // Only frequency gets a default here, so a missing one means 1. A missing period stays
        // unset for the market to settle.
        query.frequency = number(request, QStringLiteral("frequency")).value_or(1);
        query.startDate = epochMillis(request, QStringLiteral("startDate"));
        query.endDate = epochMillis(request, QStringLiteral("endDate"));
        query.needPreviousClose = flag(request, QStringLiteral("needPreviousClose"), false);
        const auto payload = market->priceHistoryPayload(query, time->now());
        if (!payload) {
            return badRequest(QStringLiteral("Invalid symbol: ") + request.queryValue(QStringLiteral("symbol")));
        }
        return jsonAnswer(*payload);
    };
    // Uses the static payload function, so the answer depends on the calendar day and not on the
    // market's seed or prices.
    marketHours = [time](const RecordedRequest& request) {
        // "/marketdata/v1/markets?markets=equity,option" or "/marketdata/v1/markets/{market}".
        const auto tail = request.path.section(QLatin1Char('/'), 4);
        // The path starts with a slash, so section 0 is empty and section 4 is what follows
        // "markets": "equity" in "/marketdata/v1/markets/equity". A name in the path wins over the
        // query parameter.
        auto markets = tail.isEmpty() ? list(request.queryValue(QStringLiteral("markets"))) : list(tail);
        // Without a readable date the answer is for the market day of the clock's current time.
        const auto day = date(request, QStringLiteral("date")).value_or(SyntheticMarket::marketDay(time->now()));
        return jsonAnswer(SyntheticMarket::marketHoursPayload(markets, day));
    };
    quotes = [market, time](const RecordedRequest& request) {
        // "/marketdata/v1/quotes?symbols=A,B" or "/marketdata/v1/{symbol}/quotes".
        const auto middle = request.path.section(QLatin1Char('/'), 3, 3);
        // Section 3 is either the word "quotes" or the symbol itself. A symbol from the path is
        // taken whole as one entry, without splitting at commas or trimming.
        const auto symbols = middle == QStringLiteral("quotes") ? list(request.queryValue(QStringLiteral("symbols")))
                                                                : std::vector<std::string>{middle.toStdString()};
        // There is no 400 here: the payload itself lists the symbols it could not answer, next to
        // the quotes of the others.
        return jsonAnswer(market->quotesPayload(symbols, time->now()));
    };
}

} // namespace Testing
