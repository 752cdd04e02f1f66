// The stock-research stage's launch form: the stage, the study's configuration
// file and, for stages that continue a study, its folder. Each change starts a
// background check of the file and the repository (replacing the one still
// running, whose result is then dropped); the check's preview or message is
// shown, and readiness goes to the sheet through readyChanged().
#pragma once

#include "AlgorithmStudioKit/LaunchRules.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;

namespace Corvak {

class AlgorithmRunCoordinator;
class FileRow;
class StudioLabel;

class StockResearchLaunchForm : public QWidget {
    Q_OBJECT
public:
    // Asks for a configuration file or a study folder; empty when cancelled.
    using PathChooser = std::function<QString(QWidget* parent, bool folder)>;

    StockResearchLaunchForm(AlgorithmRunCoordinator& coordinator, QString repository, QWidget* parent = nullptr);
    ~StockResearchLaunchForm() override;

    bool isReady() const { return m_ready; }
    const std::optional<AlgorithmStudioKit::StockResearchConfigurationPreview>& preview() const { return m_preview; }
    const std::optional<QString>& error() const { return m_error; }
    void setPathChooser(PathChooser chooser) { m_chooser = std::move(chooser); }
    // Starts the check of the current values.
    void refreshPreview();

signals:
    void readyChanged(bool ready);

private:
    void choose(bool folder);
    void showState();

    AlgorithmRunCoordinator& m_coordinator;
    QString m_repository;
    PathChooser m_chooser;
    bool m_ready = false;
    std::optional<AlgorithmStudioKit::StockResearchConfigurationPreview> m_preview;
    std::optional<QString> m_error;
    QComboBox* m_stage;
    StudioLabel* m_description;
    FileRow* m_config;
    FileRow* m_study;
    QWidget* m_previewRows;
    StudioLabel* m_symbols;
    StudioLabel* m_history;
    StudioLabel* m_sources;
    StudioLabel* m_budget;
    StudioLabel* m_demoNote;
    StudioLabel* m_sourcesNote;
    StudioLabel* m_errorLabel;
    Concurrency::TaskOwner m_check; // last: cancelled first
};

} // namespace Corvak
