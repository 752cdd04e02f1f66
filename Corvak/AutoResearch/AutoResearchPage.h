// The scrolling page the Auto Research views are drawn on. Pages own no
// records: each redraws its column from the store whenever the store changes
// (once per turn of the event loop, however many fields changed), so rows that
// arrive later appear without any action of the page. The column is inset and
// spaced by the theme's large and extra-large spacings.
#pragma once

#include "Corvak/AutoResearch/AutoResearchStore.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QScrollArea>

#include <memory>

class QVBoxLayout;

namespace Corvak {

class AutoResearchPage : public PeloxComponents::Themed<QScrollArea> {
    Q_OBJECT
public:
    explicit AutoResearchPage(std::shared_ptr<AutoResearchStore> store, QWidget* parent = nullptr);

    AutoResearchStore& store() const { return *m_store; }
    const std::shared_ptr<AutoResearchStore>& sharedStore() const { return m_store; }
    void themeDidChange() override;

    // Redraws at the next turn of the event loop.
    void scheduleRebuild();
    // Redraws now (tests and screens call it to skip the wait).
    void rebuildNow();

protected:
    // Fills the emptied column.
    virtual void rebuild(QVBoxLayout* column) = 0;
    // Above the redrawn column and kept across redraws (a search field keeps its focus).
    QVBoxLayout* fixedHeader() const { return m_header; }
    int largeSpacing() const;
    int extraLargeSpacing() const;

private:
    void rebuildWhenIdle();

    std::shared_ptr<AutoResearchStore> m_store;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_outer = nullptr;
    QVBoxLayout* m_header = nullptr;
    QVBoxLayout* m_column = nullptr;
    bool m_rebuildQueued = false;
};

} // namespace Corvak
