// A themed remote image: while the image loads, a rounded placeholder surface
// with an optional progress wheel; when it has loaded, the image fitted or
// filled into the frame; when loading fails, a surface with the failure
// symbol and an optional "Failed to load". The view model records the phase
// last shown in `loadingState`. Fetching is RemoteImageLoader's
// (RemoteImage.h: https, http only on loopback, a byte cap, a stall time-out,
// the newer load wins).
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <optional>

class QNetworkAccessManager;

namespace PeloxComponents::Kit {

class KitLoop;
class RemoteImageLoader;

struct ThemedAsyncImageModel {
    enum class ContentMode { fit, fill };
    std::optional<QUrl> url;
    ContentMode contentMode = ContentMode::fit;
    std::optional<QString> accessibilityLabel;

    // The address parsed from `text`; absent when there is none or it does
    // not parse.
    static ThemedAsyncImageModel fromUrlString(const std::optional<QString>& text,
                                               std::optional<QString> accessibilityLabel = {});
    static ThemedAsyncImageModel fit(std::optional<QUrl> url, std::optional<QString> accessibilityLabel = {});
    static ThemedAsyncImageModel fill(std::optional<QUrl> url, std::optional<QString> accessibilityLabel = {});
    bool operator==(const ThemedAsyncImageModel&) const = default;
};

struct ThemedAsyncImageTheme {
    struct ImageSize {
        enum class Kind { custom, thumbnail, small, medium, card, large, hero };
        Kind kind = Kind::medium;
        // For custom: an absent value leaves that axis free.
        std::optional<double> width;
        std::optional<double> height;

        static ImageSize custom(std::optional<double> width, std::optional<double> height) {
            return {Kind::custom, width, height};
        }
        static ImageSize of(Kind kind) { return {kind, std::nullopt, std::nullopt}; }
        // The frame's width and height (absent: free).
        std::optional<double> frameWidth() const;
        std::optional<double> frameHeight() const;
        // The progress wheel's side and the failure symbol's size.
        double progressSide() const;
        double iconSize() const;
        bool operator==(const ImageSize& other) const {
            return kind == other.kind && (kind != Kind::custom || (width == other.width && height == other.height));
        }
    };

    ImageSize size = ImageSize::of(ImageSize::Kind::medium);
    double cornerRadius = 8;
    bool showLoadingIndicator = true;
    bool showFailureText = true;
    QString placeholderIcon = QStringLiteral("photo");
    QString failureIcon = QStringLiteral("exclamationmark.triangle");

    static const ThemedAsyncImageTheme& default_();
    static const ThemedAsyncImageTheme& thumbnail();
    static const ThemedAsyncImageTheme& small();
    static const ThemedAsyncImageTheme& medium();
    static const ThemedAsyncImageTheme& card();
    static const ThemedAsyncImageTheme& large();
    static const ThemedAsyncImageTheme& hero();
    static const ThemedAsyncImageTheme& avatarSmall();
    static const ThemedAsyncImageTheme& avatarMedium();
    static const ThemedAsyncImageTheme& avatarLarge();
    static const ThemedAsyncImageTheme& gridItem();
    static const ThemedAsyncImageTheme& listThumbnail();
};

class ThemedAsyncImageViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    enum class LoadingState { idle, loading, success, failure };

    explicit ThemedAsyncImageViewModel(ThemedAsyncImageModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}

    const ThemedAsyncImageModel& model() const { return m_model; }
    // A model of another address starts a new load in the views over it.
    void setModel(ThemedAsyncImageModel model) { assign(m_model, std::move(model)); }
    LoadingState loadingState() const { return m_loadingState; }
    void setLoadingState(LoadingState state) { assign(m_loadingState, state); }

private:
    ThemedAsyncImageModel m_model;
    LoadingState m_loadingState = LoadingState::idle;
};

// The phase a view shows for the loader's phase: idle and loading show the
// placeholder (loading), loaded the image (success), failed the failure
// surface (failure).
ThemedAsyncImageViewModel::LoadingState asyncImageStateForPhase(int loaderPhase);

class ThemedAsyncImage final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedAsyncImage(ThemedAsyncImageViewModel* viewModel, ThemedAsyncImageTheme imageTheme,
                     QNetworkAccessManager* network = nullptr, QWidget* parent = nullptr);
    ThemedAsyncImage(std::optional<QUrl> url, ThemedAsyncImageTheme imageTheme, QNetworkAccessManager* network = nullptr,
                     QWidget* parent = nullptr);

    ThemedAsyncImageViewModel* viewModel() const { return m_viewModel; }
    RemoteImageLoader* loader() const { return m_loader; }
    // The state the view shows now.
    ThemedAsyncImageViewModel::LoadingState shownState() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void reload();
    void recordShown();

    QPointer<ThemedAsyncImageViewModel> m_viewModel;
    ThemedAsyncImageTheme m_imageTheme;
    RemoteImageLoader* m_loader;
    KitLoop* m_wheel;
    std::optional<QUrl> m_loadedUrl;
    bool m_started = false;
};

} // namespace PeloxComponents::Kit
