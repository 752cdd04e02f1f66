// The page of one scored attempt of one night: decision and metrics, guards and
// stress tests, parameters, description and commit, and its trades with an
// equity curve. Everything is read from the shared store on every redraw; the
// page keeps only whether its load finished and the failure it ended with. The
// load makes the night current when it is not, fetches the single attempt when
// the store lacks it, then the attempt's trades; that store work runs to its
// end even when the page goes away.
#pragma once

#include "Corvak/AutoResearch/AutoResearchPage.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace Corvak {

class AutoResearchAttemptView : public AutoResearchPage {
    Q_OBJECT
public:
    AutoResearchAttemptView(std::shared_ptr<AutoResearchStore> store, QString tag, std::int64_t attempt,
                            QWidget* parent = nullptr);

    const QString& tag() const { return m_tag; }
    std::int64_t attempt() const { return m_attempt; }
    bool didLoad() const { return m_didLoad; }
    const std::optional<QString>& loadFailure() const { return m_loadFailure; }

    // Runs the load routine once more (the first run starts when the page is shown).
    void load();

signals:
    // A load run finished and its outcome was written.
    void loadFinished();

protected:
    void rebuild(QVBoxLayout* column) override;
    void showEvent(QShowEvent* event) override;

private:
    static QCoro::Task<> run(QPointer<AutoResearchAttemptView> self);

    QString m_tag;
    std::int64_t m_attempt;
    bool m_didLoad = false;
    bool m_started = false;
    bool m_tenContracts = false;
    std::optional<QString> m_loadFailure;
};

} // namespace Corvak
