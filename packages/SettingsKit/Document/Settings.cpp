#include "SettingsKit/Document/Settings.h"

#include "SettingsKit/Document/SettingsCodec.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/PrivateFiles/OwnerOnly.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <cstdio>
#include <mutex>

namespace SettingsKit {

namespace {

const QString fileName = QStringLiteral("settings.json");

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// Encodes and writes documents, one at a time, newest wins: a write that
// finds a newer document already on disk does nothing.
struct Settings::Writer {
    explicit Writer(QString path) : filePath(std::move(path)) {}

    tl::expected<void, QString> write(const SettingsData& document, std::uint64_t sequence) {
        const std::lock_guard lock(mutex);
        if (sequence < written) {
            return {};
        }
        auto text = encodeSettings(document);
        if (!text) {
            return tl::unexpected(fromStd(text.error().pathText() + ": " + text.error().debugDescription));
        }
        const QFileInfo info(filePath);
        const QString folder = info.absolutePath();
        if (const auto error = PrivateFiles::OwnerOnly::folder(folder.toStdString())) {
            return tl::unexpected(QStringLiteral("the folder %1 could not be made private: %2")
                                      .arg(folder, fromStd(error.message())));
        }
        QSaveFile file(filePath);
        if (!file.open(QIODevice::WriteOnly)) {
            return tl::unexpected(file.errorString());
        }
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const auto size = static_cast<qint64>(text->size());
        if (file.write(text->data(), size) != size || !file.commit()) {
            return tl::unexpected(file.errorString());
        }
        written = sequence;
        return {};
    }

    const QString filePath;
    std::mutex mutex;
    std::uint64_t written = 0;
    std::uint64_t sequence = 0;
};

Settings::Settings(QString folder, const Clock::TimeSource& clock, Diagnostics diagnostics, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_clock(&clock), m_diagnostics(std::move(diagnostics)),
      m_writer(std::make_shared<Writer>(QDir(m_folder).filePath(fileName))) {
    if (!m_diagnostics) {
        m_diagnostics = [](const QString& line) {
            std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
            std::fflush(stdout);
        };
    }
    takeLock();
    m_preferences = load();
    if (auto* application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, &Settings::flushPending);
    }
    // The document present after loading is written once, like every change.
    schedule();
}

Settings::~Settings() {
    m_window.cancel();
    flushPending();
}

Settings& Settings::shared() {
    static Settings* const store = new Settings(settingsDirectory(), Clock::SystemClock::shared());
    return *store;
}

QString Settings::settingsDirectory() {
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty()) {
        name = QStringLiteral("SettingsKit");
    }
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) {
        base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    return QDir(base).filePath(name);
}

QString Settings::filePath() const { return m_writer->filePath; }

void Settings::log(const QString& line) const { m_diagnostics(line); }

void Settings::takeLock() {
    if (PrivateFiles::OwnerOnly::folder(m_folder.toStdString())) {
        return; // no folder: nothing is written anyway, and the writes say why
    }
    const QString lockPath = filePath() + QStringLiteral(".lock");
    const auto error = m_lock.tryLock(QFile::encodeName(lockPath).toStdString());
    if (!PrivateFiles::ExclusiveLock::heldElsewhere(error)) {
        return; // held now, or a folder where no lock can be made, where no write succeeds either
    }
    const auto holder = PrivateFiles::ExclusiveLock::holderProcessId(QFile::encodeName(lockPath).toStdString());
    m_writesRefused = QStringLiteral("another store keeps the file");
    log(QStringLiteral("[Settings] %1 is kept by another Corvak (process %2); changes made here are not saved, so "
                       "that none of its changes are undone.")
            .arg(filePath(), holder ? QString::number(*holder) : QStringLiteral("unknown")));
}

SettingsData Settings::load() {
    const QString path = filePath();
    QFile file(path);
    if (!file.exists()) {
        QDir().mkpath(m_folder);
        return SettingsData();
    }
    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        file.close();
        auto decoded = decodeSettings(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (decoded) {
            return std::move(*decoded);
        }
        problem = fromStd(decoded.error().message());
    }
    // Keep the user's file: move it aside before anything is written.
    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(m_clock->now()), Qt::UTC)
            .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = path + QStringLiteral(".bad-") + stamp;
    for (int n = 2; QFile::exists(aside); ++n) {
        aside = path + QStringLiteral(".bad-") + stamp + QLatin1Char('-') + QString::number(n);
    }
    if (QFile::rename(path, aside)) {
        log(QStringLiteral("[Settings] %1 could not be read (%2); it was kept as %3 and the default settings are in use.")
                .arg(path, problem, QFileInfo(aside).fileName()));
    } else {
        m_writesRefused = QStringLiteral("the unreadable settings file is kept as it is");
        log(QStringLiteral("[Settings] %1 could not be read (%2) nor moved aside; the default settings are in use and "
                           "the file will not be overwritten.")
                .arg(path, problem));
    }
    return SettingsData();
}

tl::expected<void, QString> Settings::save(const SettingsData& document) {
    if (!m_writesRefused.isEmpty()) {
        return tl::unexpected(m_writesRefused);
    }
    const auto result = m_writer->write(document, ++m_writer->sequence);
    ++m_completedWrites;
    emit written(result.has_value());
    return result;
}

bool Settings::setPreferences(SettingsData document) {
    if (auto checked = checkSettingsEncodable(document); !checked) {
        log(QStringLiteral("[Settings] A change was refused because it cannot be saved: %1 (%2)")
                .arg(fromStd(checked.error().debugDescription), fromStd(checked.error().pathText())));
        return false;
    }
    m_preferences = std::move(document);
    emit preferencesChanged();
    schedule();
    return true;
}

bool Settings::saveNow() {
    m_pending = false;
    if (!m_writesRefused.isEmpty()) {
        return false; // said once, when the store was made
    }
    if (auto saved = save(m_preferences); !saved) {
        log(QStringLiteral("[Settings] Failed to write %1: %2").arg(filePath(), saved.error()));
        return false;
    }
    return true;
}

bool Settings::resetToDefaults() {
    m_preferences = SettingsData();
    emit preferencesChanged();
    const bool saved = saveNow();
    schedule();
    return saved;
}

void Settings::schedule() {
    if (m_windowOpen) {
        m_pending = true;
        return;
    }
    writeInBackground();
    m_windowOpen = true;
    QPointer<Settings> self(this);
    const Clock::TimeSource* clock = m_clock;
    m_window.start([self, clock](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool slept = co_await Concurrency::sleep(*clock, throttleInterval, token);
        if (!slept || token.isCancelled() || !self) {
            co_return;
        }
        self->m_windowOpen = false;
        if (self->m_pending) {
            self->m_pending = false;
            self->schedule();
        }
    });
}

void Settings::writeInBackground() {
    m_pending = false;
    if (!m_writesRefused.isEmpty()) {
        return;
    }
    auto writer = m_writer;
    const std::uint64_t sequence = ++writer->sequence;
    QPointer<Settings> self(this);
    QThreadPool::globalInstance()->start([writer, sequence, document = m_preferences, self] {
        const auto result = writer->write(document, sequence);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, ok = result.has_value(), error = result ? QString() : result.error()] {
                if (!self) {
                    return;
                }
                ++self->m_completedWrites;
                if (!ok) {
                    self->log(QStringLiteral("[Settings] Failed to write %1: %2").arg(self->filePath(), error));
                }
                emit self->written(ok);
            },
            Qt::QueuedConnection);
    });
}

void Settings::flushPending() {
    if (m_pending) {
        saveNow();
    }
}

} // namespace SettingsKit

#include "moc_Settings.cpp"
