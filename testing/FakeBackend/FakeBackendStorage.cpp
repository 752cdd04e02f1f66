// The fake back end's object storage and its edge functions.
#include "testing/FakeBackend/FakeBackend.h"
#include "testing/FakeBackend/FakeBackendWire.h"

namespace Testing {

using namespace FakeBackendWire;

void FakeBackend::createBucket(const QString& bucket) {
    m_buckets.insert(bucket, {});
}

void FakeBackend::setBucketFileSizeLimit(const QString& bucket, qint64 bytes) {
    m_bucketLimits.insert(bucket, bytes);
}

std::optional<FakeBackend::StoredObject> FakeBackend::object(const QString& bucket, const QString& path) const {
    const auto objects = m_buckets.value(bucket);
    const auto it = objects.constFind(path);
    return it == objects.constEnd() ? std::nullopt : std::optional<StoredObject>(*it);
}

QStringList FakeBackend::objectPaths(const QString& bucket) const {
    return m_buckets.value(bucket).keys();
}

void FakeBackend::putObject(const QString& bucket, const QString& path, const QByteArray& data,
                            const QByteArray& contentType) {
    m_buckets[bucket].insert(path, {data, contentType, "max-age=3600"});
}

namespace {

// A storage object as its policies see it: a row of storage.objects.
Json objectRow(const QString& bucket, const QString& path) {
    return Json{{"bucket_id", s(bucket)}, {"name", s(path)}};
}

HttpResponse objectNotFound() {
    return storageError(400, QStringLiteral("404"), QStringLiteral("not_found"), QStringLiteral("Object not found"));
}

HttpResponse storagePolicyRefusal() {
    return storageError(400, QStringLiteral("403"), QStringLiteral("Unauthorized"),
                        QStringLiteral("new row violates row-level security policy"));
}

} // namespace

HttpResponse FakeBackend::handleStorage(const RecordedRequest& request, const QString& path) {
    const auto& schema = BackendSchema::shipped();
    // Public objects need no bearer; a bucket the schema keeps private has none.
    const QString publicPrefix = QStringLiteral("/object/public/");
    auto splitBucket = [](const QString& rest) {
        const auto slash = rest.indexOf(u'/');
        return slash < 0 ? qMakePair(rest, QString()) : qMakePair(rest.left(slash), rest.mid(slash + 1));
    };
    if (path.startsWith(publicPrefix) && request.method == "GET") {
        const auto [bucket, objectPath] = splitBucket(path.mid(publicPrefix.size()));
        const auto* declared = schema.bucket(bucket);
        if (declared && !declared->isPublic) {
            return objectNotFound();
        }
        if (const auto stored = object(bucket, objectPath)) {
            return HttpResponse::withStatus(200).withBody(stored->data, stored->contentType);
        }
        return storageError(400, QStringLiteral("404"), QStringLiteral("not_found"), QStringLiteral("Object not found"));
    }
    // A signed address is its own permission.
    const QString signPrefix = QStringLiteral("/object/sign/");
    if (path.startsWith(signPrefix) && request.method == "GET") {
        const auto [bucket, objectPath] = splitBucket(path.mid(signPrefix.size()));
        const auto token = param(request, QStringLiteral("token"));
        const auto signedFor = m_signedTokens.constFind(token);
        if (token.isEmpty() || signedFor == m_signedTokens.constEnd() || *signedFor != bucket + u'/' + objectPath) {
            return storageError(400, QStringLiteral("400"), QStringLiteral("InvalidSignature"), QStringLiteral("The signature is invalid"));
        }
        if (const auto stored = object(bucket, objectPath)) {
            return HttpResponse::withStatus(200).withBody(stored->data, stored->contentType);
        }
        return storageError(400, QStringLiteral("404"), QStringLiteral("not_found"), QStringLiteral("Object not found"));
    }
    bool expired = false;
    const auto caller = callerOf(request, expired);
    if (!caller) {
        return storageError(400, QStringLiteral("403"), QStringLiteral("Unauthorized"),
                            expired ? QStringLiteral("\"exp\" claim timestamp check failed") : QStringLiteral("invalid signature"));
    }
    const RowPolicies::Session session(*caller, m_tables);
    // Whether the storage policies let the caller do the command to the
    // object; a bucket the schema does not name keeps no rules.
    const auto allows = [&](BackendSchema::Command command, const QString& bucket, const QString& objectPath, bool newRow) {
        return !schema.bucket(bucket) ||
               RowPolicies::allows(schema, QStringLiteral("storage.objects"), command, session, objectRow(bucket, objectPath), newRow);
    };
    const auto body = parse(request.body).value_or(Json::object());
    if (path.startsWith(QStringLiteral("/object/list/")) && request.method == "POST") {
        const auto bucket = path.mid(13);
        if (!m_buckets.contains(bucket)) {
            return storageError(400, QStringLiteral("404"), QStringLiteral("Bucket not found"), QStringLiteral("Bucket not found"));
        }
        auto prefix = text(body, "prefix");
        while (prefix.endsWith(u'/')) {
            prefix.chop(1);
        }
        Json list = Json::array();
        QSet<QString> folders;
        for (const auto& key : m_buckets[bucket].keys()) {
            QString rest;
            if (prefix.isEmpty()) {
                rest = key;
            } else if (key.startsWith(prefix + u'/')) {
                rest = key.mid(prefix.size() + 1);
            } else {
                continue;
            }
            if (!allows(BackendSchema::Command::select, bucket, key, false)) {
                continue;
            }
            const auto slash = rest.indexOf(u'/');
            if (slash >= 0) {
                folders.insert(rest.left(slash));
                continue;
            }
            list.push_back(Json{{"name", s(rest)},
                                {"id", s(QUuid::createUuid().toString(QUuid::WithoutBraces))},
                                {"updated_at", "2024-01-02T03:04:05.000Z"},
                                {"created_at", "2024-01-02T03:04:05.000Z"},
                                {"metadata", {{"mimetype", m_buckets[bucket][key].contentType.toStdString()}}}});
        }
        for (const auto& folder : folders) {
            list.push_back(Json{{"name", s(folder)}, {"id", nullptr}, {"metadata", nullptr}});
        }
        return json(list);
    }
    if (path.startsWith(QStringLiteral("/object/sign/")) && request.method == "POST") {
        const auto [bucket, objectPath] = splitBucket(path.mid(13));
        if (!object(bucket, objectPath) || !allows(BackendSchema::Command::select, bucket, objectPath, false)) {
            return objectNotFound();
        }
        const auto token = QStringLiteral("signed-%1").arg(++m_counter);
        m_signedTokens.insert(token, bucket + u'/' + objectPath);
        const auto signedUrl = QStringLiteral("/object/sign/%1/%2?token=%3").arg(bucket, objectPath, token);
        return json(Json{{"signedURL", s(signedUrl)}});
    }
    if (path.startsWith(QStringLiteral("/object/")) && request.method == "DELETE") {
        const auto bucket = path.mid(8);
        Json removed = Json::array();
        if (body.contains("prefixes") && body["prefixes"].is_array()) {
            for (const auto& item : body["prefixes"]) {
                const auto objectPath = q(item.get<std::string>());
                // An object the caller may not see, or not remove, stays.
                if (!allows(BackendSchema::Command::select, bucket, objectPath, false) ||
                    !allows(BackendSchema::Command::remove, bucket, objectPath, false)) {
                    continue;
                }
                if (m_buckets[bucket].remove(objectPath) > 0) {
                    const auto slash = objectPath.lastIndexOf(u'/');
                    removed.push_back(Json{{"name", s(objectPath.mid(slash + 1))}, {"bucket_id", s(bucket)}});
                }
            }
        }
        return json(removed);
    }
    const QString authenticatedPrefix = QStringLiteral("/object/authenticated/");
    if (request.method == "GET") {
        const auto rest = path.startsWith(authenticatedPrefix) ? path.mid(authenticatedPrefix.size()) : path.mid(8);
        const auto [bucket, objectPath] = splitBucket(rest);
        if (const auto stored = object(bucket, objectPath); stored && allows(BackendSchema::Command::select, bucket, objectPath, false)) {
            return HttpResponse::withStatus(200).withBody(stored->data, stored->contentType);
        }
        return objectNotFound();
    }
    if (path.startsWith(QStringLiteral("/object/")) && (request.method == "POST" || request.method == "PUT")) {
        const auto [bucket, objectPath] = splitBucket(path.mid(8));
        if (!m_buckets.contains(bucket)) {
            return storageError(400, QStringLiteral("404"), QStringLiteral("Bucket not found"), QStringLiteral("Bucket not found"));
        }
        if (const auto limit = m_bucketLimits.constFind(bucket); limit != m_bucketLimits.constEnd() && request.body.size() > *limit) {
            return storageError(413, QStringLiteral("413"), QStringLiteral("Payload too large"),
                                QStringLiteral("The object exceeded the maximum allowed size"));
        }
        const bool upsert = request.header("x-upsert") == "true" || request.method == "PUT";
        // The upload inserts a row of storage.objects; a replacement reads
        // and updates the stored row, which takes select and update policies.
        const bool exists = m_buckets[bucket].contains(objectPath);
        if (!allows(BackendSchema::Command::insert, bucket, objectPath, true) ||
            (exists && upsert &&
             (!allows(BackendSchema::Command::select, bucket, objectPath, false) ||
              !allows(BackendSchema::Command::update, bucket, objectPath, false) ||
              !allows(BackendSchema::Command::update, bucket, objectPath, true)))) {
            return storagePolicyRefusal();
        }
        if (exists && !upsert) {
            return storageError(400, QStringLiteral("409"), QStringLiteral("Duplicate"), QStringLiteral("The resource already exists"));
        }
        m_buckets[bucket].insert(objectPath, {request.body, request.header("Content-Type"), request.header("Cache-Control")});
        return json(Json{{"Key", s(bucket + u'/' + objectPath)}, {"Id", s(QUuid::createUuid().toString(QUuid::WithoutBraces))}});
    }
    return storageError(400, QStringLiteral("404"), QStringLiteral("not_found"), QStringLiteral("Not found"));
}

void FakeBackend::setFunction(const QString& name, FunctionHandler handler) {
    m_functions.insert(name, std::move(handler));
}

HttpResponse FakeBackend::handleFunction(const RecordedRequest& request, const QString& name) {
    bool anonymous = false;
    bool expired = false;
    const auto userId = bearerUser(request, anonymous, expired);
    if (!userId && !anonymous) {
        return json(Json{{"code", 401}, {"message", "Invalid JWT"}}, 401);
    }
    m_functionCalls.append({name, request});
    const auto it = m_functions.constFind(name);
    if (it == m_functions.constEnd()) {
        return json(Json{{"error", "Function not found"}}, 404);
    }
    return (*it)(request);
}

} // namespace Testing
