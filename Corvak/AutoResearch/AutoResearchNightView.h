// One night of the research loop: its verdict, candidates, the equity curve of
// its best attempt, its kept attempts, the feed of all its attempts (newest
// first, filtered by decision on the server, searched among the loaded rows,
// paged by "Load more") and the strategy of its best attempt. While shown, the
// store follows the night live; the first showing loads the night unless the
// store already holds it completely.
#pragma once

#include "Corvak/AutoResearch/AutoResearchPage.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace Corvak {

class AutoResearchNightView : public AutoResearchPage {
    Q_OBJECT
public:
    AutoResearchNightView(std::shared_ptr<AutoResearchStore> store, QString tag, QWidget* parent = nullptr);
    ~AutoResearchNightView() override;

    const QString& tag() const { return m_tag; }
    bool didLoad() const { return m_didLoad; }

    // Loads the night's rows again (the "Refresh" button).
    void refresh();

signals:
    // A kept, scored or candidate attempt of this night was chosen.
    void attemptRequested(const QString& tag, std::int64_t attempt);
    // The first load ended (also when it was not needed).
    void firstLoadFinished();

protected:
    void rebuild(QVBoxLayout* column) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static QCoro::Task<> appear(QPointer<AutoResearchNightView> self);
    void leave();
    QWidget* attemptRow(const AutoResearchKit::AutoResearchAttempt& attempt, const std::optional<std::string>& scoreKind);

    QString m_tag;
    bool m_didLoad = false;
    bool m_appeared = false;
    std::optional<AutoResearchStore::SubscriptionToken> m_liveToken;
};

} // namespace Corvak
