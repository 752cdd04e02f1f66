/*
 * Shows a user's profile and runs two actions on it, sign-out and photo upload. Each action sets
 * the busy flag, starts a coroutine in the one shared task owner and refreshes, which greys out
 * both buttons. When the answer arrives, the coroutine clears the flag, writes the outcome into
 * the status label and refreshes again. A replaced provider comes in as an environment event, goes
 * to the holder, and returns as a signal that reconnects and refreshes the pane.
 */
#include "Corvak/Account/AccountSettingsPane.h"

#include "PeloxAuth/ProfileContract.h"

#include "SharedInterfaces/Environment.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

// Builds the widgets first, because the refresh at the end writes to the labels and buttons. The
// holder is a child of the pane and is deleted with it.
AccountSettingsPane::AccountSettingsPane(std::shared_ptr<SharedInterfaces::ProfileDataProvider> provider, QWidget* parent)
    : QWidget(parent), m_profile(new SharedInterfaces::ObservableProfileProvider(std::move(provider), this)) {
    setObjectName(QStringLiteral("accountSettings"));
    auto* layout = new QHBoxLayout(this);
    m_initials = new QLabel(this);
    m_initials->setObjectName(QStringLiteral("accountInitials"));
    m_initials->setFixedSize(48, 48);
    m_initials->setAlignment(Qt::AlignCenter);
    m_initials->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_initials, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("accountName"));
    auto font = m_name->font();
    font.setWeight(QFont::DemiBold);
    m_name->setFont(font);
    m_email = new QLabel(this);
    m_email->setObjectName(QStringLiteral("accountEmail"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("accountStatus"));
    m_status->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    m_changePhoto = new QPushButton(QStringLiteral("Change Photo…"), this);
    m_changePhoto->setObjectName(QStringLiteral("changePhoto"));
    m_signOut = new QPushButton(QStringLiteral("Sign Out"), this);
    m_signOut->setObjectName(QStringLiteral("accountSignOut"));
    buttons->addWidget(m_changePhoto);
    buttons->addWidget(m_signOut);
    buttons->addStretch();
    column->addWidget(m_name);
    column->addWidget(m_email);
    column->addLayout(buttons);
    column->addWidget(m_status);
    layout->addLayout(column, 1);

    connect(m_changePhoto, &QPushButton::clicked, this, &AccountSettingsPane::choosePhoto);
    connect(m_signOut, &QPushButton::clicked, this, [this] {
        // The task keeps its own shared pointer, so sign-out ends on the provider it began with
        // even if the holder gets another one meanwhile.
        auto provider = m_profile->provider();
        QPointer<AccountSettingsPane> self(this);
        // Set before the task starts. If the task finished within start(), setting the flag
        // afterwards would leave the pane busy for good.
        m_busy = true;
        m_task.start([provider, self](Concurrency::CancellationToken token) -> QCoro::Task<> {
            if (!provider) {
                co_return;
            }
            auto result = co_await provider->signOut();
            // The pane may have been destroyed during the wait, which empties the QPointer.
            // Nothing of the pane may be touched before this check.
            if (token.isCancelled() || !self) {
                co_return;
            }
            // Must come before refresh(), which reads the flag to decide whether the buttons are
            // enabled.
            self->m_busy = false;
            self->setStatus(result ? QStringLiteral("Signed out.") : result.error().errorDescription());
            self->refresh();
        });
        refresh();
    });
    connect(m_profile, &SharedInterfaces::ObservableProfileProvider::providerChanged, this, [this] {
        followProvider();
        refresh();
    });
    followProvider();
    refresh();
}

// The event type is checked before the cast, since other events are not of that class. Each event
// still goes on to QWidget, handled here or not.
bool AccountSettingsPane::event(QEvent* event) {
    if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType() &&
        static_cast<SharedInterfaces::EnvironmentChangeEvent*>(event)->concerns<SharedInterfaces::ProfileDataProviderKey>()) {
        // The holder is never emptied: a window that takes its provider away
        // leaves the pane with the last one, which then reports itself signed out.
        if (auto provider = SharedInterfaces::profileDataProvider(this); provider && provider != m_profile->provider()) {
            // The holder's change signal then runs followProvider() and refresh(), so neither is
            // called here.
            m_profile->setProvider(std::move(provider));
        }
    }
    return QWidget::event(event);
}

// A provider that announces changes (a "versionChanged" signal) keeps the pane current.
void AccountSettingsPane::followProvider() {
    // Drops the link to the former provider, whose signals would otherwise keep refreshing the
    // pane. On the first call the connection is empty and this does nothing.
    disconnect(m_providerChanges);
    // The provider type need not be a QObject; the cast gives null for one that isn't, and for no
    // provider at all. Asking for the signal by name avoids a failed connect.
    if (auto* object = dynamic_cast<QObject*>(m_profile->provider().get());
        object && object->metaObject()->indexOfSignal("versionChanged()") >= 0) {
        // The signal is known only by name at run time, hence the string form. It needs refresh()
        // to stay declared as a slot.
        m_providerChanges = connect(object, SIGNAL(versionChanged()), this, SLOT(refresh()));
    }
}

void AccountSettingsPane::refresh() {
    const auto name = m_profile->displayName();
    m_name->setText(name);
    m_initials->setText(PeloxAuth::initialsOf(name));
    m_email->setText(m_profile->email().value_or(QString()));
    const bool signedIn = m_profile->isAuthenticated();
    // Both actions share one task owner, so while either runs, both buttons are off.
    m_changePhoto->setEnabled(signedIn && !m_busy);
    m_signOut->setEnabled(signedIn && !m_busy);
}

QString AccountSettingsPane::statusText() const {
    return m_status->text();
}

void AccountSettingsPane::setStatus(const QString& text) {
    m_status->setText(text);
}

void AccountSettingsPane::choosePhoto() {
    const auto path = QFileDialog::getOpenFileName(this, QStringLiteral("Choose a Profile Photo"), QString(),
                                                   QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp *.heic)"));
    // A cancelled dialog returns an empty path, and the pane stays as it was.
    if (!path.isEmpty()) {
        uploadPhoto(path);
    }
}

void AccountSettingsPane::uploadPhoto(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setStatus(QStringLiteral("The photo could not be read: ") + file.errorString());
        return;
    }
    // Checked before readAll(), so an oversized file is not loaded into memory. Exactly 20,971,520
    // bytes still pass; one more is refused.
    if (file.size() > maximumPhotoBytes) {
        setStatus(QStringLiteral("The photo is larger than 20 MB. Choose a smaller one."));
        return;
    }
    auto bytes = file.readAll();
    auto provider = m_profile->provider();
    QPointer<AccountSettingsPane> self(this);
    setStatus(QStringLiteral("Uploading…"));
    m_busy = true;
    // The bytes are captured by value because the upload outlives this function.
    m_task.start([provider, self, bytes](Concurrency::CancellationToken token) -> QCoro::Task<> {
        if (!provider) {
            co_return;
        }
        auto uploaded = co_await provider->uploadAvatar(bytes);
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->m_busy = false;
        self->setStatus(uploaded ? QStringLiteral("Profile photo updated.") : uploaded.error().errorDescription());
        self->refresh();
    });
    refresh();
}

} // namespace Corvak

#include "moc_AccountSettingsPane.cpp"
