// The kit's icon and image views:
//   - IconContainer: a symbol centred on a filled disc (five sizes);
//   - LayeredIcon: a symbol on a filled circle with a soft glow and a ring;
//   - ImagePlaceholder: a symbol in a rounded square of three sizes that
//     stands in for a missing image;
//   - TimeoutAsyncImage: fetches a remote image (RemoteImage.h) and shows the
//     host's content view for it, or the host's placeholder while there is
//     none; a new placeholder is made for each of loading, failed and idle;
//   - Avatar: a person's photo on a round background, else a symbol (a
//     fallback with a ".") or the fallback text;
//   - AspectRatioImage: an image at a fixed width-to-height ratio with
//     rounded corners: a remote image, else a resource image, else a
//     placeholder symbol.
// See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Images/RemoteImage.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

// ---- Icon container ----

struct IconContainerModel {
    QString iconName;
    ThemeColor color;
    std::optional<QString> accessibilityIdentifier;
    bool operator==(const IconContainerModel&) const = default;
};

struct IconContainerTheme {
    double size = 48;
    double iconSize = 24;
    // Carried for hosts: the border is drawn 1 point wide.
    double borderWidth = 1;
    ThemeColor iconColor;
    ThemeColor borderColor;
    bool usesGlassEffect = false;

    static IconContainerTheme fromTheme(const Theme& theme);
    static IconContainerTheme standard();
    static IconContainerTheme small();
    static IconContainerTheme large();
    static IconContainerTheme extraLarge();
    static IconContainerTheme borderless();
};

class IconContainerViewModel final : public KitViewModel {
public:
    explicit IconContainerViewModel(IconContainerModel model, bool isDisabled = false, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled) {}
    const IconContainerModel& model() const { return m_model; }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }

private:
    IconContainerModel m_model;
    bool m_isDisabled;
};

struct KitIconLook {
    QString symbol;
    double symbolSize = 24;
    ThemeColor symbolColor;
    double side = 48;
    KitBackground background;
    double opacity = 1;
    QString accessibilityIdentifier;
    bool operator==(const KitIconLook&) const = default;
};

KitIconLook iconContainerLook(const IconContainerTheme& theme, const IconContainerViewModel& viewModel);

// ---- Layered icon ----

struct LayeredIconModel {
    QString iconName;
    ThemeColor color;
    std::optional<QString> accessibilityIdentifier;
    bool operator==(const LayeredIconModel&) const = default;
};

struct LayeredIconTheme {
    double containerSize = 44;
    double iconSize = 18;
    double glowRadius = 4;
    ThemeColor borderColor;
    double borderWidth = 1.5;

    // Always the standard values: the layered icon reads nothing of a theme.
    static LayeredIconTheme fromTheme(const Theme& theme);
    static LayeredIconTheme small();
    static LayeredIconTheme standard();
    static LayeredIconTheme large();
    static LayeredIconTheme extraLarge();
    static LayeredIconTheme compact();
    static LayeredIconTheme prominent();
    static LayeredIconTheme hero();
};

class LayeredIconViewModel final : public KitViewModel {
public:
    explicit LayeredIconViewModel(LayeredIconModel model, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)) {}
    const LayeredIconModel& model() const { return m_model; }
    // Hosts hide the icon by this flag; the icon hides while it is false.
    bool isVisible() const { return m_isVisible; }
    void setVisible(bool value) { assign(m_isVisible, value); }
    void toggleVisibility() { setVisible(!m_isVisible); }

private:
    LayeredIconModel m_model;
    bool m_isVisible = true;
};

// ---- Image placeholder ----

struct ImagePlaceholderModel {
    enum class Size { small, medium, large };
    QString icon;
    Size size = Size::medium;
    std::optional<double> cornerRadius;

    static double dimension(Size size);
    static double symbolSize(Size size);
    bool operator==(const ImagePlaceholderModel&) const = default;
};

struct ImagePlaceholderTheme {
    ThemeColor backgroundColor;
    ThemeColor iconColor;
    double cornerRadius = 12;
    bool usesGlassEffect = false;

    static ImagePlaceholderTheme fromTheme(const Theme& theme);
    static ImagePlaceholderTheme standard();
};

class ImagePlaceholderViewModel final : public KitViewModel {
public:
    explicit ImagePlaceholderViewModel(ImagePlaceholderModel model, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)) {}
    const ImagePlaceholderModel& model() const { return m_model; }

private:
    ImagePlaceholderModel m_model;
};

KitIconLook imagePlaceholderLook(const ImagePlaceholderTheme& theme, const ImagePlaceholderModel& model);

// ---- Avatar ----

struct AvatarModel {
    std::optional<QUrl> imageURL;
    QString fallback;
    double size = 40;
    bool operator==(const AvatarModel&) const = default;
};

struct AvatarTheme {
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor borderColor;
    double borderWidth = 0;
    ThemeFont font;
    bool usesGlassEffect = false;

    static AvatarTheme fromTheme(const Theme& theme);
    static AvatarTheme standard();
    static AvatarTheme bordered();
    static AvatarTheme tinted();
};

class AvatarViewModel final : public KitViewModel {
public:
    explicit AvatarViewModel(AvatarModel model, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)) {}
    const AvatarModel& model() const { return m_model; }

private:
    AvatarModel m_model;
};

// Whether the fallback names a symbol (it holds a ".") or is text to show.
bool avatarFallbackIsSymbol(const QString& fallback);

struct AvatarLook {
    double side = 40;
    KitBackground background;
    std::optional<QString> symbol;
    std::optional<QString> text;
    ThemeFont font;
    ThemeColor foreground;
    QString accessibleName;
    bool operator==(const AvatarLook&) const = default;
};

AvatarLook avatarLook(const AvatarTheme& theme, const AvatarModel& model);

// ---- Aspect ratio image ----

struct AspectRatioImageModel {
    struct AspectRatio {
        enum class Kind { custom, square, portrait4x5, landscape16x9 };
        Kind kind = Kind::square;
        double customValue = 1;
        static AspectRatio custom(double value) { return {Kind::custom, value}; }
        double value() const;
        bool operator==(const AspectRatio&) const = default;
    };
    std::optional<QUrl> url;
    // A Qt resource path (":/…"), used when there is no address.
    std::optional<QString> bundleImageName;
    QString placeholder = QStringLiteral("photo");
    std::optional<double> cornerRadius;
    AspectRatio ratio;
    bool operator==(const AspectRatioImageModel&) const = default;
};

struct AspectRatioImageTheme {
    ThemeColor backgroundColor;
    ThemeColor placeholderColor;
    double defaultCornerRadius = 12;
    double placeholderSize = 24;
    bool usesGlassEffect = false;

    static AspectRatioImageTheme fromTheme(const Theme& theme);
    static AspectRatioImageTheme standard();
};

// The largest size of `ratio` (width / height) inside `offered`.
QSizeF aspectFitSize(double ratio, const QSizeF& offered);
QString aspectRatioImageAccessibleName(const AspectRatioImageModel& model);

// ---- Widgets ----

// The painter of the icon container, the placeholder and the layered icon.
class KitIconView final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit KitIconView(IconContainerViewModel* viewModel, std::optional<IconContainerTheme> theme = std::nullopt,
                         QWidget* parent = nullptr);
    explicit KitIconView(ImagePlaceholderViewModel* viewModel, std::optional<ImagePlaceholderTheme> theme = std::nullopt,
                         QWidget* parent = nullptr);
    explicit KitIconView(LayeredIconViewModel* viewModel, std::optional<LayeredIconTheme> theme = std::nullopt,
                         QWidget* parent = nullptr);

    KitIconLook look() const;
    QSize sizeHint() const override;
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QPointer<IconContainerViewModel> m_container;
    std::optional<IconContainerTheme> m_containerTheme;
    QPointer<ImagePlaceholderViewModel> m_placeholder;
    std::optional<ImagePlaceholderTheme> m_placeholderTheme;
    QPointer<LayeredIconViewModel> m_layered;
    std::optional<LayeredIconTheme> m_layeredTheme;
};

class TimeoutAsyncImage final : public QWidget {
    Q_OBJECT

public:
    using Content = std::function<QWidget*(const QImage&, QWidget* parent)>;
    using Placeholder = std::function<QWidget*(QWidget* parent)>;

    // `timeout` in seconds bounds a stalled transfer.
    TimeoutAsyncImage(std::optional<QUrl> url, double timeout, Content content, Placeholder placeholder,
                      QWidget* parent = nullptr, QNetworkAccessManager* network = nullptr);

    const std::optional<QUrl>& url() const { return m_url; }
    // A new address starts a new load; none leaves everything as it is.
    void setUrl(const std::optional<QUrl>& url);
    RemoteImageLoader* loader() const { return m_loader; }
    // The widget shown now (the content or a placeholder).
    QWidget* shown() const { return m_shown; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void startLoad();

    std::optional<QUrl> m_url;
    Content m_content;
    Placeholder m_placeholder;
    RemoteImageLoader* m_loader;
    QPointer<QWidget> m_shown;
    RemoteImageLoader::Phase m_shownPhase = RemoteImageLoader::Phase::idle;
    bool m_builtOnce = false;
};

class Avatar final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit Avatar(AvatarViewModel* viewModel, std::optional<AvatarTheme> theme = std::nullopt,
                    QWidget* parent = nullptr, QNetworkAccessManager* network = nullptr);
    AvatarLook look() const;
    RemoteImageLoader* loader() const { return m_loader; }
    QSize sizeHint() const override;
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<AvatarViewModel> m_viewModel;
    std::optional<AvatarTheme> m_explicitTheme;
    RemoteImageLoader* m_loader;
};

class AspectRatioImage final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit AspectRatioImage(AspectRatioImageModel model, std::optional<AspectRatioImageTheme> theme = std::nullopt,
                              QWidget* parent = nullptr, QNetworkAccessManager* network = nullptr);
    const AspectRatioImageModel& model() const { return m_model; }
    RemoteImageLoader* loader() const { return m_loader; }
    AspectRatioImageTheme effective() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AspectRatioImageModel m_model;
    std::optional<AspectRatioImageTheme> m_explicitTheme;
    RemoteImageLoader* m_loader = nullptr;
    QImage m_bundleImage;
};

} // namespace PeloxComponents::Kit
