// The floating capsule the sign-in gate lays over the top edge of the
// signed-in content while the network is unreachable: a "wifi.slash" symbol
// and the message, white on the theme's warning colour, with a soft shadow.
//
// The message is shown exactly as given (plain text, no translation look-up)
// and cut after its second line; the accessible name always carries all of it.
// It watches no network itself: the gate decides when it is shown.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

namespace PeloxAuthChrome {

class OfflineStatusBanner : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit OfflineStatusBanner(QString message, QWidget* parent = nullptr);

    const QString& message() const { return m_message; }
    void setMessage(const QString& message);

    // The message as drawn in a text column of `width` pixels: at most two
    // lines, the second ending in an ellipsis when the message is longer.
    static QStringList visibleLines(const QString& message, const QFont& font, int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textWidth(int bannerWidth) const;

    QString m_message;
};

} // namespace PeloxAuthChrome
