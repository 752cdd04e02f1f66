#include "Corvak/FeatureState/FeatureStateStore.h"

#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "Corvak/FeatureState/MeanReversionFeatureViewModel.h"
#include "Corvak/FeatureState/OpenInterestViewModel.h"
#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"

#include <QWidget>

namespace Corvak {

namespace {

// Holds the auto-research store until both of its stops have finished.
QCoro::Task<> stopAutoResearch(std::shared_ptr<AutoResearchStore> store) {
    co_await store->stopLive();
    co_await store->stopNightFollow();
}

} // namespace

FeatureStateStore::FeatureStateStore(QObject* parent) : QObject(parent) {}

#define CORVAK_FEATURE_SLOT_SETTER(Setter, member, name)                                                             \
    void FeatureStateStore::Setter(std::shared_ptr<std::remove_reference_t<decltype(*member)>> holder) {             \
        member = std::move(holder);                                                                                  \
        emit slotChanged(QStringLiteral(name));                                                                      \
    }

CORVAK_FEATURE_SLOT_SETTER(setOptionsPicker, m_optionsPicker, "optionsPicker")
CORVAK_FEATURE_SLOT_SETTER(setOpenInterest, m_openInterest, "openInterest")
CORVAK_FEATURE_SLOT_SETTER(setPriceAction, m_priceAction, "priceAction")
CORVAK_FEATURE_SLOT_SETTER(setStraddle, m_straddle, "straddle")
CORVAK_FEATURE_SLOT_SETTER(setMeanReversion, m_meanReversion, "meanReversion")
CORVAK_FEATURE_SLOT_SETTER(setLiveSimulation, m_liveSimulation, "liveSimulation")
CORVAK_FEATURE_SLOT_SETTER(setAutoResearch, m_autoResearch, "autoResearch")
CORVAK_FEATURE_SLOT_SETTER(setRobinhoodExport, m_robinhoodExport, "robinhoodExport")
CORVAK_FEATURE_SLOT_SETTER(setAlgorithmStudio, m_algorithmStudio, "algorithmStudio")

#undef CORVAK_FEATURE_SLOT_SETTER

void FeatureStateStore::reset() {
    // A running export is cancelled; the holder's own task field keeps it.
    if (m_robinhoodExport && m_robinhoodExport->task) {
        m_robinhoodExport->task->cancel();
    }
    setRobinhoodExport(nullptr);

    if (m_optionsPicker && m_optionsPicker->scoringTask) {
        m_optionsPicker->scoringTask->cancel();
        m_optionsPicker->scoringTask.reset();
    }
    if (m_straddle && m_straddle->streamingTask) {
        m_straddle->streamingTask->cancel();
        m_straddle->streamingTask.reset();
    }
    if (m_liveSimulation) {
        m_liveSimulation->cancelTasks();
    }
    if (m_autoResearch) {
        dropAutoResearch();
    } else {
        setAutoResearch(nullptr);
    }
    setOptionsPicker(nullptr);
    setOpenInterest(nullptr);
    setPriceAction(nullptr);
    setStraddle(nullptr);
    setMeanReversion(nullptr);
    setLiveSimulation(nullptr);

    // A research process still running is ended rather than left without anyone recording it.
    if (m_algorithmStudio) {
        m_algorithmStudio->cancelCurrentRun();
    }
    setAlgorithmStudio(nullptr);
}

void FeatureStateStore::dropAutoResearch() {
    if (!m_autoResearch) {
        return;
    }
    // Not awaited: the stops finish after this has returned. The task holds
    // the store; QCoro keeps a started task running on its own.
    auto stopping = stopAutoResearch(m_autoResearch);
    setAutoResearch(nullptr);
}

FeatureStateStore* windowFeatureState(QWidget* widget) {
    for (QObject* ancestor = widget; ancestor; ancestor = ancestor->parent()) {
        if (auto* store = ancestor->findChild<FeatureStateStore*>(QString(), Qt::FindDirectChildrenOnly)) {
            return store;
        }
    }
    return nullptr;
}

} // namespace Corvak

#include "moc_FeatureStateStore.cpp"
