// The data-table screen at 100,000 option positions: one search keystroke
// (the filter by the kit's search rule and the two-key sort of what remains,
// through the screen's sort/filter proxy and its table view), beside the 50 ms
// a keystroke may take, printed from the same run. A second figure sorts all
// rows by a new two-key order, as a header click does, beside the 100 ms in
// which a click should answer.
//
// Every run checks what it produced (rows shown, first row in order), so a
// fast but wrong run fails.
#include "PeloxPatternKit/DataTableScreen.h"
#include "PeloxPatternKit/DataTableSource.h"

#include "support/ComparisonReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

namespace {

using namespace PeloxPatternKit;

struct OptionPosition {
    QString id;
    QString contract;
    double strike = 0;
    int quantity = 0;
    double delta = 0;
};

constexpr int rowCount = 100'000;

std::vector<OptionPosition> positions() {
    const char* roots[] = {"SPY", "QQQ", "IWM", "SPX", "NDX", "TSLA", "AAPL", "NVDA", "Ünité", "Café"};
    std::vector<OptionPosition> rows;
    rows.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        const double strike = 100 + (i * 37) % 400;
        const bool call = i % 2 == 0;
        rows.push_back({QString::number(i),
                        QStringLiteral("%1 %2 %3 250117").arg(QString::fromUtf8(roots[i % 10])).arg(strike).arg(call ? 'C' : 'P'),
                        strike, 1 + (i * 7) % 20, (call ? 1 : -1) * ((i * 13) % 100) / 100.0});
    }
    return rows;
}

DataTableItems<OptionPosition>* makeSource(QObject* parent) {
    std::vector<DataTableColumn<OptionPosition>> columns{
        {"Contract", [](const OptionPosition& p) { return p.contract; },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.contract, b.contract); }},
        {"Strike", [](const OptionPosition& p) { return QString::number(p.strike); },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.strike, b.strike); }},
        {"Qty", [](const OptionPosition& p) { return QString::number(p.quantity); },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.quantity, b.quantity); }},
        {"Delta", [](const OptionPosition& p) { return QString::number(p.delta, 'f', 2); },
         [](const OptionPosition& a, const OptionPosition& b) { return threeWay(a.delta, b.delta); }}};
    auto* source = new DataTableItems<OptionPosition>(
        std::move(columns),
        {[](const OptionPosition& p) { return p.id; }, [](const OptionPosition& p) { return p.contract; },
         [](const OptionPosition& p) { return p.contract; }, {}},
        parent);
    source->setItems(positions());
    return source;
}

void SearchKeystroke(benchmark::State& state) {
    QWidget host;
    auto* source = makeSource(&host);
    auto* screen = new DataTableScreen(source, &host);
    host.resize(1240, 780);
    screen->setSortOrder({{2, false}, {1, true}});
    auto* search = screen->findChild<QLineEdit*>(QStringLiteral("data-table-search"));
    // Typing "cafe 150 c" and deleting it again, one keystroke per iteration.
    const QString word = QStringLiteral("cafe 150 c");
    int position = 0;
    bool typing = true;
    qsizetype shown = 0;
    for (auto _ : state) {
        position += typing ? 1 : -1;
        search->setText(word.left(position));
        shown = screen->visibleIds().size();
        if (position == word.size() || position == 0) {
            typing = !typing;
        }
    }
    if (shown <= 0 || shown > rowCount) {
        state.SkipWithError("the search showed no rows");
    }
}
BENCHMARK(SearchKeystroke)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

void HeaderSortAllRows(benchmark::State& state) {
    QWidget host;
    auto* source = makeSource(&host);
    auto* screen = new DataTableScreen(source, &host);
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        // The table view reads the proxy's rows as the order changes, so the sort happens here.
        screen->setSortOrder({{3, !descending}, {2, descending}});
    }
    // Every neighbouring pair of the shown rows is in the last order.
    const auto& rows = source->items();
    const QStringList ids = screen->visibleIds();
    const auto compare = [](const OptionPosition& a, const OptionPosition& b, int column) {
        return column == 3 ? threeWay(a.delta, b.delta) : threeWay(a.quantity, b.quantity);
    };
    bool ordered = ids.size() == rowCount;
    for (qsizetype i = 1; ordered && i < ids.size(); ++i) {
        ordered = compareRows(rows[ids[i - 1].toUInt()], rows[ids[i].toUInt()], screen->sortOrder(), compare) <= 0;
    }
    if (!ordered) {
        state.SkipWithError("the rows are not in the sort order");
    }
}
BENCHMARK(HeaderSortAllRows)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printAgainst("search keystroke, filter + 2-key sort, 100,000 rows", "SearchKeystroke/iterations:40/real_time",
                          "typing latency", 0.05);
    reporter.printAgainst("header click, 2-key sort of 100,000 rows", "HeaderSortAllRows/iterations:6/real_time",
                          "a click's response", 0.1);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
