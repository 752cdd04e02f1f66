// The panel the design system puts behind grouped content: the content padded
// (16 points on every edge unless insets are given), on a rounded panel that
// is either the regular material (a translucent fill) or the theme's solid
// card background, with a border stroked inside its edge.
//
// The look follows the effective accessibility conditions: under reduce
// transparency the material becomes the solid card background (its 1-point
// separator border stays); under increased contrast every panel gets a
// 2-point border in the theme's text colour; otherwise a filled panel has no
// border and a material panel a 1-point border in the separator colour.
//
// CardSurface takes its corner radius from the caller; with
// `themedRadius` it follows the design theme's card radius (ThemedCardSurface).
// BrandSeparator is a one-point divider in the theme's separator colour.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <QFrame>
#include <QMargins>
#include <QWidget>

#include <optional>

namespace PeloxDesignSystem {

struct CardSurfaceLook {
    enum class Fill { material, cardBackground };
    enum class Border { none, separator, text };

    Fill fill = Fill::material;
    Border border = Border::separator;
    double borderWidth = 1;

    bool operator==(const CardSurfaceLook&) const = default;
};

class CardSurface : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    enum class Treatment { material, filled };

    static CardSurfaceLook look(Treatment treatment, bool reduceTransparency, bool increasedContrast);

    // A surface with its own corner radius (none: the design theme's card radius).
    CardSurface(std::optional<double> radius, Treatment treatment = Treatment::material,
                std::optional<PeloxComponents::EdgeInsets> insets = std::nullopt, QWidget* parent = nullptr);

    Treatment treatment() const { return m_treatment; }
    double radius() const;
    CardSurfaceLook currentLook() const;

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::optional<double> m_radius;
    Treatment m_treatment;
};

// The design theme's card radius: CardSurface with no radius of its own.
class ThemedCardSurface : public CardSurface {
    Q_OBJECT

public:
    explicit ThemedCardSurface(Treatment treatment = Treatment::filled,
                               std::optional<PeloxComponents::EdgeInsets> insets = std::nullopt, QWidget* parent = nullptr)
        : CardSurface(std::nullopt, treatment, insets, parent) {}
};

class BrandSeparator : public PeloxComponents::Themed<QFrame> {
    Q_OBJECT

public:
    explicit BrandSeparator(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace PeloxDesignSystem
