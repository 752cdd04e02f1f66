// The settings search per keystroke over 2,000 nodes (goal: under 2 ms a
// keystroke), beside the same hits ranked with the score recomputed inside
// every comparison of the sort; and deriving the default container's node
// tree with 1,000 registered pages, beside the tree without them.
#include "SettingsKit/Content/DefaultSettingsContainer.h"
#include "SettingsKit/Content/SettingsSearch.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace SettingsKit;

// The title formulas index this list modulo its 18 entries, so changing its length or order
// changes which nodes match the keystrokes, and with that the hits per query.
const QStringList words{"Dark", "Mode", "Sound", "Alerts", "Privacy", "Keys", "Backup", "Cache", "Export",
                        "Theme", "Account", "Network", "Proxy", "Display", "Chart", "Quotes", "Orders", "Review"};

// The id is built from fixed text and n alone, so callers must pass a different n for each node.
QUuid idFor(int n) {
    return SettingsContentIdentity().text(QStringLiteral("bench")).text(QString::number(n)).id();
}

// 40 inline sections of 10 pages with 4 items each: 2,040 nodes.
std::vector<SettingsNode> tree() {
    // One counter numbers all three levels, children before their parent: in the first section the
    // first page's items take 0 to 3 and the page 4, and the section itself takes 50. Each section
    // uses 51 numbers, and 40 of them make 2,040.
    int n = 0;
    std::vector<SettingsNode> sections;
    for (int s = 0; s < 40; ++s) {
        std::vector<SettingsNode> pages;
        for (int p = 0; p < 10; ++p) {
            std::vector<SettingsNode> items;
            for (int i = 0; i < 4; ++i) {
                // With s = 12, p = 5 and i = 1 the indexes are 18 % 18 = 0 and 37 % 18 = 1, which
                // gives "Dark Mode1", a title that holds the whole last query.
                const QString title = words[(s + p + i) % words.size()] + QLatin1Char(' ') +
                                      words[(s * 3 + i) % words.size()] + QString::number(i);
                items.push_back(SettingsNode::item(idFor(n++), title, std::nullopt, {}, i % 2 == 0));
            }
            const QString title = words[(s + p) % words.size()] + QStringLiteral(" & ") + words[(p * 5) % words.size()];
            // The tag depends on p alone, so page 0 of every section is tagged "dark" whatever its
            // title says.
            pages.push_back(SettingsNode::group(idFor(n++), title, QStringLiteral("gearshape"), std::nullopt,
                                                {words[p % words.size()].toLower()},
                                                SettingsGroupPresentation::navigation, std::move(items)));
        }
        sections.push_back(SettingsNode::group(idFor(n++), QStringLiteral("Section %1").arg(s), std::nullopt,
                                               std::nullopt, {}, SettingsGroupPresentation::inline_,
                                               std::move(pages)));
    }
    return sections;
}

// Each node adds one for itself plus its whole subtree, and an empty list ends the recursion with
// 0. A page here counts 5 and a section 51.
int countNodes(const std::vector<SettingsNode>& nodes) {
    int count = 0;
    for (const auto& node : nodes) {
        count += 1 + countNodes(node.children());
    }
    return count;
}

// One benchmark iteration runs all nine prefixes, including the one that ends in a space.
const QStringList keystrokes{"d", "da", "dar", "dark", "dark ", "dark m", "dark mo", "dark mod", "dark mode"};

void SearchPerKeystroke(benchmark::State& state) {
    const auto nodes = tree();
    const DefaultSettingsSearch search;
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const auto& text : keystrokes) {
            auto results = search.search(nodes, text);
            hits += results.size();
            benchmark::DoNotOptimize(results);
        }
    }
    state.counters["nodes"] = countNodes(nodes);
    // Hits add up over all iterations, so they are divided by iterations times nine queries; the
    // average does not grow with the run length.
    state.counters["hits_per_query"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations() * keystrokes.size()));
    // The flags multiply the nine keystrokes by the iterations, divide by the time and invert the
    // result, which leaves the time for one keystroke: a ninth of an iteration.
    state.counters["ms_per_keystroke"] = benchmark::Counter(
        static_cast<double>(keystrokes.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same hits, ranked by a sort that scores both sides of every comparison.
void SearchScoringInEveryComparison(benchmark::State& state) {
    const auto nodes = tree();
    const DefaultSettingsSearch search;
    std::size_t hits = 0;
    for (auto _ : state) {
        for (const auto& text : keystrokes) {
            auto results = search.search(nodes, text);
            // Higher scores come first and orderIndex settles ties. Each comparison calls score
            // twice, so a hit is scored again every time the sort looks at it.
            std::stable_sort(results.begin(), results.end(), [&text](const auto& a, const auto& b) {
                const int left = DefaultSettingsSearch::score(a.group.title(), a.group.tags(), text);
                const int right = DefaultSettingsSearch::score(b.group.title(), b.group.tags(), text);
                if (left != right) {
                    return left > right;
                }
                return a.orderIndex < b.orderIndex;
            });
            hits += results.size();
            benchmark::DoNotOptimize(results);
        }
    }
    state.counters["nodes"] = countNodes(nodes);
    state.counters["hits_per_query"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations() * keystrokes.size()));
    state.counters["ms_per_keystroke"] = benchmark::Counter(
        static_cast<double>(keystrokes.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Replaces whatever is registered in the process-wide configuration with `count` pages; a count of
// 0 just empties it.
void registerPages(int count) {
    auto& configuration = SettingsConfiguration::shared();
    // The loop walks a copy, because unregistering changes the collection that customPages()
    // reports.
    for (const auto& page : std::vector<CustomSettingsPage>(configuration.customPages())) {
        configuration.unregisterCustomPage(page.id);
    }
    std::vector<CustomSettingsPage> pages;
    for (int i = 0; i < count; ++i) {
        CustomSettingsPage page;
        page.id = QStringLiteral("bench.page.%1").arg(i);
        page.name = QStringLiteral("Page %1").arg(i);
        page.icon = QStringLiteral("star");
        // Pages are dealt out over 25 sections, so 1,000 pages put 40 in each; page 27 lands in
        // "Section 2" with order 27, after page 2.
        page.section = QStringLiteral("Section %1").arg(i % 25);
        page.order = i;
        configuration.registerCustomPage(page, [] {
            return SharedInterfaces::AnyView([](QWidget* parent) -> QWidget* { return new QLabel(parent); });
        });
    }
}

void NodeTree(benchmark::State& state) {
    // Registration happens before the container is made and outside the timed loop, so only
    // deriving the tree is measured against the page count given by Arg.
    registerPages(static_cast<int>(state.range(0)));
    const DefaultSettingsContainer container;
    const auto context = SettingsContext::defaults();
    std::size_t nodes = 0;
    for (auto _ : state) {
        const auto tree = container.settingsBody()->makeNodes(context);
        // This count runs inside the timed loop, so each iteration also pays for one walk over the
        // tree.
        nodes = static_cast<std::size_t>(countNodes(tree));
        benchmark::DoNotOptimize(tree);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    // The registrations outlive this function, so they are cleared here to keep them out of
    // whatever runs next.
    registerPages(0);
}

BENCHMARK(SearchPerKeystroke)->Name("Search/2000nodes/scoredOnce")->Unit(benchmark::kMillisecond);
BENCHMARK(SearchScoringInEveryComparison)->Name("Search/2000nodes/scoredPerComparison")->Unit(benchmark::kMillisecond);
// The run with 0 pages is the baseline; the difference to the run with 1,000 is what the custom
// pages cost.
BENCHMARK(NodeTree)->Name("NodeTree/customPages")->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // This must come before QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QApplication takes Qt's own options out of argc and argv first, and the benchmark library
    // then parses what is left.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
