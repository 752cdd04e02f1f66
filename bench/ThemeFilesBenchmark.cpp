// Start-up and browsing costs of the user's themes.
//   - SavedThemes/loadAndValidate: the 100 saved token files of a themes folder
//     read, decoded and validated, as the theme manager does at start-up
//     (goal: under 100 ms); SavedThemes/decodeOnly: the same files decoded
//     without validation, for comparison. Each reports "themes".
//   - MarketplacePage/build: one marketplace page of 50 cards built (each
//     card's swatches from a theme built once for its entry) and painted;
//     MarketplacePage/repaint: a repaint of that page, which builds no theme;
//     MarketplacePage/repaintBuildingThemes: the same repaint if every card
//     built its entry's theme while painting, the cost the rule saves.
#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
#include "PeloxComponents/DesignTokens/TokenCoding.h"
#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/ThemeMarketplace/ThemeExporter.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"
#include "PeloxComponents/ThemeScreens/MarketplaceParts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/Coding/JsonParser.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace PeloxComponents;

constexpr int savedThemeCount = 100;
constexpr int cardCount = 50;

// Starts from the built-in default and replaces it with the compiled-in token file if that opens
// and decodes, so a usable file comes back either way. The index then gives each result its own id
// and name: sampleFile(7) is "saved-7", "Saved Theme 7", in the "corporate" category because 7 is
// odd.
DesignTokenFile sampleFile(int index) {
    QFile kit(QStringLiteral(":/PeloxComponents/corporate-navy-tokens.json"));
    DesignTokenFile file = DesignTokenFile::universalDefault();
    if (kit.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = kit.readAll();
        if (auto decoded = decodeDesignTokenFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
            file = *decoded;
        }
    }
    file.id = QStringLiteral("saved-%1").arg(index);
    file.name = QStringLiteral("Saved Theme %1").arg(index);
    file.category = index % 2 == 0 ? QStringLiteral("dark") : QStringLiteral("corporate");
    return file;
}

// A temporary themes folder filled with the sample files. The benchmarks construct it before their
// loops, so writing the files is not timed.
struct SavedFolder {
    QTemporaryDir folder;
    std::unique_ptr<ThemePersistenceManager> persistence;

    SavedFolder() {
        // The path lies inside the temporary folder, which is declared first and therefore removed
        // last, after the persistence object has gone.
        persistence = std::make_unique<ThemePersistenceManager>(folder.filePath(QStringLiteral("Themes")));
        // The directory is created before the first save, so the saves below do not depend on it
        // being there already.
        QDir().mkpath(persistence->themesDirectory());
        for (int i = 0; i < savedThemeCount; ++i) {
            (void)persistence->save(sampleFile(i));
        }
    }
};

void SavedThemesLoadAndValidate(benchmark::State& state) {
    SavedFolder saved;
    qsizetype count = 0;
    for (auto _ : state) {
        // The callback ignores the messages it is given. What did load is counted, and the check
        // after the loop compares the last pass with the number saved.
        const auto themes = saved.persistence->loadAllThemes([](const QString&) {});
        count = themes.size();
        benchmark::DoNotOptimize(themes);
    }
    if (count != savedThemeCount) {
        state.SkipWithError("not every saved theme loaded");
    }
    state.counters["themes"] = static_cast<double>(count);
}

// Does by hand the reading, JSON parsing and decoding of each file in the folder. Listing the
// directory is inside the loop, so it is part of the measured time.
void SavedThemesDecodeOnly(benchmark::State& state) {
    SavedFolder saved;
    qsizetype count = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the files of one pass and not a total over
        // the iterations.
        count = 0;
        for (const QFileInfo& entry : QDir(saved.persistence->themesDirectory()).entryInfoList(QDir::Files)) {
            QFile file(entry.filePath());
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                // The view points into bytes without copying, so bytes has to stay in scope while
                // the text is parsed.
                const auto json = Coding::parseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                                    TokenCoding::parseOptions());
                if (json) {
                    auto decoded = decodeDesignTokenFile(*json);
                    count += decoded ? 1 : 0;
                    benchmark::DoNotOptimize(decoded);
                }
            }
        }
    }
    state.counters["themes"] = static_cast<double>(count);
}

// What the page benchmarks share: a theme manager, the 50 entries and the image painted into. The
// library and the colour scheme are declared before the manager that is constructed with them, so
// they are destroyed after it.
struct MarketplaceFixture {
    QTemporaryDir folder;
    ThemeLibrary library;
    // Nothing here opens a bus connection of this name, so the handle is a disconnected one and
    // the run needs no session bus.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<ThemeManager> manager;
    QList<MarketplaceThemeEntry> entries;
    // Two columns of 560 take 1,120 of the 1,200 pixels in width, and 25 rows of 130 take 3,250 of
    // the 3,400 in height. The rest is left for margins and gaps, so the cards fit inside the
    // image.
    QImage image{QSize(1200, 3400), QImage::Format_ARGB32_Premultiplied};

    MarketplaceFixture() {
        manager = std::make_unique<ThemeManager>(
            library, std::make_unique<QSettings>(folder.filePath(QStringLiteral("s.ini")), QSettings::IniFormat), system,
            ThemeManager::Registrars{});
        // The entries are made once here, which keeps reading and decoding the token file out of
        // the page timings.
        for (int i = 0; i < cardCount; ++i) {
            entries.append(MarketplaceThemeEntry::fromTokenFile(sampleFile(i)));
        }
    }

    // Builds a new page from the stored entries. The returned widget owns its layout and cards
    // through Qt's parent relation, so dropping the pointer frees the whole page. The page uses
    // this fixture's manager and must go before the fixture does.
    std::unique_ptr<QWidget> page() {
        auto widget = std::make_unique<QWidget>();
        auto* grid = new QGridLayout(widget.get());
        for (int i = 0; i < cardCount; ++i) {
            auto* card = new ThemeCardView(entries.at(i), false, widget.get());
            card->setFixedSize(560, 130);
            // Fills the grid row by row, two cards to a row: card 7 goes to row 3, column 1.
            grid->addWidget(card, i / 2, i % 2);
        }
        withThemeManager(widget.get(), *manager);
        widget->resize(image.size());
        // The page is not shown, so the layout is applied by hand to put the cards in their places
        // before the first render.
        widget->layout()->activate();
        return widget;
    }
};

// Building the page: 50 cards, each building its entry's theme once, and the first paint.
void MarketplacePageBuild(benchmark::State& state) {
    // The fixture stays outside the loop while the page is created and destroyed inside it, so the
    // measured time covers taking the page down as well.
    MarketplaceFixture fixture;
    for (auto _ : state) {
        auto page = fixture.page();
        page->render(&fixture.image);
        benchmark::DoNotOptimize(fixture.image.constBits());
    }
    state.counters["cards"] = cardCount;
}

// A repaint of the built page: no theme is built.
void MarketplacePageRepaint(benchmark::State& state) {
    MarketplaceFixture fixture;
    // Declared after the fixture, so the page is destroyed first, while its manager still exists.
    auto page = fixture.page();
    for (auto _ : state) {
        page->render(&fixture.image);
        benchmark::DoNotOptimize(fixture.image.constBits());
    }
    state.counters["cards"] = cardCount;
}

// The same repaint when every card built its entry's theme while painting.
void MarketplacePageRepaintBuildingThemes(benchmark::State& state) {
    MarketplaceFixture fixture;
    auto page = fixture.page();
    for (auto _ : state) {
        // Builds the swatches of the 50 entries and discards them. The page then paints as in the
        // plain repaint, so the difference between the two results is the cost of the building.
        for (const auto& entry : fixture.entries) {
            benchmark::DoNotOptimize(themeSwatches(entry));
        }
        page->render(&fixture.image);
        benchmark::DoNotOptimize(fixture.image.constBits());
    }
    state.counters["cards"] = cardCount;
}

BENCHMARK(SavedThemesLoadAndValidate)->Name("SavedThemes/loadAndValidate")->Unit(benchmark::kMillisecond);
BENCHMARK(SavedThemesDecodeOnly)->Name("SavedThemes/decodeOnly")->Unit(benchmark::kMillisecond);
BENCHMARK(MarketplacePageBuild)->Name("MarketplacePage/build")->Unit(benchmark::kMillisecond);
BENCHMARK(MarketplacePageRepaint)->Name("MarketplacePage/repaint")->Unit(benchmark::kMillisecond);
BENCHMARK(MarketplacePageRepaintBuildingThemes)->Name("MarketplacePage/repaintBuildingThemes")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // A platform chosen by the user is kept; otherwise no display is needed. The variable has to
    // be set before QApplication is constructed, because the platform plugin is loaded there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
