// The small themed pieces every beta-test screen is built from: a text in a
// theme font and colour that wraps and may be held to a number of lines, a
// symbol of the icon table, a rounded surface, and a plain button showing a
// symbol. Each reads its colours from the theme when it paints or when the
// theme changes, so light, dark and custom themes all apply at once.
//
// A colour is a role of the theme at an opacity, or a colour the theme
// resolves for its scheme (a status's own platform colour, white on fills).
#pragma once

#include "QATestingKit/QATestRows.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QFont>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace QATestingKit {

using PeloxComponents::FontRole;
using PeloxComponents::ResolvedTheme;

using QAColor = std::function<QColor(const ResolvedTheme&)>;
QAColor roleColor(PeloxComponents::ColorRole role, double opacity = 1.0);
QAColor statusColorOf(QATestStatus status);
QAColor fixedColor(QColor color);

// The theme's corner radii and spacings, by name.
enum class QACorner { small, medium, large };
double cornerRadius(const ResolvedTheme& theme, QACorner corner);

class QAText : public PeloxComponents::Themed<QLabel> {
    Q_OBJECT
public:
    QAText(const QString& text, FontRole font, QAColor color, QWidget* parent = nullptr);

    void setColor(QAColor color);
    void setFontRole(FontRole font);
    void setWeight(std::optional<QFont::Weight> weight);
    // 0: no limit; otherwise the label keeps at most this many lines.
    void setMaximumLines(int lines);
    void setPointSize(std::optional<double> size);
    void themeDidChange() override;

protected:
    // The surfaces it lies on are known once it is shown.
    void showEvent(QShowEvent* event) override;

private:
    void applyLook();

    FontRole m_font;
    QAColor m_color;
    std::optional<QFont::Weight> m_weight;
    std::optional<double> m_pointSize;
    int m_maximumLines = 0;
};

class QASymbol : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    QASymbol(const char* symbol, int size, QAColor color, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    void setSymbol(const char* symbol, QAColor color);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    int m_size;
    QAColor m_color;
};

class QASurface : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    QASurface(QAColor fill, QACorner corner, QWidget* parent = nullptr);

    void setFill(QAColor fill);
    void setBorder(QAColor border);
    // A capsule instead of the theme's radius.
    void setCapsule(bool capsule);
    void setRadius(std::optional<double> radius) { m_radius = radius; update(); }
    // The fill as the theme resolves it; clear when it has none.
    QColor fillColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QAColor m_fill;
    QAColor m_border;
    QACorner m_corner;
    bool m_capsule = false;
    std::optional<double> m_radius;
};

// A flat button with a symbol (and a text beside it when given), drawn in one
// colour, optionally on a tinted circle or capsule.
class QASymbolButton : public PeloxComponents::Themed<QToolButton> {
    Q_OBJECT
public:
    QASymbolButton(const char* symbol, int iconSize, QAColor color, QWidget* parent = nullptr);

    void setSymbol(const char* symbol, QAColor color);
    void setBackground(QAColor fill, bool circle);
    void setLabelFont(FontRole font, std::optional<QFont::Weight> weight = std::nullopt);
    const QString& symbol() const { return m_symbol; }
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLook();

    QString m_symbol;
    int m_iconSize;
    QAColor m_color;
    QAColor m_fill;
    bool m_circle = true;
    FontRole m_font = FontRole::body;
    std::optional<QFont::Weight> m_weight;
};

} // namespace QATestingKit
