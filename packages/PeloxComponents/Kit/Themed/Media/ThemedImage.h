// A themed local image: a symbol, an image resource (a Qt resource or file
// path), or the "photo" placeholder symbol, at a fixed or free frame, fitted
// or filled, optionally tinted with a colour of the theme.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace PeloxComponents::Kit {

// What to show, apart from size and tint, which belong to the theme. Equality covers every field,
// so two models that differ only in their accessibility label are unequal.
struct ThemedImageModel {
    struct ImageSource {
        enum class Kind { systemName, named, placeholder };
        Kind kind = Kind::placeholder;
        // Read according to kind: a symbol name for systemName, a path given to QImage for named.
        // It stays empty for placeholder, whose symbol themedImageLook supplies.
        QString name;

        static ImageSource systemName(QString name) { return {Kind::systemName, std::move(name)}; }
        static ImageSource named(QString name) { return {Kind::named, std::move(name)}; }
        static ImageSource placeholder() { return {}; }
        bool operator==(const ImageSource&) const = default;
    };
    enum class ContentMode { fit, fill };
    enum class RenderingMode { original, template_ };

    ImageSource source;
    // Has an effect on image resources only; a symbol is drawn in a square that fits the frame in
    // either mode.
    ContentMode contentMode = ContentMode::fit;
    // Absent means the default of the source kind: a symbol is treated as a template, a resource
    // keeps its colours.
    std::optional<RenderingMode> renderingMode;
    std::optional<QString> accessibilityLabel;

    static ThemedImageModel systemImage(QString name, std::optional<QString> accessibilityLabel = {});
    static ThemedImageModel assetImage(QString name, std::optional<QString> accessibilityLabel = {});
    static ThemedImageModel placeholder();
    bool operator==(const ThemedImageModel&) const = default;
};

struct ThemedImageTheme {
    // An absent side leaves that axis free to grow and to shrink to 0; a given side fixes it.
    struct ImageSize {
        std::optional<double> width;
        std::optional<double> height;
        static const ImageSize& small();
        static const ImageSize& medium();
        static const ImageSize& large();
        static const ImageSize& extraLarge();
        static const ImageSize& flexible();
    };
    struct TintStyle {
        enum class Kind { custom, primary, secondary, tertiary, none };
        Kind kind = Kind::none;
        // Read only when kind is custom; the other kinds take their colour from the resolved theme
        // at paint time, or have none.
        QColor color;
        static TintStyle custom(QColor color) { return {Kind::custom, std::move(color)}; }
        static TintStyle of(Kind kind) { return {kind, {}}; }
    };

    ImageSize size = ImageSize::medium();
    TintStyle tintStyle;
    // Must be true for tintStyle to count at all.
    bool useTintColor = false;

    static const ThemedImageTheme& default_();
    static const ThemedImageTheme& small();
    static const ThemedImageTheme& medium();
    static const ThemedImageTheme& large();
    static const ThemedImageTheme& extraLarge();
    static const ThemedImageTheme& flexible();
    static const ThemedImageTheme& primarySmall();
    static const ThemedImageTheme& primaryMedium();
    static const ThemedImageTheme& primaryLarge();
    static const ThemedImageTheme& secondarySmall();
    static const ThemedImageTheme& secondaryMedium();
};

// The tint, or none (the image's own colours).
std::optional<QColor> themedImageTint(const ResolvedTheme& theme, const ThemedImageTheme& imageTheme);
// Whether a symbol is drawn in the tint: template mode (and the placeholder
// always), or a symbol without a mode.
struct ThemedImageLook {
    // The symbol to draw, or the image resource to load.
    std::optional<QString> symbol;
    // themedImageLook sets either this or symbol, never both and never neither; code that builds a
    // look by hand has to do the same.
    std::optional<QString> resource;
    // When absent, a symbol is drawn in the primary text colour and a resource in its own colours.
    std::optional<QColor> tint;
    // For a resource this takes effect only when a tint is present as well.
    bool templateRendering = false;
    bool fills = false;
    QString accessibilityLabel;
};
// Depends on its arguments alone, so the result can be checked without a widget.
ThemedImageLook themedImageLook(const ResolvedTheme& theme, const ThemedImageTheme& imageTheme,
                                const ThemedImageModel& model);

class ThemedImageViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedImageViewModel(ThemedImageModel model = ThemedImageModel::placeholder(), QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    const ThemedImageModel& model() const { return m_model; }
    void setModel(ThemedImageModel model) { assign(m_model, std::move(model)); }

private:
    ThemedImageModel m_model;
};

class ThemedImage final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedImage(ThemedImageViewModel* viewModel, ThemedImageTheme imageTheme, QWidget* parent = nullptr);
    // Makes a view model of its own, which the widget owns; the constructor above leaves ownership
    // with the caller.
    ThemedImage(ThemedImageModel model, ThemedImageTheme imageTheme, QWidget* parent = nullptr);

    ThemedImageViewModel* viewModel() const { return m_viewModel; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // May become null during the widget's life, as the view model can belong to someone else.
    QPointer<ThemedImageViewModel> m_viewModel;
    // Set once at construction; the size policy is derived from it there and is not worked out
    // again.
    ThemedImageTheme m_imageTheme;
};

} // namespace PeloxComponents::Kit
