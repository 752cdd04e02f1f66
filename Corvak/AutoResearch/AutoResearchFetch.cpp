#include "Corvak/AutoResearch/AutoResearchFetch.h"

#include "AutoResearchKit/AutoResearchDecoder.h"
#include "platform/Concurrency/RunOnWorker.h"

namespace Corvak::AutoResearchFetch {

namespace {

using namespace AutoResearchKit;

template <typename Row>
QCoro::Task<Rows<Row>> fetch(Source source, TableRead read) {
    auto body = co_await source->read(std::move(read));
    if (!body) {
        co_return tl::unexpected(body.error());
    }
    // Decoding a large answer (a page of 1,000 trades) runs on a worker, so
    // the UI thread only waits for it.
    // The work is a named local, as elsewhere in the tree: a lambda temporary
    // inside the co_await expression was destroyed twice with GCC 12.
    auto bytes = std::make_shared<const QByteArray>(std::move(*body));
    auto decode = [bytes] {
        return decodeRows<Row>(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    };
    auto decoded = co_await Concurrency::runOnWorker(std::move(decode));
    if (!decoded) {
        co_return tl::unexpected(QStringLiteral("The read was cancelled."));
    }
    auto& rows = *decoded;
    if (!rows) {
        co_return tl::unexpected(QString::fromStdString(rows.error().message()));
    }
    co_return std::move(*rows);
}

} // namespace

QCoro::Task<Rows<AutoResearchProgram>> fetchProgram(Source source) {
    co_return co_await fetch<AutoResearchProgram>(std::move(source), programRead());
}

QCoro::Task<Rows<AutoResearchNight>> fetchNights(Source source) {
    co_return co_await fetch<AutoResearchNight>(std::move(source), nightsRead());
}

QCoro::Task<Rows<AutoResearchNight>> fetchNight(Source source, QString tag) {
    co_return co_await fetch<AutoResearchNight>(std::move(source), nightRead(tag.toStdString()));
}

QCoro::Task<Rows<AutoResearchCandidate>> fetchCandidates(Source source, std::optional<QString> tag) {
    std::optional<std::string> text;
    if (tag) {
        text = tag->toStdString();
    }
    co_return co_await fetch<AutoResearchCandidate>(std::move(source), candidatesRead(text));
}

QCoro::Task<Rows<AutoResearchAttempt>> fetchAttempt(Source source, QString tag, std::int64_t number) {
    co_return co_await fetch<AutoResearchAttempt>(std::move(source), attemptRead(tag.toStdString(), number));
}

QCoro::Task<Rows<AutoResearchAttempt>> fetchAttemptsPage(Source source, AttemptsQuery query) {
    co_return co_await fetch<AutoResearchAttempt>(std::move(source), attemptsPageRead(query));
}

QCoro::Task<Rows<AutoResearchAttempt>> fetchKeeps(Source source, QString tag, std::optional<std::string> orFilter) {
    co_return co_await fetch<AutoResearchAttempt>(std::move(source), keepsRead(tag.toStdString(), orFilter));
}

QCoro::Task<Rows<AutoResearchTrade>> fetchTrades(Source source, QString tag, std::int64_t attempt) {
    std::vector<AutoResearchTrade> trades;
    while (true) {
        const int offset = static_cast<int>(trades.size());
        auto page = co_await fetch<AutoResearchTrade>(source, tradesPageRead(tag.toStdString(), attempt, offset));
        if (!page) {
            co_return tl::unexpected(page.error());
        }
        const bool full = static_cast<int>(page->size()) >= tradesPageSize;
        trades.insert(trades.end(), std::make_move_iterator(page->begin()), std::make_move_iterator(page->end()));
        if (!full) {
            co_return trades;
        }
    }
}

} // namespace Corvak::AutoResearchFetch
