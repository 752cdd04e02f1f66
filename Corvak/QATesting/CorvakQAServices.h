// The beta-test back end as the app holds it: one of each service for the
// whole process, the offline cache in the application data folder, and the
// tester view model the QA screens share. A cache that cannot open leaves the
// services working online and offline without it, after one console line.
// Main thread.
#pragma once

#include "Corvak/QATesting/CorvakTestableApp.h"

#include "QATestingKit/QALocalCache.h"
#include "QATestingKit/services/QAMediaService.h"
#include "QATestingKit/services/QARealtimeListener.h"
#include "QATestingKit/services/QAScreenshotService.h"
#include "QATestingKit/services/QASyncManager.h"
#include "QATestingKit/services/QATestingService.h"
#include "QATestingKit/services/QATestingViewModel.h"

#include <QString>

#include <filesystem>

namespace Clock {
class TimeSource;
}

namespace Corvak {

class CorvakQAServices {
public:
    explicit CorvakQAServices(const Clock::TimeSource& clock,
                              const std::filesystem::path& folder = CorvakTestableApp::cacheFolder());

    // "Failed to create QA Testing model container: ..." when the cache did not open.
    const QString& startupProblem() const { return m_startupProblem; }

    QATestingKit::QALocalCache cache;
    QATestingKit::QATestingService testing;
    QATestingKit::QAMediaService media;
    QATestingKit::QASyncManager sync;
    QATestingKit::QATestingViewModel viewModel;
    QATestingKit::QARealtimeListener listener;
    QATestingKit::QAScreenshotService screenshots;

private:
    QString m_startupProblem;
};

} // namespace Corvak
