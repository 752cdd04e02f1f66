/*
 * Keeps API keys in a secret store, one item per service, and mirrors them in a list that is
 * announced through change signals. Construction starts a load that rebuilds the list from the
 * store. Saving validates, writes the store and then updates the list; removal is store-first too.
 * Failed saves and removals leave their text in the last error, which a later success clears. The
 * manager may be destroyed while a coroutine is suspended, so code that resumes checks a guarded
 * pointer before touching members.
 */
#include "PeloxAuth/APIKeyManager.h"

#include "PeloxAuth/APIKeyValidator.h"
#include "platform/Backend/JsonText.h"
#include "platform/Coding/JsonWriter.h"

#include <QPointer>

namespace PeloxAuth {

namespace {

Error keychainError(APIKeychainError::Kind kind, const OAuth::SecretStoreError& error) {
    APIKeychainError failure;
    failure.kind = kind;
    failure.status = error.code;
    failure.statusText = error.message;
    return Error(std::move(failure));
}

// With no store there is no store error to pass on, so one is made here with its code left at the
// default.
Error noKeychain() {
    OAuth::SecretStoreError error;
    error.message = QStringLiteral("No keychain is available.");
    return keychainError(APIKeychainError::Kind::storeFailed, error);
}

QByteArray itemValue(const QString& key, bool isEnabled) {
    Coding::Json json = Coding::Json::object();
    json["key"] = key.toStdString();
    json["enabled"] = isEnabled;
    return Backend::Json::toBytes(json);
}

// The key and its flag from an item; the bare key text of an older item is enabled.
std::optional<std::pair<QString, bool>> parseItem(const QByteArray& bytes) {
    if (bytes.startsWith('{')) {
        const auto json = Backend::Json::parse(bytes);
        if (json && json->is_object()) {
            const auto key = Backend::Json::text(*json, "key");
            if (!key) {
                return std::nullopt;
            }
            const auto enabled = json->find("enabled");
            // An item counts as enabled unless it says false outright: a missing or non-boolean
            // flag reads as true.
            return std::make_pair(*key, enabled == json->end() || !enabled->is_boolean() || enabled->get<bool>());
        }
    }
    const auto text = QString::fromUtf8(bytes);
    // fromUtf8 replaces invalid bytes, so converting back exposes them: the single byte 0xFF
    // becomes U+FFFD, which is three bytes in UTF-8, and the item is rejected.
    if (text.toUtf8() != bytes) {
        return std::nullopt;
    }
    return std::make_pair(text, true);
}

} // namespace

APIKeyManager::APIKeyManager(std::shared_ptr<OAuth::SecretStore> store, const Clock::TimeSource& clock, QObject* parent)
    : QObject(parent), m_store(std::move(store)), m_clock(clock) {
    QPointer<APIKeyManager> self(this);
    // The lambda holds a guarded pointer instead of this and checks it again after the load,
    // because the manager may have gone during the wait. The loaded signal follows even when no
    // key was found.
    m_load.start([self](Concurrency::CancellationToken) -> QCoro::Task<> {
        if (self) {
            co_await self->loadAPIKeys();
        }
        if (self) {
            self->m_loaded = true;
            emit self->loaded();
        }
    });
}

APIKeyManager::~APIKeyManager() = default;

// Write, read and remove address an item by this name together with the raw value, so changing
// either would leave stored items unreachable.
QString APIKeyManager::itemService(APIKeyService service) {
    return keychainService + u'.' + APIKeyServices::rawValue(service);
}

void APIKeyManager::setLoading(bool value) {
    if (m_isLoading != value) {
        m_isLoading = value;
        emit isLoadingChanged();
    }
}

void APIKeyManager::setLastError(std::optional<QString> error) {
    if (m_lastError != error) {
        m_lastError = std::move(error);
        emit lastErrorChanged();
    }
}

std::optional<APIKey> APIKeyManager::apiKey(APIKeyService service) const {
    for (const auto& record : m_apiKeys) {
        if (record.service == service) {
            return record;
        }
    }
    return std::nullopt;
}

QCoro::Task<Outcome<void>> APIKeyManager::storeInKeychain(QString key, bool isEnabled, APIKeyService service) {
    if (!m_store) {
        co_return tl::unexpected(noKeychain());
    }
    // One write replaces the item: the old key stays until the new one is stored.
    auto written = co_await m_store->write(itemService(service), APIKeyServices::rawValue(service), itemValue(key, isEnabled));
    if (!written) {
        co_return tl::unexpected(keychainError(APIKeychainError::Kind::storeFailed, written.error()));
    }
    co_return Outcome<void>();
}

QCoro::Task<std::optional<std::pair<QString, bool>>> APIKeyManager::retrieveFromKeychain(APIKeyService service) {
    if (!m_store) {
        co_return std::nullopt;
    }
    auto stored = co_await m_store->read(itemService(service), APIKeyServices::rawValue(service));
    // A failed read and a missing item both come back as no key.
    if (!stored || !*stored) {
        co_return std::nullopt;
    }
    co_return parseItem(**stored);
}

QCoro::Task<Outcome<void>> APIKeyManager::deleteFromKeychain(APIKeyService service) {
    // Without a store there is nothing to delete, so this succeeds, whereas storing fails in the
    // same situation.
    if (!m_store) {
        co_return Outcome<void>();
    }
    auto removed = co_await m_store->remove(itemService(service), APIKeyServices::rawValue(service));
    if (!removed) {
        co_return tl::unexpected(keychainError(APIKeychainError::Kind::deleteFailed, removed.error()));
    }
    co_return Outcome<void>();
}

QCoro::Task<> APIKeyManager::loadAPIKeys() {
    QPointer<APIKeyManager> self(this);
    setLoading(true);
    // Records are gathered in a local list and put in place after the last read, so observers do
    // not see a half-loaded list.
    QList<APIKey> loaded;
    for (const auto service : APIKeyServices::allCases()) {
        const auto item = co_await retrieveFromKeychain(service);
        if (!self) {
            co_return;
        }
        if (item && !item->first.isEmpty()) {
            // The item holds just the key and its flag, so ids and times are not restored: a load
            // makes fresh ids and stamps the current time.
            loaded.append(APIKey::make(service, item->first, item->second, m_clock.now()));
        }
    }
    m_apiKeys = loaded;
    emit apiKeysChanged();
    setLoading(false);
    setLastError(std::nullopt);
}

QCoro::Task<bool> APIKeyManager::saveAPIKey(QString key, APIKeyService service, bool isEnabled) {
    QPointer<APIKeyManager> self(this);
    const auto verdict = APIKeyValidator::validate(key, service);
    // An invalid verdict stops the save before the store is touched; any other kind lets it go on.
    if (verdict.kind == ValidationResult::Kind::invalid) {
        setLastError(verdict.text);
        co_return false;
    }
    auto stored = co_await storeInKeychain(key, isEnabled, service);
    if (!self) {
        co_return false;
    }
    if (!stored) {
        setLastError(QStringLiteral("Failed to store API key: ") + stored.error().description());
        co_return false;
    }
    bool replaced = false;
    // An existing record is updated in place and keeps its id and creation time; a new one is
    // appended only if the service has none.
    for (auto& record : m_apiKeys) {
        if (record.service == service) {
            record.key = key;
            record.isEnabled = isEnabled;
            record.updatedAt = m_clock.now();
            replaced = true;
            break;
        }
    }
    if (!replaced) {
        m_apiKeys.append(APIKey::make(service, key, isEnabled, m_clock.now()));
    }
    emit apiKeysChanged();
    setLastError(std::nullopt);
    co_return true;
}

QCoro::Task<bool> APIKeyManager::removeAPIKey(APIKeyService service) {
    QPointer<APIKeyManager> self(this);
    auto removed = co_await deleteFromKeychain(service);
    if (!self) {
        co_return false;
    }
    if (!removed) {
        setLastError(QStringLiteral("Failed to remove API key: ") + removed.error().description());
        co_return false;
    }
    const auto before = m_apiKeys.size();
    m_apiKeys.removeIf([service](const APIKey& record) { return record.service == service; });
    // The store is asked to remove the item even when the list has no record for it, but the
    // signal is sent only if a record went.
    if (m_apiKeys.size() != before) {
        emit apiKeysChanged();
    }
    setLastError(std::nullopt);
    co_return true;
}

QCoro::Task<> APIKeyManager::toggleAPIKey(APIKeyService service) {
    QString key;
    bool enabled = false;
    bool found = false;
    for (auto& record : m_apiKeys) {
        if (record.service == service) {
            // The flag flips in the list and is announced before the write; saveAPIKey then stores
            // that value and signals again on success. Key and flag are copied out for that call.
            record.isEnabled = !record.isEnabled;
            record.updatedAt = m_clock.now();
            key = record.key;
            enabled = record.isEnabled;
            found = true;
            break;
        }
    }
    if (!found) {
        co_return;
    }
    emit apiKeysChanged();
    // The result can be dropped because a save that fails has already set the last error.
    const bool saved = co_await saveAPIKey(key, service, enabled);
    static_cast<void>(saved);
}

// Stops at the first invalid key, disabled ones included, and clears an earlier error when none is
// found. The co_return makes this a coroutine, as nothing is awaited.
QCoro::Task<> APIKeyManager::validateAllKeys() {
    setLoading(true);
    std::optional<QString> failure;
    for (const auto& record : m_apiKeys) {
        if (const auto reason = APIKeyValidator::invalidReason(record.key, record.service)) {
            failure = QStringLiteral("Invalid ") + APIKeyServices::displayName(record.service) + QStringLiteral(" key: ") +
                      *reason;
            break;
        }
    }
    setLastError(failure);
    setLoading(false);
    co_return;
}

QString APIKeyManager::exportKeyInfo() const {
    Coding::Json list = Coding::Json::array();
    for (const auto& record : m_apiKeys) {
        Coding::Json item = Coding::Json::object();
        item["service"] = APIKeyServices::rawValue(record.service).toStdString();
        // The key text stays out of the export; this flag tells whether there is one.
        item["hasKey"] = !record.key.isEmpty();
        item["isEnabled"] = record.isEnabled;
        item["createdAt"] = Backend::Json::formatTime(record.createdAt).toStdString();
        item["updatedAt"] = Backend::Json::formatTime(record.updatedAt).toStdString();
        list.push_back(item);
    }
    Coding::WriteOptions options;
    options.pretty = true;
    options.escapeSlashes = false;
    const auto text = Coding::writeJson(list, options);
    if (!text) {
        return QStringLiteral("Failed to export API key information");
    }
    return QString::fromStdString(*text);
}

} // namespace PeloxAuth

#include "moc_APIKeyManager.cpp"
