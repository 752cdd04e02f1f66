// A compact settings row for the user's Google account: the "g.circle.fill"
// symbol (green while the Google sign-in has a user, gray otherwise), "Google
// Account" over the connected e-mail or "Not connected", and a trailing
// control: a spinner while connecting, "Disconnect" while connected, else
// "Connect". Errors come up in an "Error" alert. The row draws what its
// GoogleAccountConnection holds and calls its operations; it keeps no state.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QMessageBox;

namespace PeloxAuthChrome {

class GoogleAccountConnection;
class SystemStyledLabel;

class GoogleAccountSettingsRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit GoogleAccountSettingsRow(GoogleAccountConnection& connection, QWidget* parent = nullptr);

    // The error alert while it is up, else null.
    QMessageBox* errorAlert() const { return m_alert; }

    void themeDidChange() override;

private:
    void refresh();
    void showErrorAlert();

    GoogleAccountConnection& m_connection;
    SystemStyledLabel* m_icon;
    SystemStyledLabel* m_detail;
    QWidget* m_spinner;
    QWidget* m_connect;
    QWidget* m_disconnect;
    QMessageBox* m_alert = nullptr;
};

} // namespace PeloxAuthChrome
