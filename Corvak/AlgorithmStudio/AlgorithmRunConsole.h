// The console page of the run inspector: the lines one run wrote to its
// standard output or its standard error, one stream at a time. For the run
// the coordinator is executing the lines are its live console, which grows
// while the process runs; for any other run they are the log tails of the
// run's loaded artifact folder.
#pragma once

#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QPlainTextEdit;
class QStackedLayout;
class QTabBar;

namespace Corvak {

class AlgorithmRunConsole : public QWidget {
    Q_OBJECT
public:
    enum class Stream { stdoutStream, stderrStream };

    AlgorithmRunConsole(AlgorithmRunCoordinator& coordinator, ObjectStore::Uuid runID,
                        std::optional<AlgorithmStudioKit::RunArtifactsSnapshot> snapshot, QWidget* parent = nullptr);

    Stream stream() const { return m_stream; }
    void setStream(Stream stream);
    // The lines of the chosen stream, live for the active run.
    std::vector<std::string> lines() const;

private:
    void refresh();

    AlgorithmRunCoordinator& m_coordinator;
    ObjectStore::Uuid m_runID;
    std::optional<AlgorithmStudioKit::RunArtifactsSnapshot> m_snapshot;
    Stream m_stream = Stream::stdoutStream;
    QTabBar* m_picker;
    QStackedLayout* m_stack;
    QPlainTextEdit* m_text;
    QWidget* m_empty = nullptr;
    std::size_t m_shownLines = 0;
};

} // namespace Corvak
