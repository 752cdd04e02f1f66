// The account part of the Settings window while a user is signed in to the
// back end: who is signed in (name, e-mail, avatar initials), a new profile
// photo from a file, and sign-out. It reads the profile through an observable
// holder of the provider it was made with (SharedInterfaces::
// ObservableProfileProvider) and shows again whenever the holder's provider
// is replaced: when its window places another provider into the environment,
// the pane hands it to the holder. A provider that announces changes of its
// profile ("versionChanged") keeps the pane current too. Without a provider
// the holder answers as a guest ("Guest", signed out) and nothing can be done.
//
// A photo larger than 20 MB, or a file that cannot be read, is refused with a
// sentence before anything is sent. Main thread; its tasks hold it weakly.
#pragma once

#include "SharedInterfaces/ObservableProfileProvider.h"
#include "SharedInterfaces/ProfileDataProvider.h"

#include "platform/Concurrency/TaskOwner.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace Corvak {

class AccountSettingsPane : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 maximumPhotoBytes = 20 * 1024 * 1024;

    AccountSettingsPane(std::shared_ptr<SharedInterfaces::ProfileDataProvider> provider, QWidget* parent = nullptr);

    // Uploads the file as the new profile photo; the outcome shows in statusText().
    void uploadPhoto(const QString& path);
    QString statusText() const;
    bool isBusy() const { return m_busy; }
    const SharedInterfaces::ObservableProfileProvider& profile() const { return *m_profile; }

public slots:
    void refresh();

protected:
    bool event(QEvent* event) override;

private:
    void followProvider();
    void choosePhoto();
    void setStatus(const QString& text);

    SharedInterfaces::ObservableProfileProvider* m_profile;
    QMetaObject::Connection m_providerChanges;
    QLabel* m_initials;
    QLabel* m_name;
    QLabel* m_email;
    QLabel* m_status;
    QPushButton* m_changePhoto;
    QPushButton* m_signOut;
    bool m_busy = false;
    Concurrency::TaskOwner m_task; // last member: cancelled first on destruction
};

} // namespace Corvak
