// The one store of the settings document. It keeps the document in memory,
// reads "settings.json" when it is made and writes every change back,
// coalescing bursts of edits: the first change of a quiet spell is written at
// once, later ones at most once every two seconds, and the write at the end
// of an interval carries the newest document. Writes are encoded and written
// on a worker thread (a document with a large image does not fit in a frame),
// atomically (a reader never sees half a file), owner-only, one at a time and
// never an older document over a newer one.
//
// Rules it keeps:
// - A file that exists but does not decode (wrong type, unknown enumeration
//   value, not JSON) is moved aside as "settings.json.bad-<UTC time>" before
//   anything is written, the defaults are used and the debug console says so
//   once. If it cannot be moved aside, nothing is written over it.
// - A change that cannot be encoded (a number that is not finite) is refused
//   where it is made: the document keeps its earlier value, the refusal is
//   logged and later changes save as usual.
// - A change still waiting for its interval is written at once when the
//   application quits and when the store is destroyed.
// - One store at a time writes a folder's file: the store holds the lock
//   "settings.json.lock" beside it for its whole life. A store that finds the
//   lock held by another process (or another store) reads the file but never
//   writes it, and the debug console says so once: writing the whole document
//   would silently undo every change the other one made. The lock ends with
//   the process however it ends, so a crash leaves none behind.
// Main thread; the clock drives the throttle (a manual clock in tests).
#pragma once

#include "SettingsKit/Document/SettingsData.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"
#include "platform/PrivateFiles/ExclusiveLock.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <tl/expected.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace SettingsKit {

class Settings : public QObject {
    Q_OBJECT
public:
    using Diagnostics = std::function<void(const QString& line)>;
    static constexpr Clock::Duration throttleInterval = std::chrono::seconds(2);

    // A store of "settings.json" in `folder`.
    Settings(QString folder, const Clock::TimeSource& clock, Diagnostics diagnostics = {}, QObject* parent = nullptr);
    ~Settings() override;

    // The store of the application's settings folder, made on first use.
    static Settings& shared();
    // The application's data folder followed by the application's name
    // ("SettingsKit" when it has none). Not created here.
    static QString settingsDirectory();

    QString folder() const { return m_folder; }
    QString filePath() const;

    const SettingsData& preferences() const { return m_preferences; }
    // Publishes the new document and feeds the save pipeline; false (and the
    // document unchanged) when it cannot be encoded.
    bool setPreferences(SettingsData document);
    // Changes the document through `edit`, with the same check.
    template <typename Edit>
    bool update(Edit&& edit) {
        SettingsData copy = m_preferences;
        std::forward<Edit>(edit)(copy);
        return setPreferences(std::move(copy));
    }

    // Reads the file (setting a bad one aside), or gives the defaults.
    SettingsData load();
    // Writes the document at once, on this thread.
    tl::expected<void, QString> save(const SettingsData& document);
    // Writes the current document at once; an error is logged. False when
    // the file was not written (an error, or a store that never writes).
    bool saveNow();
    // The default document, written at once; false when it was not written.
    bool resetToDefaults();

    // Writes finished so far (for observers that wait for the file).
    std::uint64_t completedWrites() const { return m_completedWrites; }
    // False when this store never writes its file: another holds the lock,
    // or an unreadable file could not be moved aside.
    bool savesChanges() const { return m_writesRefused.isEmpty(); }

signals:
    void preferencesChanged();
    // A throttled or immediate write finished (ok false: it failed).
    void written(bool ok);

private:
    struct Writer;

    void schedule();
    void writeInBackground();
    void flushPending();
    void takeLock();
    void log(const QString& line) const;

    QString m_folder;
    const Clock::TimeSource* m_clock;
    Diagnostics m_diagnostics;
    SettingsData m_preferences;
    std::shared_ptr<Writer> m_writer;
    // Why this store does not write its file; empty when it does.
    QString m_writesRefused;
    PrivateFiles::ExclusiveLock m_lock;
    bool m_pending = false;
    bool m_windowOpen = false;
    std::uint64_t m_completedWrites = 0;
    Concurrency::TaskOwner m_window; // last: cancelled first
};

// One field of the settings document for a page to bind to: read, write and
// hear about changes of that field alone.
//
//     auto theme = SettingsKit::settingsField(store, [](SettingsData& d) -> auto& {
//         return d.appearance.selectedThemeId; });
//     theme.set("midnight");
template <typename T>
class SettingsField {
public:
    using Projection = std::function<T&(SettingsData&)>;

    SettingsField(Settings& store, Projection projection) : m_store(&store), m_projection(std::move(projection)) {}

    // Reads in place: the projection only names the field.
    T value() const { return m_projection(const_cast<SettingsData&>(m_store->preferences())); }
    // False when the store refused the value (it cannot be written).
    bool set(T newValue) const {
        return m_store->update([&](SettingsData& document) { m_projection(document) = std::move(newValue); });
    }
    // Calls `slot` with the new value whenever this field changes.
    QMetaObject::Connection onChanged(QObject* context, std::function<void(const T&)> slot) const {
        auto last = std::make_shared<T>(value());
        auto projection = m_projection;
        QPointer<Settings> store(m_store);
        return QObject::connect(m_store, &Settings::preferencesChanged, context, [=] {
            if (!store) {
                return;
            }
            const T& now = projection(const_cast<SettingsData&>(store->preferences()));
            if (!(now == *last)) {
                *last = now;
                slot(now);
            }
        });
    }

private:
    Settings* m_store;
    Projection m_projection;
};

template <typename Projection>
auto settingsField(Settings& store, Projection projection) {
    using T = std::remove_reference_t<std::invoke_result_t<Projection, SettingsData&>>;
    return SettingsField<T>(store, std::function<T&(SettingsData&)>(std::move(projection)));
}

} // namespace SettingsKit
