// The Live tab of the mean-reversion dashboard: the current signal card, the
// ±100 gauge with its zone strip, the bands chart over the loaded history,
// the indicator cards and the streaming controls. Each panel shows only while
// its data exists (a reading, a history); the streaming controls always show.
// Everything follows the state holder's signals; the tab keeps no data. Its
// refresh (the Refresh button or the Refresh key) reloads five years of the
// current symbol.
#pragma once

#include <QScrollArea>

namespace MeanReversionCore {
class MeanReversionViewModel;
}

namespace Corvak {

class CurrentSignalCard;
class IndicatorsPanelView;
class MRIBandsChart;
class MRIGaugeView;
class StreamingControlsView;

class LiveAnalysisView final : public QScrollArea {
    Q_OBJECT
public:
    explicit LiveAnalysisView(MeanReversionCore::MeanReversionViewModel* viewModel, QWidget* parent = nullptr);

    // Reloads five years of the current symbol.
    void refresh();

private:
    void showReading();
    void showHistory();

    MeanReversionCore::MeanReversionViewModel* m_viewModel;
    CurrentSignalCard* m_signal;
    MRIGaugeView* m_gauge;
    MRIBandsChart* m_bands;
    IndicatorsPanelView* m_indicators;
    StreamingControlsView* m_streaming;
};

} // namespace Corvak
