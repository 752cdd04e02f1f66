// A card that has to fetch its data before it can show anything. The host runs
// the card's loader, shows CardLoadingState while it runs, CardErrorState with
// a Retry button when it fails, and the card's own content once it succeeded.
// The host never sees the data: the loader keeps it where the card's content
// reads it.
//
// It loads when it is first shown, and again whenever its card's refresh
// token in the store changes (the store's refreshAll() or refresh(cardId));
// leaving the screen cancels the running load. Each load has a generation: a
// newer load (token or Retry) always wins, the result of an older one is
// dropped, and a reload cancels a pending retry. A failure of a cancelled
// load is dropped silently. There is no automatic retry and no time limit.
#pragma once

#include "CardGridKit/CardGridStore.h"
#include "CardGridKit/CardRefreshToken.h"

#include "PeloxComponents/Theme/Themed.h"
#include "platform/Concurrency/CancellationToken.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>

#include <tl/expected.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QStackedLayout;

namespace CardGridViews {

// The failure of a load; the host holds it but never shows it.
struct CardLoadError {
    QString description;
};

using CardLoadResult = tl::expected<void, CardLoadError>;

enum class CardLoadPhase { loading, loaded, failed };

class CardLoadingState : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit CardLoadingState(QWidget* parent = nullptr);
    void themeDidChange() override;
};

class CardErrorState : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    CardErrorState(CardLoadError error, std::function<void()> onRetry, QWidget* parent = nullptr);
    const CardLoadError& error() const { return m_error; }
    void themeDidChange() override;

private:
    CardLoadError m_error;
};

class CardDataHost : public QWidget {
    Q_OBJECT

public:
    using Loader = std::function<QCoro::Task<CardLoadResult>(Concurrency::CancellationToken)>;
    using Content = std::function<QWidget*()>;

    CardDataHost(QString cardID, std::shared_ptr<CardGridKit::CardGridStore> store, Loader load, Content content,
                 QWidget* parent = nullptr);
    ~CardDataHost() override;

    CardLoadPhase phase() const { return m_phase; }
    const std::optional<CardLoadError>& error() const { return m_error; }
    // The widget shown now: the loading view, the failure view or the content.
    QWidget* currentView() const { return m_current; }

    // Starts a new load (what Retry does).
    void reload();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showView(QWidget* view);
    void setPhase(CardLoadPhase phase, std::optional<CardLoadError> error);
    void tokenMayHaveChanged();

    QString m_cardID;
    std::shared_ptr<CardGridKit::CardGridStore> m_store;
    Loader m_load;
    Content m_content;
    CardLoadPhase m_phase = CardLoadPhase::loading;
    std::optional<CardLoadError> m_error;
    std::optional<CardGridKit::CardRefreshToken> m_loadedToken;
    std::uint64_t m_generation = 0;
    QWidget* m_current = nullptr;
    QStackedLayout* m_stack;
    int m_observer = 0;
    Concurrency::TaskOwner m_task;
};

} // namespace CardGridViews
