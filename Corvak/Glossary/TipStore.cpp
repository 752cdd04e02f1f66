/*
 * Keeps each tip's state in QSettings under its own id and holds just the configured flag in
 * memory. The methods that read or change this state hold the store's mutex while they do.
 * shouldDisplay() can answer true only after configure() has succeeded, and resetDatastore()
 * clears both the saved keys and the flag.
 */
#include "Corvak/Glossary/TipStore.h"

#include <QMutexLocker>
#include <QSettings>

namespace Corvak {

namespace {

const QString group = QStringLiteral("Tips");

QString statusText(QSettings::Status status) {
    return status == QSettings::AccessError ? QStringLiteral("The settings file cannot be written.")
                                            : QStringLiteral("The settings file is not in a readable format.");
}

tl::expected<void, QString> synced(QSettings& settings) {
    // Writes the pending changes out now, so that the status checked next reflects this write.
    settings.sync();
    if (settings.status() != QSettings::NoError) return tl::unexpected(statusText(settings.status()));
    return {};
}

} // namespace

TipStore& TipStore::shared() {
    static TipStore store;
    return store;
}

tl::expected<void, QString> TipStore::configure(const Configuration&) {
    QMutexLocker lock(&m_mutex);
    if (m_configured) return tl::unexpected(QStringLiteral("The tips data store is already configured."));
    QSettings settings;
    settings.setValue(group + QStringLiteral("/displayFrequency"), QStringLiteral("immediate"));
    if (auto result = synced(settings); !result) return result;
    // Set only after the sync has succeeded, so a failed configure() can be tried again.
    m_configured = true;
    return {};
}

tl::expected<void, QString> TipStore::resetDatastore() {
    QMutexLocker lock(&m_mutex);
    QSettings settings;
    settings.remove(group);
    if (auto result = synced(settings); !result) return result;
    // A failed sync returns before this point and leaves the flag as it was.
    m_configured = false;
    return {};
}

bool TipStore::isConfigured() const {
    QMutexLocker lock(&m_mutex);
    return m_configured;
}

bool TipStore::shouldDisplay(const QString& tipId) const {
    QMutexLocker lock(&m_mutex);
    // A tip without a saved key yields an invalid QVariant, whose toBool() is false, so a new tip
    // counts as not dismissed.
    return m_configured && !QSettings().value(group + QLatin1Char('/') + tipId + QStringLiteral("/invalidated")).toBool();
}

bool TipStore::wasShown(const QString& tipId) const {
    QMutexLocker lock(&m_mutex);
    return QSettings().value(group + QLatin1Char('/') + tipId + QStringLiteral("/shown")).toBool();
}

void TipStore::markShown(const QString& tipId) {
    QMutexLocker lock(&m_mutex);
    QSettings().setValue(group + QLatin1Char('/') + tipId + QStringLiteral("/shown"), true);
}

void TipStore::invalidate(const QString& tipId) {
    QMutexLocker lock(&m_mutex);
    QSettings().setValue(group + QLatin1Char('/') + tipId + QStringLiteral("/invalidated"), true);
}

} // namespace Corvak
