/*
 * Decides which back-end client the screens use and which id a tester's results are filed under. A
 * signed-in user's id wins, first from the session at hand and then from one awaited; failing
 * both, the id kept in the settings is used.
 */
#include "QATestingKit/Views/QATestingEnvironment.h"

#include "QATestingKit/services/QATestableApp.h"

#include "platform/Backend/BackendClient.h"

#include <QFileDialog>
#include <QPointer>
#include <QSettings>
#include <QUuid>

namespace QATestingKit {

Backend::BackendClient* QATestingEnvironment::backendClient() const {
    if (client) {
        return client;
    }
    return app ? app->supabaseClient() : nullptr;
}

// A missing or unreadable value fails to parse and is replaced by a new random id, written back at
// once so that later calls return the same one.
Uuid QATestingEnvironment::storedTesterId() const {
    QSettings settings;
    if (const auto kept = Uuid::fromString(settings.value(testerIdKey).toString().toStdString())) {
        return *kept;
    }
    const auto made = Uuid::random();
    settings.setValue(testerIdKey, QString::fromStdString(made.toString()));
    return made;
}

QCoro::Task<Uuid> QATestingEnvironment::resolveTesterId() const {
    QPointer<Backend::BackendClient> current = backendClient();
    if (!current) {
        co_return storedTesterId();
    }
    if (const auto session = current->auth().currentSession(); session && !session->user.id.isNull()) {
        if (const auto id = Uuid::fromString(session->user.id.toString(QUuid::WithoutBraces).toStdString())) {
            co_return *id;
        }
    }
    // Copied into the coroutine's frame because the environment may be destroyed during the wait
    // below. After it, only this copy and the guarded client pointer are used.
    const auto copy = *this;
    auto session = co_await current->auth().session();
    if (current && session && !session->user.id.isNull()) {
        if (const auto id = Uuid::fromString(session->user.id.toString(QUuid::WithoutBraces).toStdString())) {
            co_return *id;
        }
    }
    co_return copy.storedTesterId();
}

QStringList pickImageFilesWithDialog(QWidget* parent) {
    return QFileDialog::getOpenFileNames(parent, QObject::tr("Add Screenshots"), QString(),
                                         QObject::tr("Images (*.png *.jpg *.jpeg *.heic *.gif *.bmp *.webp)"));
}

} // namespace QATestingKit
