// What the persistence tests share: a storage in a temporary folder with a
// manual clock and captured diagnostic lines, and main stores as earlier
// versions left them (written at 2.0.0 or 3.0.0, from the checked-in SQL of a
// 2.0.0 store), damaged or cut short.
#pragma once

#include "Corvak/Persistence/BacktestRun.h"
#include "Corvak/Persistence/CorvakStorage.h"

#include "platform/Clock/ManualClock.h"
#include "platform/ObjectStore/Container.h"
#include "testing/TemporaryFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace PersistenceTest {

// 2026-02-03 09:05:07 UTC.
inline const Clock::Instant backupTime = Clock::fromEpochMilliseconds(1'770'109'507'000);

class StorageFixture {
public:
    explicit StorageFixture(Corvak::CorvakStorage::FileMover mover = {});

    Corvak::CorvakStorage& storage() { return *m_storage; }
    Clock::ManualClock& clock() { return m_clock; }
    // The application-support folder (the legacy place).
    QString supportFolder() const { return m_folder.path(); }
    QString storeFolder() const;
    QString mainStorePath() const;
    const QStringList& lines() const { return m_lines; }
    void clearLines() { m_lines.clear(); }

    // Writes the main store at `version` (2, 3 or 4) with the sample records below.
    void writeMainStore(int version);
    // Writes the 2.0.0 store of the checked-in SQL.
    void writeCheckedInVersion2Store();
    // Replaces the main store with bytes that are not a database.
    void writeCorruptMainStore();
    // Cuts the main store (written at 4.0.0 with many runs) to half its length.
    void writeTruncatedMainStore();

private:
    Testing::TemporaryFolder m_folder;
    Clock::ManualClock m_clock{backupTime};
    QStringList m_lines;
    std::unique_ptr<Corvak::CorvakStorage> m_storage;
};

// The runs the sample stores hold, newest first: "Tuned", "Base", "Wide stops".
std::vector<Corvak::BacktestRun> sampleRuns();

QByteArray readBytes(const QString& path);

// A version string from the store's metadata, read with SQLite directly.
QString storedVersion(const QString& path);

} // namespace PersistenceTest
