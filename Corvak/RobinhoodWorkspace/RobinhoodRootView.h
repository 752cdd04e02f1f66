// What the Robinhood section shows: the connection screens and workspace for
// the window's Robinhood service, or a panel saying that this window has no
// Robinhood connection. The service comes from the window's environment
// (setRobinhoodWorkspaceEnvironment).
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

namespace Corvak {

class RobinhoodRootView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit RobinhoodRootView(QWidget* parent = nullptr);

    static QString navigationTitle() { return QStringLiteral("Robinhood"); }
    void themeDidChange() override;

private:
    void showUnavailable();

    QPointer<QWidget> m_unavailable;
};

} // namespace Corvak
