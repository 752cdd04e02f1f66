// The brand button styles: one look for every button of the design system,
// driven by the design theme. Four styles (prominent, secondary, destructive
// and the compact widget style) each pass their parameters to one treatment,
// which decides the tint, fill, border and text colours by emphasis, enabled
// state and control appearance; the corner radius, paddings, font and letter
// tracking by sizing, label kind, control size and density; the pressed and
// disabled opacity; and the reduce-transparency and increased-contrast
// variants. brandButtonLook() computes all of it as a value; BrandButton is
// the push button that draws it, with the press feedback animated through
// MotionAware (a spring of 0.5 seconds, damping 0.85), unless motion is reduced.
#pragma once

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>

#include <optional>

namespace PeloxDesignSystem {

class MotionAware;

enum class BrandButtonEmphasis { prominent, secondary, destructive };
enum class BrandButtonSizing { app, reference };
enum class BrandButtonLabel { text, iconAndText, icon };

struct BrandButtonTreatment {
    BrandButtonEmphasis emphasis = BrandButtonEmphasis::prominent;
    BrandButtonSizing sizing = BrandButtonSizing::app;
    BrandButtonLabel label = BrandButtonLabel::text;
    std::optional<QColor> tintOverride;
    bool widget = false;
    bool fills = false;

    static BrandButtonTreatment prominent(BrandButtonSizing sizing = BrandButtonSizing::app,
                                          BrandButtonLabel label = BrandButtonLabel::text);
    static BrandButtonTreatment secondary(BrandButtonSizing sizing = BrandButtonSizing::app,
                                          BrandButtonLabel label = BrandButtonLabel::text);
    static BrandButtonTreatment destructive();
};

// The compact buttons of widget templates.
struct WidgetButtonStyle {
    enum class Kind { primary, secondary, icon, tile };
    Kind kind = Kind::primary;
    std::optional<QColor> tint;

    static WidgetButtonStyle primary(std::optional<QColor> tint = std::nullopt) { return {Kind::primary, tint}; }
    static WidgetButtonStyle icon() { return {Kind::icon, std::nullopt}; }
    static WidgetButtonStyle tile() { return {Kind::tile, std::nullopt}; }

    BrandButtonTreatment treatment() const;
    // Widget buttons always measure at the small control size.
    static constexpr ControlSize controlSize = ControlSize::small;
};

struct BrandButtonConditions {
    ControlSize controlSize = ControlSize::regular;
    bool enabled = true;
    bool pressed = false;
    bool increasedContrast = false;
    bool reduceTransparency = false;
};

struct BrandButtonLook {
    double cornerRadius = 0;
    double horizontalPadding = 0;
    double verticalPadding = 0;
    double tracking = 0;
    QFont font;
    QColor text;
    // The fill: a colour, or the regular material (a translucent card colour).
    QColor fill;
    bool materialFill = false;
    std::optional<QColor> border;
    double borderWidth = 0;
    double opacity = 1;
    // 1 for a widget (one line), 0 for no limit.
    int lineLimit = 0;
    bool fixedWidth = false;
    // The square frame of an icon-only widget button.
    std::optional<double> iconFrame;
};

BrandButtonLook brandButtonLook(const BrandButtonTreatment& treatment, const BrandButtonConditions& conditions,
                                const DesignTheme& theme, double glyphScale = 1.0);

class BrandButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT

public:
    explicit BrandButton(const QString& text, BrandButtonTreatment treatment = BrandButtonTreatment::prominent(),
                         QWidget* parent = nullptr);

    const BrandButtonTreatment& treatment() const { return m_treatment; }
    void setTreatment(BrandButtonTreatment treatment);
    ControlSize controlSize() const { return m_controlSize; }
    void setControlSize(ControlSize size);
    BrandButtonLook currentLook() const;
    // A design glyph drawn in the button's text colour, `side` points square,
    // in place of the icon (an icon-only chevron, a close cross).
    void setGlyph(const QString& name, double side);
    QString glyph() const { return m_glyph; }
    // The opacity drawn now (the press feedback may be between two values).
    double drawnOpacity() const { return m_opacity; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void pressChanged();

    BrandButtonTreatment m_treatment;
    ControlSize m_controlSize = ControlSize::regular;
    double m_opacity = 1;
    MotionAware* m_press = nullptr;
    QString m_glyph;
    double m_glyphSide = 0;
};

} // namespace PeloxDesignSystem
