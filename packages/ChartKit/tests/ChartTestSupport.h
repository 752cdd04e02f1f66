// What the chart's widget and painting tests share: themes whose background,
// series (success) and tooltip colours differ, so a rendered pixel tells what
// drew it and in which theme; and a window under its own theme manager that
// holds one chart.
#pragma once

#include "ChartKit/Chart.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/tests/TestThemes.h"

#include "testing/TemporarySettings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace ChartKitTests {

using namespace PeloxComponents;

struct ChartThemeColors {
    QColor background;
    QColor series;
    QColor tooltip;
};

inline const ChartThemeColors day{QColor(250, 250, 245), QColor(200, 30, 30), QColor(20, 20, 120)};
inline const ChartThemeColors night{QColor(20, 20, 24), QColor(30, 90, 220), QColor(220, 200, 40)};

inline ThemePointer chartTheme(const QString& id, const ChartThemeColors& colors) {
    ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(id, colors.background);
    definition.colors.success = ThemeColor(colors.series);
    definition.colors.error = ThemeColor(colors.series.darker(150));
    definition.colors.chartPalette = {ThemeColor(colors.series)};
    definition.colors.chartTooltipBackground = ThemeColor(colors.tooltip);
    return BasicTheme::make(definition);
}

// The colour a rising candle is drawn in under `colors`' theme: its success
// colour as the theme resolves it, lifted until it reads on the theme's
// grounds (the palette's series colour stays as given), at the eight bits a
// channel a rendered pixel has.
inline QColor risingCandleColour(const ChartThemeColors& colors) {
    const QColor resolved =
        ResolvedTheme(chartTheme(QStringLiteral("probe"), colors), ColorScheme::light).color(ColorRole::success);
    return QColor::fromRgba(resolved.rgba());
}

// A window of `size` under a manager with the themes "day" (selected) and
// "night", holding one chart that fills it.
class ChartHost {
public:
    explicit ChartHost(QSize size = QSize(400, 300)) {
        library.registerEntry({"day", "Day", "", ThemeLibrary::ThemeCategory::brand, {}, [] {
                                   return chartTheme("day", day);
                               }});
        library.registerEntry({"night", "Night", "", ThemeLibrary::ThemeCategory::brand, {}, [] {
                                   return chartTheme("night", night);
                               }});
        manager = std::make_unique<ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                 ThemeManager::Registrars{});
        manager->setThemeById("day");
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        chart = new ChartKit::Chart;
        chart->setObjectName(QStringLiteral("chart"));
        layout->addWidget(chart);
        withThemeManager(&window, *manager);
        window.resize(size);
    }

    void show() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    // Runs the queued replots.
    static void settle() {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
        }
    }

    QImage render() {
        settle();
        return chart->grab().toImage();
    }

    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<ThemeManager> manager;
    QWidget window;
    ChartKit::Chart* chart = nullptr;
};

} // namespace ChartKitTests
