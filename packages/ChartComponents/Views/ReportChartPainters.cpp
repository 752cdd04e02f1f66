#include "ChartComponents/Views/ReportChartPainters.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemeNotifications.h"
#include "ReportTheme/ReportThemeKey.h"

namespace ChartComponents {

QWidget& reportChartScope() {
    // A manager of its own that holds the reporting theme in light mode. It is
    // cut off from the application's mode changes and the desktop's scheme,
    // and its settings live in a private folder, so it never reads or writes
    // the user's appearance choices.
    static QTemporaryDir settingsFolder;
    static PeloxComponents::ThemeLibrary library;
    static PeloxComponents::ThemeManager manager(
        library,
        std::make_unique<QSettings>(settingsFolder.filePath(QStringLiteral("report-theme.ini")), QSettings::IniFormat),
        PeloxComponents::SystemColorScheme::shared(), PeloxComponents::ThemeManager::Registrars{},
        PeloxComponents::ThemeManager::LibraryPolicy::appBundleOnly);
    static QWidget* scope = [] {
        QObject::disconnect(&PeloxComponents::ThemeNotifications::instance(), nullptr, &manager, nullptr);
        QObject::disconnect(&PeloxComponents::SystemColorScheme::shared(), nullptr, &manager, nullptr);
        auto* widget = new QWidget;
        // Nothing sits above the scope, so this is the default reporting theme.
        manager.setCurrentTheme(ReportTheme::reportTheme(widget));
        manager.setSelectedThemeMode(PeloxComponents::ThemeMode::light);
        manager.updateColorScheme(PeloxComponents::ColorScheme::light);
        widget->setAttribute(Qt::WA_DontShowOnScreen);
        PeloxComponents::withThemeManager(widget, manager);
        return widget;
    }();
    return *scope;
}

namespace {

// A painter that draws `data` with `paint` in the report scope's theme.
template <typename Data, typename Paint>
ReportChartPainter painterFor(Data data, ChartStyle style, Paint paint) {
    return [data = std::move(data), style = std::move(style), paint](QPainter& painter, const QRectF& rect) {
        paint(painter, rect, data, style, reportChartScope());
    };
}

} // namespace

ReportChartPainter reportChart(DonutChartData data, ChartStyle style) {
    return painterFor(std::move(data), std::move(style),
                      [](QPainter& p, const QRectF& r, const auto& d, const auto& s, QWidget& w) { paintDonutChart(p, r, d, s, w); });
}

ReportChartPainter reportChart(HorizontalBarChartData data, ChartStyle style) {
    return painterFor(std::move(data), std::move(style), [](QPainter& p, const QRectF& r, const auto& d, const auto& s,
                                                            QWidget& w) { paintHorizontalBarChart(p, r, d, s, w); });
}

ReportChartPainter reportChart(LineChartData data, ChartStyle style) {
    return painterFor(std::move(data), std::move(style),
                      [](QPainter& p, const QRectF& r, const auto& d, const auto& s, QWidget& w) { paintLineChart(p, r, d, s, w); });
}

ReportChartPainter reportChart(RangeBarChartData data, ChartStyle style) {
    return painterFor(std::move(data), std::move(style), [](QPainter& p, const QRectF& r, const auto& d, const auto& s,
                                                            QWidget& w) { paintRangeBarChart(p, r, d, s, w); });
}

ReportChartPainter reportChart(PerformanceLevelBarData data, ChartStyle style) {
    return painterFor(std::move(data), std::move(style), [](QPainter& p, const QRectF& r, const auto& d, const auto& s,
                                                            QWidget& w) { paintPerformanceLevelBar(p, r, d, s, w); });
}

} // namespace ChartComponents
