// The account part of the Settings window while a user is signed in to the
// back end: who is signed in (name, e-mail, avatar initials), a new profile
// photo from a file, and sign-out. It reads the profile provider of its
// environment and follows its changes; without a provider it shows nothing.
//
// A photo larger than 20 MB, or a file that cannot be read, is refused with a
// sentence before anything is sent. Main thread; its tasks hold it weakly.
#pragma once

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

public slots:
    void refresh();

private:
    void choosePhoto();
    void setStatus(const QString& text);

    std::shared_ptr<SharedInterfaces::ProfileDataProvider> m_provider;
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
