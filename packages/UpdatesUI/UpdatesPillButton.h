// The small capsule that opens the What's New page: a sparkles symbol and an
// optional one-line label in the theme's brand colour on a faint brand-tinted
// capsule. While an update is waiting, a warning-coloured dot marks the top
// right corner and the symbol bounces (three bounces, then a two-second
// pause, unless the user asked for reduced motion). Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QString>

class QVariantAnimation;

namespace UpdatesUI {

// What the pill shows for a label and update state.
struct UpdatesPillLook {
    QString toolTip;
    QString accessibleName;
    QString accessibleDescription;
    int horizontalPadding = 0;
    bool showsLabel = false;
    bool showsDot = false;
    bool bounces = false;
    bool operator==(const UpdatesPillLook&) const = default;
};

UpdatesPillLook updatesPillLook(const QString& label, bool updateAvailable);

class UpdatesPillButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT

public:
    UpdatesPillButton(QString label, bool updateAvailable, QWidget* parent = nullptr);

    const QString& label() const { return m_label; }
    bool updateAvailable() const { return m_updateAvailable; }
    void setLabel(QString label);
    void setUpdateAvailable(bool updateAvailable);
    // The symbol's bounce is running.
    bool isBouncing() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void applyLook();
    QRectF capsuleRect() const;

    QString m_label;
    bool m_updateAvailable = false;
    double m_bounceOffset = 0;
    QVariantAnimation* m_bounce = nullptr;
};

} // namespace UpdatesUI
