// The read-only page of one library algorithm: its category and short
// description, a segmented picker of four tabs (overview with inputs and
// outputs, equations, steps, configuration fields) and, last on every tab, a
// collapsible plain-language explanation. Opening the explanation asks the
// on-device model once for the page's life; without a model, on a failure or
// an empty answer it shows the built-in summary with a caption saying why.
// Closing it while the model works cancels the request and stores nothing.
#pragma once

#include "AlgorithmStudioKit/AlgorithmDefinition.h"
#include "Corvak/AlgorithmStudio/OnDeviceLanguageModel.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QWidget>

#include <optional>

class QTabBar;
class QToolButton;
class QVBoxLayout;

namespace Corvak {

class StudioLabel;
class StudioSymbol;

class AlgorithmDetailView : public QWidget {
    Q_OBJECT
public:
    AlgorithmDetailView(AlgorithmStudioKit::AlgorithmDefinition algorithm,
                        LanguageModelFactory languageModel = unavailableLanguageModel(), QWidget* parent = nullptr);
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
    LanguageModelFactory m_languageModel;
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
