// The root of the Auto Research section: the programme's verdict and the list
// of research nights, with the night and attempt pages pushed over it. The
// window's toolbar holds the one Back button (it moves between sections), so
// the pages pushed here are left through a path above them ("AutoResearch ›
// 2025-06-12 ›"), each step of which returns to its page. It creates the section's store on first use and parks it in
// the window's feature state, so the rows survive section switches; it loads
// each night's best attempt for the rows through a scratch store of its own,
// so the shared store's current night is never changed by that pass; and while
// the list is on screen it follows the running night live.
#pragma once

#include "Corvak/AutoResearch/AutoResearchSource.h"
#include "Corvak/AutoResearch/AutoResearchStore.h"
#include "platform/Clock/TimeSource.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QStackedWidget;

namespace Corvak {

class AutoResearchAccess;
class FeatureStateStore;

class AutoResearchRootView : public QWidget {
    Q_OBJECT
public:
    // The source's reader, or none when the back end is not configured.
    using SourceFactory = std::function<std::shared_ptr<AutoResearchSource>()>;

    // A view whose reader is always signed in (screens and tests); `clock`
    // tells whether a night runs now (the wall clock unless one is given).
    AutoResearchRootView(FeatureStateStore* featureState, SourceFactory sourceFactory, QWidget* parent = nullptr,
                         const Clock::TimeSource* clock = nullptr);
    // A view over the window's session: no store while nobody is signed in; a
    // change of user drops the store (the window does) and starts anew.
    AutoResearchRootView(FeatureStateStore* featureState, AutoResearchAccess* access, QWidget* parent = nullptr);
    ~AutoResearchRootView() override;
    // The section's view in a window: the window's feature state holds the
    // store, made on the window's signed-in session; a window without a back
    // end says the back end isn't configured.
    static AutoResearchRootView* section(QWidget* parent);

    std::shared_ptr<AutoResearchStore> store() const;
    bool hasLoaded() const { return m_hasLoaded; }
    const QHash<QString, AutoResearchKit::AutoResearchAttempt>& bestRows() const { return m_bestRows; }
    const std::optional<QString>& bestRowsError() const { return m_bestRowsError; }

    // Loads the programme, nights and candidates again, then the best attempts.
    void load();
    void openNight(const QString& tag);
    void openAttempt(const QString& tag, std::int64_t attempt);
    // Back to the page under the top one.
    void goBack();
    // Back to the page at `depth` (0 is the list), closing the pages above it.
    void goBackTo(int depth);
    // The page on top: the list, a night or an attempt.
    QWidget* currentPage() const;

signals:
    void loadFinished();

private:
    class NightList;

    static QCoro::Task<> runLoad(QPointer<AutoResearchRootView> self);
    static QCoro::Task<> loadBestRows(QPointer<AutoResearchRootView> self);
    void buildFrame();
    void start();
    // Starts over once control is back in the event loop (the store went away).
    void restartSoon();
    bool isConfigured() const;
    bool isSignedIn() const;
    std::shared_ptr<AutoResearchSource> makeSource() const;
    void push(QWidget* page);
    void updatePath();
    void listShown(bool shown);
    void syncLiveFollow();
    void stopLiveFollow();
    std::optional<QString> runningTag() const;

    FeatureStateStore* m_featureState;
    // The store when no window holds one (a view outside a window).
    std::shared_ptr<AutoResearchStore> m_ownStore;
    SourceFactory m_sourceFactory;
    QPointer<AutoResearchAccess> m_access;
    bool m_hasAccess = false;
    bool m_restartQueued = false;
    QMetaObject::Connection m_nightsConnection;
    std::shared_ptr<AutoResearchSource> m_source;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_navigation = nullptr;
    const Clock::TimeSource* m_clock = nullptr;
    NightList* m_list = nullptr;
    bool m_hasLoaded = false;
    bool m_isShowing = false;
    std::optional<AutoResearchStore::SubscriptionToken> m_liveToken;
    QHash<QString, AutoResearchKit::AutoResearchAttempt> m_bestRows;
    std::optional<QString> m_bestRowsError;
};

} // namespace Corvak
