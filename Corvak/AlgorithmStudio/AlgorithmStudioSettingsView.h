// The studio's settings pane: the six workspace paths (checkout, working
// directory, Python, Claude, artifact folder, environment file), each edited
// in place on the coordinator's settings and saved on every change, the
// doctor button, and the last doctor report with one row per check.
#pragma once

#include "AlgorithmStudioKit/WorkspaceSettings.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QVBoxLayout;

namespace Corvak {

class AlgorithmStudioSettingsView : public QWidget {
    Q_OBJECT
public:
    enum class PathField { repository, workingDirectory, python, claude, artifactRoot, environmentFile };
    // Asks the user for a path for a field: none when the pick was cancelled
    // or failed. The default shows the platform's file dialog.
    using PathChooser = std::function<std::optional<QString>(PathField field, QWidget* parent)>;

    explicit AlgorithmStudioSettingsView(AlgorithmRunCoordinator& coordinator, PathChooser choose = {},
                                         QWidget* parent = nullptr);

    static QString title(PathField field);
    static std::string& field(AlgorithmStudioKit::AlgorithmWorkspaceSettings& settings, PathField field);

private:
    void rebuild();
    void rebuildReport();
    void write(PathField field, const QString& value);

    AlgorithmRunCoordinator& m_coordinator;
    PathChooser m_choose;
    QWidget* m_form = nullptr;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_report = nullptr;
    QVBoxLayout* m_reportSlot = nullptr;
    QPushButton* m_doctor = nullptr;
    AlgorithmStudioKit::AlgorithmWorkspaceSettings m_saved;
};

} // namespace Corvak
