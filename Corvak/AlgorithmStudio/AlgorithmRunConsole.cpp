/*
 * Shows one stream of a run as text under a two-tab picker, or an empty-state page when that
 * stream has no lines. A tab change, new console entries and a change of the active run all end in
 * refresh(), which takes the whole list from lines() and compares its length with m_shownLines to
 * choose between appending and repainting. Only lengths are compared, so code that switches to a
 * different list must set m_shownLines to 0 before it calls refresh().
 */
#include "Corvak/AlgorithmStudio/AlgorithmRunConsole.h"

#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTabBar>
#include <QVBoxLayout>

namespace Corvak {

using namespace AlgorithmStudioKit;

AlgorithmRunConsole::AlgorithmRunConsole(AlgorithmRunCoordinator& coordinator, ObjectStore::Uuid runID,
                                         std::optional<RunArtifactsSnapshot> snapshot, QWidget* parent)
    : QWidget(parent), m_coordinator(coordinator), m_runID(runID), m_snapshot(std::move(snapshot)),
      m_picker(new PeloxDesignSystem::SegmentedTabBar(this)), m_stack(new QStackedLayout), m_text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("runConsole"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_picker->setObjectName(QStringLiteral("consoleStreamPicker"));
    m_picker->setAccessibleName(QStringLiteral("Stream"));
    m_picker->addTab(QStringLiteral("Output"));
    m_picker->addTab(QStringLiteral("Errors"));
    m_picker->setExpanding(true);
    m_picker->setDocumentMode(true);
    auto* pickerRow = new QVBoxLayout;
    pickerRow->setContentsMargins(12, 8, 12, 8);
    pickerRow->addWidget(m_picker);
    layout->addLayout(pickerRow);
    layout->addLayout(m_stack, 1);
    m_text->setObjectName(QStringLiteral("consoleText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setFrameShape(QFrame::NoFrame);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(font().pointSizeF() * 0.9);
    m_text->setFont(mono);
    m_stack->addWidget(m_text);
    connect(m_picker, &QTabBar::currentChanged, this,
            [this](int index) { setStream(index == 1 ? Stream::stderrStream : Stream::stdoutStream); });
    connect(&m_coordinator, &AlgorithmRunCoordinator::consoleEntriesChanged, this, &AlgorithmRunConsole::refresh);
    // When this run stops being the active one, lines() changes from the live entries to the
    // snapshot given at construction, so the old count no longer describes what is on screen.
    connect(&m_coordinator, &AlgorithmRunCoordinator::activeRunIDChanged, this, [this] {
        m_shownLines = 0;
        refresh();
    });
    refresh();
}

void AlgorithmRunConsole::setStream(Stream stream) {
    // setCurrentIndex() below emits currentChanged, whose handler calls this method again;
    // m_stream already holds the new value by then, so this return ends the recursion.
    if (stream == m_stream) return;
    m_stream = stream;
    m_picker->setCurrentIndex(stream == Stream::stderrStream ? 1 : 0);
    m_shownLines = 0;
    refresh();
}

std::vector<std::string> AlgorithmRunConsole::lines() const {
    if (m_coordinator.activeRunID() == m_runID) {
        const auto wanted = m_stream == Stream::stdoutStream ? ConsoleStream::event : ConsoleStream::stderrStream;
        std::vector<std::string> live;
        for (const auto& entry : m_coordinator.consoleEntries())
            if (entry.stream == wanted) live.push_back(entry.text);
        return live;
    }
    if (!m_snapshot) return {};
    return m_stream == Stream::stdoutStream ? m_snapshot->stdoutLines : m_snapshot->stderrLines;
}

void AlgorithmRunConsole::refresh() {
    const auto current = lines();
    if (current.empty()) {
        // The page is rebuilt each time because its title depends on the stream. Deleting null the
        // first time does nothing, and a deleted widget leaves the stack by itself.
        delete m_empty;
        const bool output = m_stream == Stream::stdoutStream;
        m_empty = studioEmptyState(output ? QStringLiteral("No Output") : QStringLiteral("No Errors"),
                                   QStringLiteral("terminal"), QStringLiteral("Nothing was written to this stream."),
                                   this);
        m_empty->setObjectName(QStringLiteral("consoleEmpty"));
        m_stack->addWidget(m_empty);
        m_stack->setCurrentWidget(m_empty);
        m_text->clear();
        m_shownLines = 0;
        return;
    }
    m_stack->setCurrentWidget(m_text);
    // New lines of a growing list are appended; once the coordinator's cap
    // drops old lines, or the list did not grow, it is shown again in full.
    auto* bar = m_text->verticalScrollBar();
    // Read before the text changes, so that a reader who has scrolled up keeps their place and
    // only a view already at the end follows new lines.
    const bool atBottom = bar->value() == bar->maximum();
    if (m_shownLines == 0 || current.size() <= m_shownLines || m_coordinator.consoleEntries().size() >= consoleEntryLimit) {
        m_text->clear();
        m_shownLines = 0;
    }
    QStringList added;
    for (std::size_t index = m_shownLines; index < current.size(); ++index) added << QString::fromStdString(current[index]);
    if (!added.isEmpty()) m_text->appendPlainText(added.join(QLatin1Char('\n')));
    m_shownLines = current.size();
    if (atBottom) bar->setValue(bar->maximum());
}

} // namespace Corvak

#include "moc_AlgorithmRunConsole.cpp"
