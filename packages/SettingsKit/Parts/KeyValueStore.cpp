/*
 * Keeps byte arrays and numbers in an INI file and, when asked to watch, reports changes of that
 * file on disk. Reads and writes go through one QSettings object, which holds values in memory
 * until it synchronises. The watcher's handlers therefore synchronise before they emit, so that a
 * listener reads the new values.
 */
#include "SettingsKit/Parts/KeyValueStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace SettingsKit {

SettingsKeyValueStore::SettingsKeyValueStore(const QString& filePath, bool watch, QObject* parent)
    : KeyValueStore(parent), m_filePath(filePath),
      m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {
    if (!watch) {
        return;
    }
    // The watcher can only add paths that exist, so the folder is made first.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    m_watcher = std::make_unique<QFileSystemWatcher>();
    // QSettings replaces the file on every write, so the folder is watched as
    // well and the file is watched again each time it reappears.
    connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, [this] {
        rewatch();
        m_settings->sync();
        Q_EMIT changedExternally();
    });
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
        rewatch();
        if (QFileInfo::exists(m_filePath)) {
            m_settings->sync();
            Q_EMIT changedExternally();
        }
    });
    m_watcher->addPath(QFileInfo(filePath).absolutePath());
    rewatch();
}

SettingsKeyValueStore::~SettingsKeyValueStore() = default;

void SettingsKeyValueStore::rewatch() {
    if (m_watcher && QFileInfo::exists(m_filePath) && !m_watcher->files().contains(m_filePath)) {
        m_watcher->addPath(m_filePath);
    }
}

std::optional<QByteArray> SettingsKeyValueStore::data(const QString& key) const {
    const QVariant value = m_settings->value(key);
    // The INI format marks byte arrays, so their type survives a reload. Plain text under the key
    // is refused, not converted, and an absent key ends here too.
    if (value.typeId() != QMetaType::QByteArray) {
        return std::nullopt;
    }
    return value.toByteArray();
}

std::optional<double> SettingsKeyValueStore::number(const QString& key) const {
    const QVariant value = m_settings->value(key);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toDouble();
    // Numbers come back from the file as text: 0.1 is written as "0.10000000000000001" and parsed
    // here. The numeric cases above serve values set with a numeric type.
    case QMetaType::QString: {
        bool ok = false;
        const double parsed = QLocale::c().toDouble(value.toString(), &ok);
        if (ok) {
            return parsed;
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

void SettingsKeyValueStore::setData(const QString& key, const QByteArray& value) {
    m_settings->setValue(key, value);
}

void SettingsKeyValueStore::setNumber(const QString& key, double value) {
    // Seventeen significant digits give the same double back.
    m_settings->setValue(key, QLocale::c().toString(value, 'g', 17));
}

void SettingsKeyValueStore::synchronize() {
    m_settings->sync();
}

} // namespace SettingsKit

#include "moc_KeyValueStore.cpp"
