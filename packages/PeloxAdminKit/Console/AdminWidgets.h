// The building blocks of the admin console's screens: the named colours,
// rounded tiles, symbol and text labels, a scrolling column, and the cards
// and rows that show one figure each (statistic and section cards, metric
// and analytics cards, service, alert, performance and user-analytics rows,
// action buttons and the empty chart area). They show what their caller
// passes (the figures of AdminFigures.h) and hold no data.
//
// Tiles paint from the widget's palette (which follows the theme) with the
// named colour's tint on top; texts use the palette's roles. Main thread.
#pragma once

#include "PeloxAdminKit/Console/AdminFigures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <optional>

class QBoxLayout;
class QVBoxLayout;

namespace PeloxAdminKit {

QColor adminColor(AdminColor color);

class AdminTile : public QFrame {
    Q_OBJECT
public:
    // The tile's fill: a palette background, or the tint at `tintOpacity`.
    enum class Fill { control, window, tint };
    explicit AdminTile(QWidget* parent, Fill fill = Fill::control, AdminColor tint = AdminColor::gray,
                       qreal tintOpacity = 0.1, int radius = 10);
    // A 1-point outline in the colour at the opacity.
    void setStroke(std::optional<QColor> stroke) {
        m_stroke = stroke;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fill m_fill;
    AdminColor m_tint;
    qreal m_tintOpacity;
    int m_radius;
    std::optional<QColor> m_stroke;
};

enum class AdminText { title, headline, body, caption, value };
QLabel* adminLabel(const QString& text, AdminText style, QWidget* parent, bool secondary = false);
QLabel* adminSymbol(const char* name, int size, const QColor& color, QWidget* parent);
// A vertically scrolling page; the returned layout is the page's column.
QVBoxLayout* adminScrollPage(QWidget* owner, int spacing = 16);
// Removes and deletes every item of the layout.
void clearAdminLayout(QBoxLayout* layout);

// The dashboard's statistic tile: symbol and trend badge, value, caption.
class AdminStatCard : public AdminTile {
    Q_OBJECT
public:
    AdminStatCard(const StatFigure& figure, QWidget* parent = nullptr);
};

// The tile of one admin panel section; a click, Enter or Space activates it.
class AdminSectionCard : public AdminTile {
    Q_OBJECT
public:
    AdminSectionCard(AdminSection section, QWidget* parent = nullptr);
    AdminSection section() const { return m_section; }

signals:
    void activated(PeloxAdminKit::AdminSection section);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    AdminSection m_section;
};

// A detail screen's metric: symbol, trend, large value, caption, on a tinted tile.
class MetricCard : public AdminTile {
    Q_OBJECT
public:
    MetricCard(const StatFigure& figure, QWidget* parent = nullptr);
};

class AnalyticsCard : public AdminTile {
    Q_OBJECT
public:
    AnalyticsCard(const AnalyticsFigure& figure, QWidget* parent = nullptr);
};

class ActionButton : public QPushButton {
    Q_OBJECT
public:
    ActionButton(const QString& title, const char* icon, AdminColor color, QWidget* parent = nullptr);
};

class ServiceStatusRow : public AdminTile {
    Q_OBJECT
public:
    ServiceStatusRow(const ServiceFigure& figure, QWidget* parent = nullptr);
};

class AlertRow : public AdminTile {
    Q_OBJECT
public:
    AlertRow(const AlertFigure& figure, QWidget* parent = nullptr);
};

class PerformanceMetric : public QWidget {
    Q_OBJECT
public:
    PerformanceMetric(const PerformanceFigure& figure, QWidget* parent = nullptr);
};

// A chart area without a series to draw: its title and "No data".
class ChartPlaceholder : public AdminTile {
    Q_OBJECT
public:
    ChartPlaceholder(const QString& title, QWidget* parent = nullptr);
};

class UserAnalyticsRow : public QWidget {
    Q_OBJECT
public:
    UserAnalyticsRow(const UserAnalyticsFigure& figure, QWidget* parent = nullptr);
};

} // namespace PeloxAdminKit
