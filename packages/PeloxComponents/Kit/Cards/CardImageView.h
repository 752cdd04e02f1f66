// An image slot of a card: a rounded tile on a fill that shows a spinner
// while its RemoteImageLoader loads, the picture scaled to fill (cropped to
// the corners) once loaded, and a placeholder symbol when the load failed
// or there is no address. A slot has a fixed size, or a fixed height and
// the width its layout gives it.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QImage>
#include <QUrl>
#include <QWidget>

#include <optional>

class QNetworkAccessManager;

namespace PeloxComponents::Kit {

class KitLoop;
class RemoteImageLoader;

struct CardImageSlotStyle {
    QSizeF size{56, 56};
    double cornerRadius = 12;
    ThemeColor backgroundColor;
    ThemeColor placeholderColor;
    QString placeholderSymbol = QStringLiteral("photo.fill");
    // The placeholder symbol's side as a share of the slot's width, unless
    // `placeholderSide` fixes it.
    double placeholderScale = 0.35;
    std::optional<double> placeholderSide;
    // Fills behind the spinner and behind the placeholder of a failed load,
    // when they differ from `backgroundColor`.
    std::optional<ThemeColor> loadingBackgroundColor;
    std::optional<ThemeColor> failedBackgroundColor;
    // Takes the width offered (size.width() is then only the width it asks for).
    bool stretchesWidth = false;
    bool operator==(const CardImageSlotStyle&) const = default;
};

// What a slot shows in each state.
enum class CardImageSlotState { placeholder, loading, loaded, failed };

struct CardImageSlotLook {
    ThemeColor fill;
    bool showsSpinner = false;
    bool showsPicture = false;
    std::optional<QString> symbol;
    double symbolSide = 0;
    bool operator==(const CardImageSlotLook&) const = default;
};

CardImageSlotLook cardImageSlotLook(const CardImageSlotStyle& style, CardImageSlotState state);

class CardImageView final : public Themed<QWidget> {
    Q_OBJECT

public:
    // `network` is the manager to fetch with (the kit's shared one when null).
    explicit CardImageView(QWidget* parent = nullptr, QNetworkAccessManager* network = nullptr);

    void setStyle(CardImageSlotStyle style);
    const CardImageSlotStyle& style() const { return m_style; }
    // Loads `url` (https, or http on this computer); an empty URL shows the
    // placeholder.
    void load(const QUrl& url);
    // Shows a picture that needs no loading (a null one shows the placeholder).
    void showImage(QImage image);
    RemoteImageLoader* loader() const { return m_loader; }
    CardImageSlotState state() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RemoteImageLoader* m_loader;
    KitLoop* m_spinner;
    CardImageSlotStyle m_style;
    QImage m_localImage;
};

} // namespace PeloxComponents::Kit
