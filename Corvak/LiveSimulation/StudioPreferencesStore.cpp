#include "Corvak/LiveSimulation/StudioPreferencesStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdio>

namespace Corvak {

StudioPreferencesStore::StudioPreferencesStore(std::optional<QString> filePath, std::shared_ptr<QSettings> settings,
                                               Diagnostics diagnostics)
    : filePath_(std::move(filePath)), settings_(std::move(settings)), diagnostics_(std::move(diagnostics)) {
    if (!diagnostics_) {
        diagnostics_ = [](const QString& line) {
            std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
            std::fflush(stdout);
        };
    }
}

std::shared_ptr<StudioPreferencesStore> StudioPreferencesStore::standard(Diagnostics diagnostics) {
    std::optional<QString> path;
    const QString support = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!support.isEmpty()) {
        path = support + QStringLiteral("/Corvak/Config/live_sim_studio_preferences.json");
    }
    return std::make_shared<StudioPreferencesStore>(path, std::make_shared<QSettings>(), std::move(diagnostics));
}

void StudioPreferencesStore::write(const QByteArray& bytes) const {
    if (settings_) {
        settings_->setValue(QLatin1String(defaultsKey), bytes);
        settings_->sync();
    }
    if (!filePath_) {
        return;
    }
    const QString folder = QFileInfo(*filePath_).absolutePath();
    if (!QDir().mkpath(folder)) {
        diagnostics_(QStringLiteral("[LiveSimStudio] Failed to write preferences file: the folder %1 could not be "
                                    "created")
                         .arg(folder));
        return;
    }
    QSaveFile file(*filePath_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        diagnostics_(QStringLiteral("[LiveSimStudio] Failed to write preferences file: ") + file.errorString());
    }
}

std::vector<QByteArray> StudioPreferencesStore::candidates() const {
    std::vector<QByteArray> result;
    if (filePath_) {
        QFile file(*filePath_);
        if (file.open(QIODevice::ReadOnly)) {
            result.push_back(file.readAll());
        }
    }
    if (settings_) {
        const QVariant stored = settings_->value(QLatin1String(defaultsKey));
        if (stored.isValid()) {
            result.push_back(stored.toByteArray());
        }
    }
    return result;
}

} // namespace Corvak
