// Shows what a window shows for the main store's state: the store-recovery
// screen while the store failed, otherwise the content that `makeContent`
// builds for the ready container. It follows the controller, so a successful
// recovery replaces the recovery screen with the content at once.
#pragma once

#include "Corvak/Persistence/FileRevealer.h"

#include "platform/ObjectStore/Container.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace Corvak {

class PersistenceController;
class StoreRecoveryView;

class StoreStateHost : public QWidget {
    Q_OBJECT

public:
    using ContentFactory = std::function<QWidget*(const ObjectStore::Container& container, QWidget* parent)>;

    StoreStateHost(PersistenceController* persistence, ContentFactory makeContent, QWidget* parent = nullptr,
                   FileRevealer revealer = FileRevealer());

    // The widget shown now: a StoreRecoveryView or the content.
    QWidget* current() const { return m_current; }
    StoreRecoveryView* recoveryView() const;

private:
    void update();

    QPointer<PersistenceController> m_persistence;
    ContentFactory m_makeContent;
    FileRevealer m_revealer;
    QPointer<QWidget> m_current;
    bool m_showingContent = false;
};

} // namespace Corvak
