// The studio's research document: what the research checkout's strategy
// document and experiment log record. It reads both off the UI thread when
// it is shown for a checkout and again when the checkout changes; while a new
// checkout is read the previous one stays on screen, and a read that a newer
// one overtook is dropped. It shows, top to bottom: the summary board (the
// champion's first four results and the trades by direction), the full
// "Champion Results" when the board cannot hold them, "Net P&L by
// Experiment", "Strategy Versions" beside "Drawdown to Return" (stacked when
// narrow), "Recent Milestones", and "Source Documents" with the selected
// document's text and "Open in Default App". It only reads.
#pragma once

#include "AlgorithmStudioKit/ResearchDocumentModel.h"
#include "PeloxComponents/Theme/Themed.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QWidget>

#include <optional>
#include <string>

namespace Corvak {

class AlgorithmResearchDocumentView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit AlgorithmResearchDocumentView(QWidget* parent = nullptr);
    // Reads the two documents of this checkout again when its path changed.
    void show(const std::string& repository);
    const std::optional<AlgorithmStudioKit::ResearchSnapshot>& snapshot() const { return m_snapshot; }
    const std::optional<AlgorithmStudioKit::ResearchKey>& key() const { return m_key; }

    AlgorithmStudioKit::ResearchDocument selectedDocument() const { return m_document; }
    void setSelectedDocument(AlgorithmStudioKit::ResearchDocument document);
    // Opens the selected document in its default application; the outcome is
    // not looked at.
    void openSelectedDocument() const;

    void themeDidChange() override;

signals:
    void loaded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    // How many columns of a given width fit, 16 points apart.
    int columnsFor(int minimumWidth, int spacing) const;

    std::optional<AlgorithmStudioKit::ResearchKey> m_key;
    std::optional<AlgorithmStudioKit::ResearchSnapshot> m_snapshot;
    AlgorithmStudioKit::ResearchDocument m_document = AlgorithmStudioKit::ResearchDocument::strategy;
    int m_chartColumns = 0;
    int m_resultColumns = 0;
    Concurrency::TaskOwner m_load;
    QWidget* m_page = nullptr;
};

} // namespace Corvak
