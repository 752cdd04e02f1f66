/*
 * Builds the requests for one bucket of the storage server and reads the answers. Each method that
 * needs the network fills in an HttpRequest and passes it to send, which adds the bearer and turns
 * a refusal into a storage error, so the callers go on only with a successful reply. Public
 * addresses are put together without a request. The methods are const and share just the context
 * and the bucket name, so calls leave nothing behind for one another.
 */
#include "platform/Backend/Storage.h"

#include "platform/Backend/JsonText.h"

namespace Backend {

namespace {

// Leading slashes are dropped so that "/a/b.png" and "a/b.png" address the same object; the slash
// put in here is then the one separator between bucket and path.
QString objectPath(const QString& bucket, const QString& path) {
    auto clean = path;
    while (clean.startsWith(u'/')) {
        clean.remove(0, 1);
    }
    return encodePathSegment(bucket) + u'/' + encodeObjectPath(clean);
}

// Lenient on purpose of its types: a missing name becomes empty text, missing id and times stay
// empty, and the metadata is taken over whatever JSON type it has.
FileObject fileFrom(const Coding::Json& json) {
    FileObject file;
    file.name = Json::text(json, "name").value_or(QString());
    file.id = Json::text(json, "id");
    file.updatedAt = Json::time(json, "updated_at");
    file.createdAt = Json::time(json, "created_at");
    if (const auto it = json.find("metadata"); it != json.end()) {
        file.metadata = *it;
    }
    return file;
}

Result<QList<FileObject>> filesFrom(const QByteArray& body) {
    auto json = Json::parse(body);
    if (!json) {
        return tl::unexpected(json.error());
    }
    // A body that is valid JSON but not a list is a decoding error, whereas an empty list is a
    // success with no files.
    if (!json->is_array()) {
        return tl::unexpected(BackendError::make(BackendError::Kind::decoding,
                                                 QStringLiteral("The storage server's answer is not a list.")));
    }
    QList<FileObject> files;
    for (const auto& item : *json) {
        files.append(fileFrom(item));
    }
    return files;
}

// Plain functions, because braced lists inside coroutines trip a g++ 12 bug.
Coding::Json listBody(const QString& folder, const SearchOptions& options) {
    Coding::Json body = {{"prefix", Json::toStd(folder)},
                         {"limit", options.limit},
                         {"offset", options.offset},
                         {"sortBy", {{"column", Json::toStd(options.sortColumn)}, {"order", options.ascending ? "asc" : "desc"}}}};
    // Without a search text the key is left out altogether, so the server is not asked to match an
    // empty string.
    if (!options.search.isEmpty()) {
        body["search"] = Json::toStd(options.search);
    }
    return body;
}

QString downloadQuery(const QString& name) {
    return encodeQuery({{QStringLiteral("download"), name}});
}

} // namespace

// Kind and status are set before the body is looked at, so the error is usable even when the body
// is not JSON. A missing message is replaced by a sentence with the status: a 404 with an empty
// body reads "The storage server refused the request (status 404)."
BackendError storageError(const HttpReply& reply) {
    BackendError error;
    error.kind = BackendError::Kind::storage;
    error.httpStatus = reply.status;
    const auto parsed = Json::parse(reply.body);
    if (parsed && parsed->is_object()) {
        error.code = Json::text(*parsed, "error").value_or(QString());
        error.message = Json::text(*parsed, "message").value_or(QString());
        if (const auto it = parsed->find("statusCode"); it != parsed->end() && it->is_string()) {
            error.details = Json::toQt(it->get<std::string>());
        }
    }
    if (error.message.isEmpty()) {
        error.message = QStringLiteral("The storage server refused the request (status %1).").arg(reply.status);
    }
    return error;
}

StorageBucket::StorageBucket(std::shared_ptr<const PostgrestContext> context, QString bucket)
    : m_context(std::move(context)), m_bucket(std::move(bucket)) {}

QCoro::Task<Result<HttpReply>> StorageBucket::send(HttpRequest request) const {
    // The local copy keeps the context alive across both awaits, even if the bucket object goes
    // away meanwhile; nothing after this line reads a member.
    auto context = m_context;
    // The bearer is asked for anew with each request, and when that fails nothing is sent.
    auto bearer = co_await context->bearer();
    if (!bearer) {
        co_return tl::unexpected(bearer.error());
    }
    request.setHeader("Authorization", "Bearer " + bearer->toUtf8());
    auto reply = co_await context->http->send(std::move(request));
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    // Having a reply only means that the server answered. Refusals are turned into errors here, so
    // the callers need not look at the status.
    if (!reply->isSuccess()) {
        co_return tl::unexpected(storageError(*reply));
    }
    co_return std::move(*reply);
}

// The arguments are taken by value because the coroutine must own them while it is suspended;
// `path` is read again after the reply has come.
QCoro::Task<Result<QString>> StorageBucket::upload(QString path, QByteArray data, FileOptions options) const {
    HttpRequest request;
    request.method = "POST";
    request.url = m_context->http->endpoint(QStringLiteral("/storage/v1/object/") + objectPath(m_bucket, path));
    request.setHeader("Content-Type", options.contentType.toUtf8());
    request.setHeader("Cache-Control", options.cacheControl.toUtf8());
    request.setHeader("x-upsert", options.upsert ? "true" : "false");
    request.body = std::move(data);
    auto reply = co_await send(std::move(request));
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    const auto json = Json::parse(reply->body);
    if (json && json->is_object()) {
        // The upload has already succeeded here, so an answer without a readable key is no
        // failure. The key is then composed: bucket "docs" and path "a.png" give "docs/a.png".
        if (auto key = Json::text(*json, "Key")) {
            co_return *key;
        }
    }
    co_return m_bucket + u'/' + path;
}

QCoro::Task<Result<QByteArray>> StorageBucket::download(QString path) const {
    HttpRequest request;
    // The method stays at the request's default, and the body is handed back as raw bytes without
    // being parsed.
    request.url = m_context->http->endpoint(QStringLiteral("/storage/v1/object/authenticated/") + objectPath(m_bucket, path));
    auto reply = co_await send(std::move(request));
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    co_return reply->body;
}

QCoro::Task<Result<QList<FileObject>>> StorageBucket::list(QString folder, SearchOptions options) const {
    HttpRequest request;
    request.method = "POST";
    request.url = m_context->http->endpoint(QStringLiteral("/storage/v1/object/list/") + encodePathSegment(m_bucket));
    request.setHeader("Content-Type", "application/json");
    // The folder travels in the body, so only the bucket is encoded into the address. The default
    // options ask for 100 entries from offset 0; the next page needs a call with offset 100.
    request.body = Json::toBytes(listBody(folder, options));
    auto reply = co_await send(std::move(request));
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    co_return filesFrom(reply->body);
}

QCoro::Task<Result<QList<FileObject>>> StorageBucket::remove(QStringList paths) const {
    HttpRequest request;
    request.method = "DELETE";
    request.url = m_context->http->endpoint(QStringLiteral("/storage/v1/object/") + encodePathSegment(m_bucket));
    request.setHeader("Content-Type", "application/json");
    Coding::Json prefixes = Coding::Json::array();
    // The paths go into the body as JSON strings, so the address encoding and slash trimming of
    // objectPath do not apply to them. An empty list still sends a request, with an empty array.
    for (const auto& path : paths) {
        prefixes.push_back(Json::toStd(path));
    }
    Coding::Json body = Coding::Json::object();
    body["prefixes"] = std::move(prefixes);
    request.body = Json::toBytes(body);
    auto reply = co_await send(std::move(request));
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    co_return filesFrom(reply->body);
}

QCoro::Task<Result<QUrl>> StorageBucket::createSignedURL(QString path, int expiresInSeconds,
                                                         std::optional<QString> download) const {
    HttpRequest request;
    request.method = "POST";
    request.url = m_context->http->endpoint(QStringLiteral("/storage/v1/object/sign/") + objectPath(m_bucket, path));
    request.setHeader("Content-Type", "application/json");
    Coding::Json body = Coding::Json::object();
    body["expiresIn"] = expiresInSeconds;
    request.body = Json::toBytes(body);
    // Copied before the await so that the final address can be built afterwards without reading a
    // member.
    auto http = m_context->http;
    auto reply = co_await send(std::move(request));
    if (!reply) {
        co_return tl::unexpected(reply.error());
    }
    const auto json = Json::parse(reply->body);
    const auto signedPath = json ? Json::text(*json, "signedURL") : std::nullopt;
    if (!signedPath) {
        co_return tl::unexpected(BackendError::make(BackendError::Kind::decoding,
                                                    QStringLiteral("The storage server sent no signed address.")));
    }
    // The server's answer is split at the first question mark because endpoint takes path and
    // query apart. "/object/sign/docs/a.png?token=abc" gives that path and "token=abc"; a download
    // name "b.png" makes the query "token=abc&download=b.png".
    const auto questionMark = signedPath->indexOf(u'?');
    const auto pathPart = questionMark < 0 ? *signedPath : signedPath->left(questionMark);
    auto queryPart = questionMark < 0 ? QString() : signedPath->mid(questionMark + 1);
    if (download) {
        queryPart += (queryPart.isEmpty() ? QString() : QStringLiteral("&")) +
                     downloadQuery(*download);
    }
    co_return http->endpoint(QStringLiteral("/storage/v1") + pathPart, queryPart);
}

QUrl StorageBucket::getPublicURL(const QString& path, std::optional<QString> download,
                                 std::optional<TransformOptions> transform) const {
    // A transform that is present but has no field set still selects the render address. Each
    // field that is set adds one pair, so width 200 and quality 80 give "width=200&quality=80". No
    // request is made, so a missing object or a private bucket does not show here.
    const auto prefix = transform ? QStringLiteral("/storage/v1/render/image/public/") : QStringLiteral("/storage/v1/object/public/");
    QList<QPair<QString, QString>> query;
    if (transform) {
        if (transform->width) query.append({QStringLiteral("width"), QString::number(*transform->width)});
        if (transform->height) query.append({QStringLiteral("height"), QString::number(*transform->height)});
        if (transform->resize) query.append({QStringLiteral("resize"), *transform->resize});
        if (transform->quality) query.append({QStringLiteral("quality"), QString::number(*transform->quality)});
        if (transform->format) query.append({QStringLiteral("format"), *transform->format});
    }
    if (download) {
        query.append({QStringLiteral("download"), *download});
    }
    return m_context->http->endpoint(prefix + objectPath(m_bucket, path), encodeQuery(query));
}

} // namespace Backend
