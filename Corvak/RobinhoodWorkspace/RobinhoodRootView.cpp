/*
 * Chooses between the connection screen and an "unavailable" panel when the view is constructed,
 * depending on whether the window's environment carries a service. The choice is not made again
 * later, so the environment has to be in place before this view is created.
 */
#include "Corvak/RobinhoodWorkspace/RobinhoodRootView.h"

#include "Corvak/RobinhoodWorkspace/RobinhoodConnectionViews.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QVBoxLayout>

using namespace Symbols::Literals;

namespace Corvak {

RobinhoodRootView::RobinhoodRootView(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("robinhoodRoot"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto* environment = robinhoodWorkspaceEnvironment(this);
    if (environment && environment->service) {
        // The cast gives both branches the same type, so the reference binds to the chosen clock
        // itself; the system clock is the fallback.
        const auto& clock = environment->clock ? *environment->clock : static_cast<const Clock::TimeSource&>(Clock::SystemClock::shared());
        layout->addWidget(new RobinhoodConnectionScreen(*environment->service, environment->signIn, clock, this));
        return;
    }
    showUnavailable();
}

void RobinhoodRootView::themeDidChange() {
    // The pointer is set only when the panel was shown, so a theme change can't add the panel
    // beneath a connection screen.
    if (m_unavailable) showUnavailable();
}

void RobinhoodRootView::showUnavailable() {
    if (m_unavailable) {
        // Hidden at once because the deletion waits for the event loop, and both panels would be
        // visible until then.
        m_unavailable->hide();
        m_unavailable->deleteLater();
    }
    m_unavailable = robinhoodEmptyState("link.badge.plus"_symbol, QStringLiteral("Robinhood isn't available"),
                                        QStringLiteral("This window has no Robinhood connection."), nullptr, theme(), this);
    m_unavailable->setObjectName(QStringLiteral("robinhoodUnavailableHere"));
    layout()->addWidget(m_unavailable);
}

} // namespace Corvak

#include "moc_RobinhoodRootView.cpp"
