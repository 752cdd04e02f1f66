// Start-up and browsing costs of the user's themes.
//   - SavedThemes/loadAndValidate: the 100 saved token files of a themes folder
//     read, decoded and validated, as the theme manager does at start-up
//     (goal: under 100 ms); SavedThemes/decodeOnly: the same files decoded
//     without validation, for comparison. Each reports "themes".
//   - MarketplacePage/cards: one marketplace page of 50 cards built, each
//     card's swatches from a theme built once for its entry, and the page
//     rendered; MarketplacePage/cardsPerPaint: the same page when every paint
//     builds each entry's theme anew, the cost the once-per-entry rule saves.
#include "PeloxComponents/DesignTokens/DesignTokenFile.h"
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

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace PeloxComponents;

constexpr int savedThemeCount = 100;
constexpr int cardCount = 50;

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

struct SavedFolder {
    QTemporaryDir folder;
    std::unique_ptr<ThemePersistenceManager> persistence;

    SavedFolder() {
        persistence = std::make_unique<ThemePersistenceManager>(folder.filePath(QStringLiteral("Themes")));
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
        const auto themes = saved.persistence->loadAllThemes([](const QString&) {});
        count = themes.size();
        benchmark::DoNotOptimize(themes);
    }
    if (count != savedThemeCount) {
        state.SkipWithError("not every saved theme loaded");
    }
    state.counters["themes"] = static_cast<double>(count);
}

void SavedThemesDecodeOnly(benchmark::State& state) {
    SavedFolder saved;
    qsizetype count = 0;
    for (auto _ : state) {
        count = 0;
        for (const QFileInfo& entry : QDir(saved.persistence->themesDirectory()).entryInfoList(QDir::Files)) {
            QFile file(entry.filePath());
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                auto decoded = decodeDesignTokenFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
                count += decoded ? 1 : 0;
                benchmark::DoNotOptimize(decoded);
            }
        }
    }
    state.counters["themes"] = static_cast<double>(count);
}

// A card that builds its entry's theme on every paint.
class PerPaintCard final : public Themed<QWidget> {
public:
    PerPaintCard(MarketplaceThemeEntry entry, QWidget* parent) : Themed<QWidget>(parent), m_entry(std::move(entry)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const auto swatches = themeSwatches(m_entry);
        const double each = width() / 4.0;
        for (qsizetype i = 0; i < swatches.size(); ++i) {
            painter.fillRect(QRectF(static_cast<double>(i) * each, 0, each, 24), theme().resolve(swatches.at(i)));
        }
    }

private:
    MarketplaceThemeEntry m_entry;
};

template <bool perPaint>
void MarketplacePage(benchmark::State& state) {
    QTemporaryDir folder;
    ThemeLibrary library;
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    ThemeManager manager(library, std::make_unique<QSettings>(folder.filePath(QStringLiteral("s.ini")), QSettings::IniFormat),
                         system, ThemeManager::Registrars{});
    QList<MarketplaceThemeEntry> entries;
    for (int i = 0; i < cardCount; ++i) {
        entries.append(MarketplaceThemeEntry::fromTokenFile(sampleFile(i)));
    }
    QImage image(QSize(1200, 2400), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QWidget page;
        auto* grid = new QGridLayout(&page);
        for (int i = 0; i < cardCount; ++i) {
            QWidget* card = perPaint ? static_cast<QWidget*>(new PerPaintCard(entries.at(i), &page))
                                     : new ThemeCardView(entries.at(i), false, &page);
            card->setFixedSize(560, 130);
            grid->addWidget(card, i / 2, i % 2);
        }
        withThemeManager(&page, manager);
        page.resize(1200, 2400);
        page.layout()->activate();
        page.render(&image);
        page.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cards"] = cardCount;
}

BENCHMARK(SavedThemesLoadAndValidate)->Name("SavedThemes/loadAndValidate")->Unit(benchmark::kMillisecond);
BENCHMARK(SavedThemesDecodeOnly)->Name("SavedThemes/decodeOnly")->Unit(benchmark::kMillisecond);
BENCHMARK(MarketplacePage<false>)->Name("MarketplacePage/cards")->Unit(benchmark::kMillisecond);
BENCHMARK(MarketplacePage<true>)->Name("MarketplacePage/cardsPerPaint")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
