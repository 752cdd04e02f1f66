// What the beta-test screens share down their navigation stack: the host
// application under test, the tester's view model (absent: the screens hide
// progress, results and status symbols, and the actions that need them do
// nothing), the testing service the feedback sheet talks to about messages,
// the back-end client when the host has one, how pictures are picked, the
// clock, and where the signed-out tester's id is kept.
//
// The tester id: the signed-in user's id when the client has a session;
// otherwise (no client, or signed out) one id created on first need and kept
// in the settings, so a run started offline is found again after a restart.
#pragma once

#include "QATestingKit/QATestRows.h"

#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>

class QWidget;

namespace Backend {
class BackendClient;
}

namespace Clock {
class TimeSource;
}

namespace QATestingKit {

class QATestableApp;
class QATestingService;
class QATestingViewModel;

struct QATestingEnvironment {
    const QATestableApp* app = nullptr;
    QATestingViewModel* viewModel = nullptr;
    QATestingService* testing = nullptr;
    // The client placed above the screens; none: the host's own client.
    Backend::BackendClient* client = nullptr;
    const Clock::TimeSource* clock = nullptr;
    // Asks the user for picture files; the desktop's file dialog unless set.
    std::function<QStringList(QWidget* parent)> pickImageFiles;
    // The folder new screenshots land in, watched while a section is open;
    // empty: none is watched.
    QString screenshotFolder;
    // The settings key of the signed-out tester's id.
    QString testerIdKey = QStringLiteral("QATesting/testerId");

    // The client the screens use: the placed one, else the host's.
    Backend::BackendClient* backendClient() const;
    Uuid storedTesterId() const;
    QCoro::Task<Uuid> resolveTesterId() const;
};

// The desktop's file dialog for pictures (PNG, JPEG, HEIC, GIF, BMP, WebP).
QStringList pickImageFilesWithDialog(QWidget* parent);

} // namespace QATestingKit
