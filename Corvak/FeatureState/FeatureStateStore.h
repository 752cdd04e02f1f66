// The per-window place where feature screens keep their long-lived state
// holders, so switching sections loses no state: one slot per holder, filled by
// the feature's root view the first time it needs it (read the slot; when empty
// build the holder and write it), emptied only by reset() when the window's
// content goes away.
//
// Rules it keeps:
// - Holders are shared: a holder lives as long as its slot (or a task that
//   still holds it).
// - Every write of a slot notifies (slotChanged), also putting back the same
//   holder.
// - reset() stops the work the holders keep running, then empties every slot;
//   the auto-research stops run after reset() has returned.
// Main thread only.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace Corvak {

class AlgorithmRunCoordinator;
class AutoResearchStore;
class MeanReversionFeatureViewModel;
class OpenInterestViewModel;
class OptionsPickerViewModel;
class LiveSimulationStudioViewModel;
class PriceActionViewModel;
class RobinhoodHistoryExportModel;
class StraddleViewModel;

class FeatureStateStore : public QObject {
    Q_OBJECT
public:
    explicit FeatureStateStore(QObject* parent = nullptr);

    std::shared_ptr<OptionsPickerViewModel> optionsPicker() const { return m_optionsPicker; }
    std::shared_ptr<OpenInterestViewModel> openInterest() const { return m_openInterest; }
    std::shared_ptr<PriceActionViewModel> priceAction() const { return m_priceAction; }
    std::shared_ptr<StraddleViewModel> straddle() const { return m_straddle; }
    std::shared_ptr<MeanReversionFeatureViewModel> meanReversion() const { return m_meanReversion; }
    std::shared_ptr<LiveSimulationStudioViewModel> liveSimulation() const { return m_liveSimulation; }
    std::shared_ptr<AutoResearchStore> autoResearch() const { return m_autoResearch; }
    std::shared_ptr<RobinhoodHistoryExportModel> robinhoodExport() const { return m_robinhoodExport; }
    // The algorithm studio's coordinator: its run, live console and Cancel outlive the section.
    std::shared_ptr<AlgorithmRunCoordinator> algorithmStudio() const { return m_algorithmStudio; }

    void setOptionsPicker(std::shared_ptr<OptionsPickerViewModel> holder);
    void setOpenInterest(std::shared_ptr<OpenInterestViewModel> holder);
    void setPriceAction(std::shared_ptr<PriceActionViewModel> holder);
    void setStraddle(std::shared_ptr<StraddleViewModel> holder);
    void setMeanReversion(std::shared_ptr<MeanReversionFeatureViewModel> holder);
    void setLiveSimulation(std::shared_ptr<LiveSimulationStudioViewModel> holder);
    void setAutoResearch(std::shared_ptr<AutoResearchStore> holder);
    void setRobinhoodExport(std::shared_ptr<RobinhoodHistoryExportModel> holder);
    void setAlgorithmStudio(std::shared_ptr<AlgorithmRunCoordinator> holder);

    void reset();
    // Stops the auto-research store's channels and empties its slot (the
    // signed-in user changed: the next store reads as the new user). Nothing
    // happens, and nobody is notified, when the slot is already empty.
    void dropAutoResearch();

signals:
    // The name of the slot written: "optionsPicker", "openInterest", ...
    void slotChanged(const QString& slot);

private:
    std::shared_ptr<OptionsPickerViewModel> m_optionsPicker;
    std::shared_ptr<OpenInterestViewModel> m_openInterest;
    std::shared_ptr<PriceActionViewModel> m_priceAction;
    std::shared_ptr<StraddleViewModel> m_straddle;
    std::shared_ptr<MeanReversionFeatureViewModel> m_meanReversion;
    std::shared_ptr<LiveSimulationStudioViewModel> m_liveSimulation;
    std::shared_ptr<AutoResearchStore> m_autoResearch;
    std::shared_ptr<RobinhoodHistoryExportModel> m_robinhoodExport;
    std::shared_ptr<AlgorithmRunCoordinator> m_algorithmStudio;
};

// The window's store: a direct child of one of the widget's ancestors; null
// outside a window.
FeatureStateStore* windowFeatureState(QWidget* widget);

} // namespace Corvak
