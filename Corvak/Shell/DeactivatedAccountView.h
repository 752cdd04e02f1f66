// The sign-in gate's page for an account the back end has deactivated: what
// happened in words, and a way back to the sign-in screens. The gate shows it
// instead of the window and signs the account out; the page stays until the
// user asks for the sign-in screens again. Main thread.
#pragma once

#include <QWidget>

namespace Corvak {

class DeactivatedAccountView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* title = "This account is deactivated";
    static constexpr const char* explanation =
        "An administrator has deactivated this account, so Corvak has signed it out. Ask an administrator to "
        "activate it again, or sign in with another account.";

    explicit DeactivatedAccountView(QWidget* parent = nullptr);

signals:
    void backToSignIn();
};

} // namespace Corvak
