// Small painted parts the list and calendar templates share: a hairline
// divider in the separator colour, a row marker (a symbol in the marker or
// secondary colour, else an 8-point dot), and a dot in a theme colour.
// Decorations only: hidden from assistive technologies.
#pragma once

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <optional>

namespace PeloxPatternKit {

class WidgetDivider : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit WidgetDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class WidgetMarker : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    WidgetMarker(std::optional<QString> symbol, std::optional<QColor> color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> m_symbol;
    std::optional<QColor> m_color;
};

// A disc of `side` points in a colour of the theme.
class WidgetThemeDot : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    using Color = QColor PeloxDesignSystem::DesignTheme::*;
    WidgetThemeDot(double side, Color color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Color m_color;
};

} // namespace PeloxPatternKit
