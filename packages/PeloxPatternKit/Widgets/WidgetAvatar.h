// A round avatar: the person's picture scaled to fill the circle, or without
// one the first two characters of the initials on a gradient from the soft
// accent to the accent, in a colour readable on the accent (the on-accent
// colour when it reads). The side is the given size, else the lead avatar's
// (44, 32 compact); initials take the body font from that side up and the
// caption font below it. Hidden from assistive technologies.
#pragma once

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

namespace PeloxPatternKit {

class WidgetAvatar : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    WidgetAvatar(QPixmap image, QString initials, std::optional<double> size = std::nullopt, QWidget* parent = nullptr);

    // The side drawn; a template with its own sizing rule overrides it.
    virtual double side() const;
    // The characters drawn: the first two of the initials, none with a picture.
    QString shownInitials() const;

    QSize sizeHint() const override;

    // Draws one avatar into `rect` (a square); the stack draws its avatars this way too.
    static void paintAvatar(QPainter& painter, const QRectF& rect, const QPixmap& image, const QString& initials,
                            const PeloxDesignSystem::DesignTheme& theme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_image;
    QString m_initials;
    std::optional<double> m_size;
};

} // namespace PeloxPatternKit
