// The full-window screen the sign-in gate shows in place of the sign-in
// screens while nobody is signed in and the network is unreachable: a pulsing
// "wifi.slash" badge, "You're offline" with a line on why, a small spinner and,
// when the caller gives a retry action, the "Check Connection" button.
//
// The content sits about a third of the free height from the top (one
// stretch above, two below). The view holds no state: the gate rebuilds it on
// every retry, which restarts its animation. Its retry action belongs to the
// gate, which asks the reachability monitor again and counts the retry.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace PeloxAuthChrome {

class OfflineUnauthenticatedView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // Without `onRetry` the screen has no button.
    explicit OfflineUnauthenticatedView(std::function<void()> onRetry = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace PeloxAuthChrome
