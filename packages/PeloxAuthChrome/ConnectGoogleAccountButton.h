// A full-width outlined button that links a Google account to the signed-in
// user: the Google mark and "Connect Google Account", or a spinner and
// "Connecting..." while the link is made, when the button cannot be pressed.
// It runs the connection of its GoogleAccountConnection and hands each
// outcome to onComplete: the Google account's e-mail ("Unknown" when the
// account has none), or the error. It shows no error text of its own.
//
// Drawn with the system's colours, not the theme's brand. Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "PeloxAuth/AuthError.h"

#include <QAbstractButton>

#include <functional>

namespace PeloxPatternKit {
class WidgetSpinner;
}

namespace PeloxAuthChrome {

class GoogleAccountConnection;

class ConnectGoogleAccountButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT
public:
    using Completion = std::function<void(const PeloxAuth::Outcome<QString>&)>;

    ConnectGoogleAccountButton(GoogleAccountConnection& connection, Completion onComplete, QWidget* parent = nullptr);

    bool isConnecting() const;
    // The description of the last failed connection; empty after a success.
    const QString& errorMessage() const { return m_errorMessage; }
    // The label the button shows now.
    QString title() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    QRect markRect() const;

    GoogleAccountConnection& m_connection;
    Completion m_onComplete;
    QString m_errorMessage;
    PeloxPatternKit::WidgetSpinner* m_spinner;
};

} // namespace PeloxAuthChrome
