// The read-only page of one library algorithm: its category and short
// description, a segmented picker of four tabs (overview with inputs and
// outputs, equations, steps, configuration fields) and, last on every tab, a
// collapsible plain-language explanation. Opening the explanation asks the
// on-device model once for the page's life, through a service made for that
// request alone; without a model, on a failure or an empty answer it shows the
// built-in summary with a caption saying why (never the error's own message).
// Closing it while the model works cancels the request and stores nothing.
#pragma once

#include "AlgorithmStudioKit/AlgorithmDefinition.h"
#include "OnDeviceModel/FoundationModelsService.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QWidget>

#include <memory>
#include <optional>

class QTabBar;
class QToolButton;
class QVBoxLayout;

namespace Corvak {

class StudioLabel;
class StudioSymbol;

// Why the built-in summary stands in after the service failed: the model being
// unavailable, or any other failure of the request.
AlgorithmStudioKit::SimpleExplanation::Source explanationFallbackReason(
    const OnDeviceModel::FoundationModelsService::ServiceError& error);

class AlgorithmDetailView : public QWidget {
    Q_OBJECT
public:
    // Explanations come from `languageModel` (the system's model when null).
    AlgorithmDetailView(AlgorithmStudioKit::AlgorithmDefinition algorithm,
                        std::shared_ptr<OnDeviceModel::LanguageModel> languageModel = nullptr, QWidget* parent = nullptr);
    ~AlgorithmDetailView() override;

    AlgorithmStudioKit::DetailTab selectedTab() const { return m_tab; }
    void setSelectedTab(AlgorithmStudioKit::DetailTab tab);
    bool isExplainSimplyExpanded() const { return m_expanded; }
    void setExplainSimplyExpanded(bool expanded);
    const std::optional<AlgorithmStudioKit::SimpleExplanation>& explanation() const { return m_explanation; }
    bool isGeneratingExplanation() const { return m_generating; }

signals:
    void explanationChanged();

private:
    void showTab();
    void showExplanation();

    AlgorithmStudioKit::AlgorithmDefinition m_algorithm;
    std::shared_ptr<OnDeviceModel::LanguageModel> m_languageModel;
    AlgorithmStudioKit::DetailTab m_tab = AlgorithmStudioKit::DetailTab::overview;
    bool m_expanded = false;
    bool m_generating = false;
    std::optional<AlgorithmStudioKit::SimpleExplanation> m_explanation;
    QTabBar* m_tabs;
    QWidget* m_tabContent = nullptr;
    QVBoxLayout* m_tabHolder;
    QToolButton* m_disclosure;
    QWidget* m_explanationBody;
    QWidget* m_progressRow;
    StudioLabel* m_explanationText;
    QWidget* m_captionRow;
    StudioLabel* m_caption;
    StudioSymbol* m_captionIcon;
    Concurrency::TaskOwner m_explanationTask; // last: cancelled first
};

} // namespace Corvak
