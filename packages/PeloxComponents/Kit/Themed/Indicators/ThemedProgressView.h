// A themed progress view: a determinate bar or ring for a value out of a
// total, or an indeterminate one, under an optional caption row that can show
// the percentage. The component theme picks the tint among the theme's brand
// and status colours, the caption fonts' size, linear or circular, and
// whether the percentage shows.
//
// A percentage that is not a finite whole number in range (a total of 0, a
// value that is not a number) is not shown; the bar then draws empty.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QPainter;
class QRectF;

namespace PeloxComponents::Kit {

class KitLoop;

struct ThemedProgressViewModel {
    std::optional<double> value;
    double total = 1.0;
    std::optional<QString> label;
    // Draws the indeterminate form, whatever `value` holds.
    bool isIndeterminate = true;

    // isIndeterminate exactly when `value` is absent.
    static ThemedProgressViewModel make(std::optional<double> value, double total = 1.0,
                                        std::optional<QString> label = {});
    static ThemedProgressViewModel indeterminate(std::optional<QString> label = {});
    static ThemedProgressViewModel determinate(double value, double total, std::optional<QString> label = {});
    static ThemedProgressViewModel progress(double value);

    // value / total; absent without a value or when not a finite number.
    std::optional<double> fractionCompleted() const;
    // value / total × 100 truncated toward zero; absent without a value or
    // when the result is not a finite number in the 64-bit range.
    std::optional<qint64> percentage() const;
    bool operator==(const ThemedProgressViewModel&) const = default;
};

struct ThemedProgressViewTheme {
    enum class Variant { primary, secondary, accent, success, warning, error };
    enum class Size { small, medium, large };
    enum class Style { linear, circular };
    Variant variant = Variant::primary;
    Size size = Size::medium;
    Style style = Style::linear;
    bool showPercentage = false;

    static const ThemedProgressViewTheme& default_();
    static const ThemedProgressViewTheme& primary();
    static const ThemedProgressViewTheme& secondary();
    static const ThemedProgressViewTheme& accent();
    static const ThemedProgressViewTheme& success();
    static const ThemedProgressViewTheme& warning();
    static const ThemedProgressViewTheme& error();
    static const ThemedProgressViewTheme& small();
    static const ThemedProgressViewTheme& large();
    static const ThemedProgressViewTheme& circular();
    static const ThemedProgressViewTheme& linear();
    static const ThemedProgressViewTheme& withPercentage();
    static const ThemedProgressViewTheme& largeCircular();
    static const ThemedProgressViewTheme& successWithPercentage();
};

struct ThemedProgressViewLook {
    enum class Form { indeterminate, determinate, none };
    std::optional<QString> caption;
    QFont captionFont;
    QColor captionColor;
    // "42%" in plain digits (no grouping: 1500 % reads "1500%"), when shown.
    std::optional<QString> percentage;
    QFont percentageFont;
    QColor percentageColor;
    Form form = Form::none;
    // 0 to 1 for the determinate form (clamped for drawing).
    double fraction = 0;
    bool circular = false;
    QColor tint;
    QColor track;
    double spacing = 8;
};

ThemedProgressViewLook themedProgressViewLook(const ResolvedTheme& theme, const ThemedProgressViewTheme& progressTheme,
                                              const ThemedProgressViewModel& model);

class ThemedProgressViewViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedProgressViewViewModel(ThemedProgressViewModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    // New view models over the model presets of the same names.
    static ThemedProgressViewViewModel* indeterminate(std::optional<QString> label = {}, QObject* parent = nullptr);
    static ThemedProgressViewViewModel* determinate(double value, double total, std::optional<QString> label = {},
                                                    QObject* parent = nullptr);
    static ThemedProgressViewViewModel* progress(double value, QObject* parent = nullptr);

    const ThemedProgressViewModel& model() const { return m_model; }
    void setModel(ThemedProgressViewModel model) { assign(m_model, std::move(model)); }
    // Each changes the model in place and signals once, every time; none
    // changes isIndeterminate.
    void updateValue(double value);
    void updateTotal(double total);
    void reset();
    void complete();

private:
    ThemedProgressViewModel m_model;
};

class ThemedProgressView final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedProgressView(ThemedProgressViewViewModel* viewModel, ThemedProgressViewTheme progressTheme,
                       QWidget* parent = nullptr);
    ThemedProgressView(ThemedProgressViewModel model, ThemedProgressViewTheme progressTheme, QWidget* parent = nullptr);

    ThemedProgressViewViewModel* viewModel() const { return m_viewModel; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<ThemedProgressViewViewModel> m_viewModel;
    ThemedProgressViewTheme m_progressTheme;
    KitLoop* m_loop;
};

} // namespace PeloxComponents::Kit
