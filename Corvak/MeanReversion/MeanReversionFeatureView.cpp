#include "Corvak/MeanReversion/MeanReversionFeatureView.h"

#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/FeatureState/MeanReversionFeatureViewModel.h"
#include "Corvak/MeanReversion/MeanReversionDashboardView.h"
#include "Corvak/MeanReversion/MeanReversionSettingsView.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"

#include <QVBoxLayout>

namespace Corvak {

namespace {

// The symbol the holder's analysis follows; "SPY" before the first pick.
QString symbolOf(const MeanReversionCore::MeanReversionViewModel& model) {
    return model.symbol().isEmpty() ? QStringLiteral("SPY") : model.symbol();
}

} // namespace

MeanReversionFeatureView::MeanReversionFeatureView(FeatureStateStore* store, Factory factory,
                                                   std::function<bool()> isConnected, QWidget* parent)
    : QWidget(parent), m_store(store), m_factory(std::move(factory)), m_isConnected(std::move(isConnected)) {
    setObjectName(QStringLiteral("meanReversionFeature"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

QWidget* MeanReversionFeatureView::section(QWidget* parent) {
    auto* connection = schwabConnection(parent);
    auto* auth = connection ? connection->authService() : nullptr;
    auto factory = [connection](QObject* owner) -> MeanReversionCore::MeanReversionViewModel* {
        return connection && connection->authService() ? makeMeanReversionViewModel(*connection, owner) : nullptr;
    };
    auto isConnected = [connection] { return connection && connection->authService() && connection->authService()->isConnected(); };
    auto* view = new MeanReversionFeatureView(windowFeatureState(parent), std::move(factory), std::move(isConnected));
    if (connection) {
        connect(connection, &SchwabConnection::servicesChanged, view, &MeanReversionFeatureView::rebuild);
    }
    if (auth) {
        connect(auth, &SchwabAuthService::stateChanged, view, &MeanReversionFeatureView::loadIfConnected);
    }
    auto* gate = new SchwabConnectionGate(QStringLiteral("Mean Reversion"), SchwabRequirement::liveDataOnly, view, auth,
                                          connection ? &connection->browserSession() : nullptr,
                                          connection ? &connection->clock() : nullptr, parent);
    gate->setObjectName(QStringLiteral("meanReversionGate"));
    return gate;
}

MeanReversionDashboardView* MeanReversionFeatureView::dashboard() const {
    return m_dashboard;
}

void MeanReversionFeatureView::rebuild() {
    delete m_content;
    std::shared_ptr<MeanReversionFeatureViewModel> holder = m_store ? m_store->meanReversion() : m_ownHolder;
    if (!holder) {
        holder = std::make_shared<MeanReversionFeatureViewModel>();
    }
    if (!holder->mriViewModel && m_factory) {
        holder->mriViewModel = m_factory(holder.get());
    }
    if (!holder->mriViewModel) {
        // No broker services: nothing to analyse, and no holder is kept.
        m_content = new SchwabNotConfiguredView(this);
        layout()->addWidget(m_content);
        return;
    }
    if (m_store) {
        m_store->setMeanReversion(holder);
    } else {
        m_ownHolder = holder;
    }
    m_dashboard = new MeanReversionDashboardView(holder->mriViewModel, this);
    m_content = m_dashboard;
    layout()->addWidget(m_content);
    loadIfConnected();
}

void MeanReversionFeatureView::loadIfConnected() {
    if (!m_dashboard || !isVisible() || !m_isConnected || !m_isConnected()) {
        return;
    }
    auto* model = m_dashboard->viewModel();
    model->loadData(symbolOf(*model), historyYears);
}

void MeanReversionFeatureView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loadIfConnected();
}

} // namespace Corvak
