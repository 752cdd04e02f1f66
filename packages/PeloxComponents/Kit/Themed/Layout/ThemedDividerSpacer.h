// A themed divider (a line of the model's direction, thickness and colour,
// stretched along its direction) and a themed spacer (stretch with a minimum
// length that is a spacing step of the theme). Neither keeps a component
// theme; the theme types carry the same choices with presets.
//
// The static views (`ThemedDivider::thin()` ...) are built over view models
// shared by the whole process: a change of one shows in every view built
// over it. `resetShared()` gives them their first models again.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace PeloxComponents::Kit {

// A default-built model is a horizontal, thin line in the separator colour, since the members
// below take the first orientation, Kind::thin and Kind::separator.
struct ThemedDividerModel {
    enum class Orientation { horizontal, vertical };
    struct Thickness {
        enum class Kind { custom, thin, medium, thick };
        Kind kind = Kind::thin;
        // Has a meaning only while kind is custom; of() stores 0 here, so of(Kind::custom) would
        // describe a line of thickness 0. Use custom() to carry a number.
        double value = 0;
        static Thickness custom(double value) { return {Kind::custom, value}; }
        static Thickness of(Kind kind) { return {kind, 0}; }
        // thin 1, medium 2, thick 4, custom its value.
        double points() const;
        // The value counts only between two custom thicknesses: thin with value 0 equals thin with
        // value 5, but custom 1 and custom 2 differ. Custom 1 and thin also differ, although both
        // measure 1 point, because the kinds are compared first.
        bool operator==(const Thickness& other) const {
            return kind == other.kind && (kind != Kind::custom || value == other.value);
        }
    };
    struct ColorStyle {
        enum class Kind { custom, separator, primary, secondary, accent };
        Kind kind = Kind::separator;
        // Left as an invalid QColor by of(), so read it only when kind is custom.
        QColor color;
        static ColorStyle custom(QColor color) { return {Kind::custom, std::move(color)}; }
        static ColorStyle of(Kind kind) { return {kind, {}}; }
        // Same rule as for Thickness: a colour left over in a non-custom style does not make two
        // styles differ.
        bool operator==(const ColorStyle& other) const {
            return kind == other.kind && (kind != Kind::custom || color == other.color);
        }
    };

    Orientation orientation = Orientation::horizontal;
    Thickness thickness;
    ColorStyle color;

    static const ThemedDividerModel& default_();
    static const ThemedDividerModel& horizontal();
    static const ThemedDividerModel& vertical();
    static const ThemedDividerModel& thin();
    static const ThemedDividerModel& medium();
    static const ThemedDividerModel& thick();
    static const ThemedDividerModel& accent();
    static const ThemedDividerModel& primary();
    // Compares member by member through the operators above, so their rule about ignored values
    // holds for the whole model too. A new member joins the comparison by itself.
    bool operator==(const ThemedDividerModel&) const = default;
};

// Holds the same three choices as the model but is a type of its own, without a comparison or a
// conversion. To show a preset, copy its fields into a ThemedDividerModel; secondary,
// verticalAccent and thickSeparator have no model preset of the same name.
struct ThemedDividerTheme {
    ThemedDividerModel::Orientation orientation = ThemedDividerModel::Orientation::horizontal;
    ThemedDividerModel::Thickness thickness;
    ThemedDividerModel::ColorStyle color;

    static const ThemedDividerTheme& default_();
    static const ThemedDividerTheme& horizontal();
    static const ThemedDividerTheme& vertical();
    static const ThemedDividerTheme& thin();
    static const ThemedDividerTheme& medium();
    static const ThemedDividerTheme& thick();
    static const ThemedDividerTheme& accent();
    static const ThemedDividerTheme& primary();
    static const ThemedDividerTheme& secondary();
    static const ThemedDividerTheme& verticalAccent();
    static const ThemedDividerTheme& thickSeparator();
};

class ThemedDividerViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    // Primary has no factory on ThemedDivider; such a divider is built by passing the address of
    // shared(Shared::primary) to the constructor.
    enum class Shared { horizontal, vertical, thin, medium, thick, accent, primary };

    // Without a parent the caller owns the view model and must keep it alive for as long as views
    // are to follow it.
    explicit ThemedDividerViewModel(ThemedDividerModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    static ThemedDividerViewModel& shared(Shared which);
    static void resetShared();

    const ThemedDividerModel& model() const { return m_model; }
    void setModel(ThemedDividerModel model) { assign(m_model, std::move(model)); }
    // Needs no theme, unlike color(): a theme change can alter the line's colour but not its
    // thickness.
    double thicknessValue() const { return m_model.thickness.points(); }
    QColor color(const ResolvedTheme& theme) const;

private:
    ThemedDividerModel m_model;
};

class ThemedDivider final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ThemedDivider(ThemedDividerViewModel* viewModel, QWidget* parent = nullptr);
    ThemedDivider(ThemedDividerModel model, QWidget* parent = nullptr);
    // Dividers over the shared view model of the same name.
    static ThemedDivider* horizontal(QWidget* parent = nullptr);
    static ThemedDivider* vertical(QWidget* parent = nullptr);
    static ThemedDivider* thin(QWidget* parent = nullptr);
    static ThemedDivider* medium(QWidget* parent = nullptr);
    static ThemedDivider* thick(QWidget* parent = nullptr);
    static ThemedDivider* accent(QWidget* parent = nullptr);

    ThemedDividerViewModel* viewModel() const { return m_viewModel; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyModel();

    // Turns null by itself when the view model is destroyed, which can happen before the divider
    // goes. Check it before use; viewModel() can return null for the same reason.
    QPointer<ThemedDividerViewModel> m_viewModel;
};

struct ThemedSpacerModel {
    struct SpacingValue {
        enum class Kind { custom, flexible, compact, comfortable, spacious };
        Kind kind = Kind::flexible;
        // Read for custom only, as with the divider's thickness; the steps take their length from
        // the theme and keep 0 here.
        double value = 0;
        static SpacingValue custom(double value) { return {Kind::custom, value}; }
        static SpacingValue of(Kind kind) { return {kind, 0}; }
        bool operator==(const SpacingValue& other) const {
            return kind == other.kind && (kind != Kind::custom || value == other.value);
        }
    };
    // Absent and flexible both resolve to no minimum, yet they are not equal: an empty optional
    // differs from one holding Kind::flexible. Replacing one by the other is therefore a change of
    // the model, though the length stays the same.
    std::optional<SpacingValue> minLength;

    static const ThemedSpacerModel& default_();
    static const ThemedSpacerModel& flexible();
    static const ThemedSpacerModel& compact();
    static const ThemedSpacerModel& comfortable();
    static const ThemedSpacerModel& spacious();
    bool operator==(const ThemedSpacerModel&) const = default;
};

struct ThemedSpacerTheme {
    // Not optional here, so a default-built theme says flexible where a default-built model says
    // nothing; both lead to no minimum length.
    ThemedSpacerModel::SpacingValue minLength;

    static const ThemedSpacerTheme& default_();
    static const ThemedSpacerTheme& flexible();
    static const ThemedSpacerTheme& compact();
    static const ThemedSpacerTheme& comfortable();
    static const ThemedSpacerTheme& spacious();
};

class ThemedSpacerViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    enum class Shared { flexible, compact, comfortable, spacious };

    explicit ThemedSpacerViewModel(ThemedSpacerModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    static ThemedSpacerViewModel& shared(Shared which);
    static void resetShared();
    // Takes a parent and returns a pointer, unlike shared(), because a custom length has no slot
    // among the shared models.
    static ThemedSpacerViewModel* custom(double length, QObject* parent = nullptr);

    const ThemedSpacerModel& model() const { return m_model; }
    void setModel(ThemedSpacerModel model) { assign(m_model, std::move(model)); }
    // The minimum length: none for absent and flexible, the theme's small,
    // medium or large spacing for the steps, custom its value.
    std::optional<double> resolvedMinLength(const ResolvedTheme& theme) const;

private:
    ThemedSpacerModel m_model;
};

// Stretch along its parent layout's direction (both ways outside a row or
// column), at least the resolved minimum length long.
class ThemedSpacer final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ThemedSpacer(ThemedSpacerViewModel* viewModel, QWidget* parent = nullptr);
    // A SpacingValue is present by its type, so a spacer whose model has no minLength at all has
    // to come through the view model constructor.
    explicit ThemedSpacer(ThemedSpacerModel::SpacingValue spacing, QWidget* parent = nullptr);
    static ThemedSpacer* withMinLength(double length, QWidget* parent = nullptr);
    static ThemedSpacer* flexible(QWidget* parent = nullptr);
    static ThemedSpacer* compact(QWidget* parent = nullptr);
    static ThemedSpacer* comfortable(QWidget* parent = nullptr);
    static ThemedSpacer* spacious(QWidget* parent = nullptr);

    ThemedSpacerViewModel* viewModel() const { return m_viewModel; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // Becomes null when the view model is destroyed, so a spacer can outlive its view model; test
    // it before reading the model.
    QPointer<ThemedSpacerViewModel> m_viewModel;
};

} // namespace PeloxComponents::Kit
