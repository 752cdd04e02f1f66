// A card that shows whether a Google account is linked and which one, and
// hands "connect" and "disconnect" back to its caller. Disconnecting asks for
// confirmation first ("Disconnect Google Account?"); "Cancel" changes nothing.
// The card runs no service itself and shows only what its caller passes. It
// draws with the system's colours and text styles, not the theme's brand.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QFrame>

#include <functional>
#include <optional>

class QMessageBox;

namespace PeloxAuthChrome {

class GoogleAccountStatusCard : public PeloxComponents::Themed<QFrame> {
    Q_OBJECT
public:
    GoogleAccountStatusCard(bool isConnected, std::optional<QString> email, std::function<void()> onConnect,
                            std::function<void()> onDisconnect, QWidget* parent = nullptr);

    // The caller's new knowledge of the link; rebuilds the card's body.
    void setStatus(bool isConnected, std::optional<QString> email);

    // The confirmation alert while it is up, else null.
    QMessageBox* disconnectAlert() const { return m_alert; }

    void themeDidChange() override;

private:
    void rebuild();
    void askToDisconnect();

    bool m_isConnected;
    std::optional<QString> m_email;
    std::function<void()> m_onConnect;
    std::function<void()> m_onDisconnect;
    QWidget* m_body = nullptr;
    QMessageBox* m_alert = nullptr;
};

} // namespace PeloxAuthChrome
