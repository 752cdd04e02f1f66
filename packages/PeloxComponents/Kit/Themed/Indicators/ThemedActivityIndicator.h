// A themed activity indicator: a spinning wheel tinted by the component
// theme's variant and scaled by its size, with an optional label on the
// opposite side of the position it names. While the model says it is not
// animating it shows nothing, label included.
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

struct ThemedActivityIndicatorModel {
    // The side on which the indicator sits; the label takes the other one.
    enum class LabelPosition { leading, trailing, top, bottom };
    std::optional<QString> label;
    bool isAnimating = true;
    LabelPosition position = LabelPosition::trailing;

    static ThemedActivityIndicatorModel default_();
    static ThemedActivityIndicatorModel loading();
    static ThemedActivityIndicatorModel processing();
    bool operator==(const ThemedActivityIndicatorModel&) const = default;
};

struct ThemedActivityIndicatorTheme {
    enum class Variant { primary, secondary, accent, subtle };
    enum class Size { small, medium, large };
    Variant variant = Variant::primary;
    Size size = Size::medium;
    // The gap between indicator and label; absent: the theme's medium spacing.
    std::optional<double> labelSpacing;

    static const ThemedActivityIndicatorTheme& default_();
    static const ThemedActivityIndicatorTheme& primary();
    static const ThemedActivityIndicatorTheme& secondary();
    static const ThemedActivityIndicatorTheme& accent();
    static const ThemedActivityIndicatorTheme& subtle();
    static const ThemedActivityIndicatorTheme& small();
    static const ThemedActivityIndicatorTheme& large();
    static const ThemedActivityIndicatorTheme& subtleSmall();
    static const ThemedActivityIndicatorTheme& largePrimary();
    static const ThemedActivityIndicatorTheme& spacious();
};

struct ThemedActivityIndicatorLook {
    bool visible = true;
    QColor tint;
    double scale = 1;
    // The wheel's side: the platform's 20 points times the scale.
    double side = 20;
    std::optional<QString> label;
    QFont labelFont;
    QColor labelColor;
    double gap = 12;
    bool horizontal = true;
    bool indicatorFirst = false;
};

ThemedActivityIndicatorLook themedActivityIndicatorLook(const ResolvedTheme& theme,
                                                        const ThemedActivityIndicatorTheme& indicatorTheme,
                                                        const ThemedActivityIndicatorModel& model);

class ThemedActivityIndicatorViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedActivityIndicatorViewModel(ThemedActivityIndicatorModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    // New view models over the model presets of the same names.
    static ThemedActivityIndicatorViewModel* default_(QObject* parent = nullptr);
    static ThemedActivityIndicatorViewModel* loading(QObject* parent = nullptr);
    static ThemedActivityIndicatorViewModel* processing(QObject* parent = nullptr);
    static ThemedActivityIndicatorViewModel* withLabel(QString label, ThemedActivityIndicatorModel::LabelPosition position,
                                                       QObject* parent = nullptr);

    const ThemedActivityIndicatorModel& model() const { return m_model; }
    void setModel(ThemedActivityIndicatorModel model) { assign(m_model, std::move(model)); }
    // Each changes one field in place and signals once, every time.
    void startAnimating();
    void stopAnimating();
    void toggleAnimation();
    void updateLabel(std::optional<QString> label);
    void updatePosition(ThemedActivityIndicatorModel::LabelPosition position);

private:
    ThemedActivityIndicatorModel m_model;
};

class ThemedActivityIndicator final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedActivityIndicator(ThemedActivityIndicatorViewModel* viewModel, ThemedActivityIndicatorTheme indicatorTheme,
                            QWidget* parent = nullptr);
    ThemedActivityIndicator(ThemedActivityIndicatorModel model, ThemedActivityIndicatorTheme indicatorTheme,
                            QWidget* parent = nullptr);

    ThemedActivityIndicatorViewModel* viewModel() const { return m_viewModel; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<ThemedActivityIndicatorViewModel> m_viewModel;
    ThemedActivityIndicatorTheme m_indicatorTheme;
    KitLoop* m_loop;
};

// The platform-style wheel: twelve spokes fading round, in `tint`.
void paintActivityWheel(QPainter& painter, const QRectF& frame, const QColor& tint, double turn);

} // namespace PeloxComponents::Kit
