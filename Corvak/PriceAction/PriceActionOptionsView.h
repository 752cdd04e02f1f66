// The Options tab of the Price Action section: the price strip, "Fetch
// Options" (loads the chain when none is held) and "Refresh" (loads the chain
// again and rescores it), both disabled while a recommendation runs; then, in this
// order of precedence, "No Signal", the progress line, "No Recommendation Yet"
// with its own Fetch Options, or the recommendation: the best pick's score and
// liquidity tiles, the ranked alternates and the score breakdown; the shown
// prices follow the stream, and one that does not stream carries its time
// ("Quote as of 10:42:13 AM ET"), as does the price bar's last price. The
// diagnostics of the last chain load show below whenever there are any.
// Reads the section's state holder; starts nothing when shown.
#pragma once

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace Corvak {

class PriceActionPriceBar;
class PriceActionViewModel;
class SchwabStreamingService;

class PriceActionOptionsView final : public QWidget {
    Q_OBJECT
public:
    PriceActionOptionsView(PriceActionViewModel* model, SchwabStreamingService* streaming, QWidget* parent = nullptr);

    // "noSignal", "loading", "noRecommendation" or "recommendation".
    QString pageName() const;

private:
    void refresh();
    void showRecommendation();

    // The section's holder; a store may release it while this view is still up.
    QPointer<PriceActionViewModel> m_model;
    PriceActionPriceBar* m_priceBar;
    QPushButton* m_fetch;
    QPushButton* m_refresh;
    QStackedWidget* m_pages;
    QWidget* m_noSignal;
    QWidget* m_loading;
    QWidget* m_noRecommendation;
    QWidget* m_recommendation;
    QVBoxLayout* m_recommendationLayout;
    QGroupBox* m_diagnosticsBox;
    QLabel* m_diagnostics;
};

} // namespace Corvak
