/*
 * Builds the shared QA services, records a cache that failed to open, and forwards the testing
 * service's console lines to the Qt log.
 */
#include "Corvak/QATesting/CorvakQAServices.h"

#include <QDebug>

namespace Corvak {

// Members initialise in header order, so cache, testing and media must stay declared before sync
// and viewModel.
CorvakQAServices::CorvakQAServices(const Clock::TimeSource& clock, const std::filesystem::path& folder)
    : cache(folder, clock),
      testing(clock),
      sync(cache, testing, media),
      viewModel(cache, testing, media, sync, clock),
      listener(clock) {
    if (!cache.isAvailable()) {
        m_startupProblem = QStringLiteral("Failed to create QA Testing model container: ") + QString::fromStdString(cache.openError());
        qInfo().noquote() << m_startupProblem;
    }
    QObject::connect(&testing, &QATestingKit::QATestingService::consoleLine, &testing,
                     [](const QString& line) { qInfo().noquote() << line; });
}

} // namespace Corvak
