// A store of small values by key, as the mirrored store keeps a value in two
// of them: the user's local settings, and the mirror that other installations
// of the user share. There is no cloud service here; the mirror is a settings
// file of its own (a folder that a sync tool shares, say), and whoever learns
// that another installation changed it, a file watcher or a sync tool,
// announces it with announceExternalChange().
//
// SettingsKeyValueStore keeps the values in an INI file through QSettings:
// data as a byte array, numbers as locale-free text. With `watch` it announces
// every change of its file on disk, its own writes included (the mirrored
// store then finds nothing newer and does nothing). Main thread.
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace SettingsKit {

class KeyValueStore : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The data under the key; nothing when absent or not data.
    virtual std::optional<QByteArray> data(const QString& key) const = 0;
    // The value under the key read as a number; nothing when absent or not a number.
    virtual std::optional<double> number(const QString& key) const = 0;
    virtual void setData(const QString& key, const QByteArray& value) = 0;
    virtual void setNumber(const QString& key, double value) = 0;
    // Writes what is pending and reads what changed on disk.
    virtual void synchronize() = 0;

    void announceExternalChange() { Q_EMIT changedExternally(); }

Q_SIGNALS:
    // Another installation changed the store (any key).
    void changedExternally();
};

class SettingsKeyValueStore final : public KeyValueStore {
    Q_OBJECT

public:
    explicit SettingsKeyValueStore(const QString& filePath, bool watch = false, QObject* parent = nullptr);
    ~SettingsKeyValueStore() override;

    const QString& filePath() const { return m_filePath; }

    std::optional<QByteArray> data(const QString& key) const override;
    std::optional<double> number(const QString& key) const override;
    void setData(const QString& key, const QByteArray& value) override;
    void setNumber(const QString& key, double value) override;
    void synchronize() override;

private:
    void rewatch();

    QString m_filePath;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
};

} // namespace SettingsKit
