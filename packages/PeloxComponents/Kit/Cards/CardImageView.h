// An image slot of a card: a fixed-size rounded tile on a fill that shows a
// spinner while its CardImageLoader loads, the picture scaled to fill
// (cropped to the corners) once loaded, and a placeholder symbol when the
// load failed.
#pragma once

#include "PeloxComponents/Kit/Cards/CardImageLoader.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

namespace PeloxComponents::Kit {

class KitLoop;

struct CardImageSlotStyle {
    QSizeF size{56, 56};
    double cornerRadius = 12;
    ThemeColor backgroundColor;
    ThemeColor placeholderColor;
    QString placeholderSymbol = QStringLiteral("photo.fill");
    // The placeholder symbol's side as a share of the slot's width.
    double placeholderScale = 0.35;
    bool operator==(const CardImageSlotStyle&) const = default;
};

class CardImageView final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit CardImageView(QWidget* parent = nullptr, CardImageLimits limits = {});

    void setStyle(CardImageSlotStyle style);
    void load(const QUrl& url) { m_loader->load(url); }
    // Shows a picture that needs no loading (a null one shows the placeholder).
    void showImage(QImage image);
    CardImageLoader* loader() const { return m_loader; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CardImageLoader* m_loader;
    KitLoop* m_spinner;
    CardImageSlotStyle m_style;
    QImage m_localImage;
};

} // namespace PeloxComponents::Kit
