// The screen a window shows in place of its content while the main store
// cannot be opened. It says that nothing was changed, shows the failure's
// description (selectable, to copy), the message of a failed backup in red,
// and offers: "Try Again" (the controller's retry), "Show Data in File Manager"
// (the store file, selected in the file manager) and "Back Up and Start Fresh…",
// which first asks in a dialog; only the dialog's "Back Up and Start Fresh"
// moves the data aside and opens an empty store.
//
// Plain Qt widgets for now; the design system restyles it later.
#pragma once

#include "Corvak/Persistence/FileRevealer.h"
#include "Corvak/Persistence/MainStore.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QMessageBox;
class QPushButton;

namespace Corvak {

class PersistenceController;

class StoreRecoveryView : public QWidget {
    Q_OBJECT

public:
    explicit StoreRecoveryView(PersistenceController* persistence, QWidget* parent = nullptr,
                               FileRevealer revealer = FileRevealer());

    const StoreLoadFailure& failure() const { return m_failure; }
    bool isConfirmingFreshStart() const;

    QPushButton* tryAgainButton() const { return m_tryAgain; }
    QPushButton* showDataButton() const { return m_showData; }
    QPushButton* startFreshButton() const { return m_startFresh; }
    // The open confirmation dialog, or null.
    QMessageBox* confirmation() const;

private:
    void refresh();
    void confirmFreshStart();

    QPointer<PersistenceController> m_persistence;
    FileRevealer m_revealer;
    StoreLoadFailure m_failure;
    QLabel* m_description = nullptr;
    QLabel* m_recoveryError = nullptr;
    QPushButton* m_tryAgain = nullptr;
    QPushButton* m_showData = nullptr;
    QPushButton* m_startFresh = nullptr;
    QPointer<QMessageBox> m_confirmation;
};

} // namespace Corvak
