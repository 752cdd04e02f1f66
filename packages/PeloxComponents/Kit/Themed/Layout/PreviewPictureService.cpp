/*
 * Draws sample photos and avatars on demand and serves them over HTTP on the loopback interface,
 * so image loading can be shown without an outside network. The address functions give out
 * addresses on the port the server got. A connection is admitted into the set of open sockets, its
 * request head is gathered and parsed, the picture is painted at once, and the reply leaves after
 * a set delay. Drop is the common way out for admitted sockets, and their place in the set makes
 * it run once for each. All of it is driven by signals and timers, so an event loop must be
 * running.
 */
#include "PeloxComponents/Kit/Themed/Layout/PreviewPictureService.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHostAddress>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

namespace PeloxComponents::Kit {

namespace {

// A request line and headers longer than this are not a picture request.
constexpr qsizetype maxRequestBytes = 8 * 1024;
// Keeps one picture's memory bounded: 1200 by 1200 pixels at 4 bytes each is about 5.8 MB.
constexpr int maxSide = 1200;
// The timer of a connection's read deadline, a child of its socket.
const QString deadlineName = QStringLiteral("readDeadline");

// Reads one side in pixels. "300" gives 300 and "5000" is cut to 1200, while "0", "-4", "abc" or a
// number too big for an int gives nullopt.
std::optional<int> side(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0) return std::nullopt;
    return std::min(value, maxSide);
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    // The buffer writes straight into the array, so the array is complete when save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray response(int status, const char* reason, const char* type, const QByteArray& body) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    head += "Content-Type: " + QByteArray(type) + "\r\n";
    // Counted in bytes of the body, which is how a client knows when it has the whole picture.
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    // With no-store a repeated load comes back here instead of being met from a cache. The empty
    // line ends the headers and must stay last.
    head += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
    return head + body;
}

// The hue of a variant: neighbouring numbers look clearly different.
int variantHue(int variant, int base) { return (base + variant * 47) % 360; }

} // namespace

// Turns a request target into a picture request, or nullopt if any part does not fit.
// "/photo/600/400?random=3" is a 600 by 400 photo of variant 3, and "/avatar/96" is a 96 by 96
// avatar.
std::optional<PreviewPictureRequest> parsePreviewPictureTarget(QStringView target) {
    const QUrl url(target.toString(), QUrl::StrictMode);
    // Only a plain path is taken; a target that names a host is refused.
    if (!url.isValid() || !url.host().isEmpty()) return std::nullopt;
    const QStringList pieces = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (pieces.size() < 2 || pieces.size() > 3) return std::nullopt;
    PreviewPictureRequest request;
    if (pieces[0] == QLatin1String("photo")) {
        request.kind = PreviewPictureKind::photo;
    } else if (pieces[0] == QLatin1String("avatar")) {
        request.kind = PreviewPictureKind::avatar;
    } else {
        return std::nullopt;
    }
    const std::optional<int> width = side(pieces[1]);
    // A missing height repeats the width, which makes the picture square.
    const std::optional<int> height = pieces.size() == 3 ? side(pieces[2]) : width;
    if (!width || !height) return std::nullopt;
    request.size = QSize(*width, *height);
    const QUrlQuery query(url);
    // Without this item the variant keeps its default. If it is there it must be a number from 0
    // up, so an empty or negative value refuses the whole request.
    if (query.hasQueryItem(QStringLiteral("random"))) {
        bool ok = false;
        request.variant = query.queryItemValue(QStringLiteral("random")).toInt(&ok);
        if (!ok || request.variant < 0) return std::nullopt;
    }
    return request;
}

// The same request gives the same picture. All shapes are placed by fractions of width and height,
// so they scale to any size; both sides must be above zero, as the parser ensures.
QImage drawPreviewPicture(const PreviewPictureRequest& request) {
    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    const double w = request.size.width();
    const double h = request.size.height();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (request.kind == PreviewPictureKind::photo) {
        // Sky, sun, two ranges of hills and a lake.
        const int hue = variantHue(request.variant, 205);
        // Variant 0 has hue 205; variant 4 has 205 + 188 = 393, which wraps to 33. The other
        // colours, except the sun's, are offsets from that hue.
        QLinearGradient sky(0, 0, 0, h);
        sky.setColorAt(0, QColor::fromHsv(hue, 150, 235));
        sky.setColorAt(1, QColor::fromHsv((hue + 20) % 360, 60, 255));
        // A new QImage holds undefined pixels, so the ground has to cover all of it before
        // anything else is drawn.
        painter.fillRect(image.rect(), sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(45, 170, 255));
        // Taken from the shorter side so the sun stays round and fits: 56 pixels of radius at 600
        // by 400.
        const double sun = std::min(w, h) * 0.14;
        painter.drawEllipse(QPointF(w * 0.74, h * 0.28), sun, sun);
        // The outline runs along the ridge from left to right, then down and back along the bottom
        // edge. The far range is painted before the near one, which covers its foot.
        QPainterPath far;
        far.moveTo(0, h * 0.62);
        far.cubicTo(w * 0.25, h * 0.38, w * 0.45, h * 0.52, w * 0.62, h * 0.44);
        far.cubicTo(w * 0.80, h * 0.36, w * 0.92, h * 0.50, w, h * 0.48);
        far.lineTo(w, h);
        far.lineTo(0, h);
        far.closeSubpath();
        painter.setBrush(QColor::fromHsv((hue + 150) % 360, 110, 150));
        painter.drawPath(far);
        QPainterPath near;
        near.moveTo(0, h * 0.78);
        near.cubicTo(w * 0.30, h * 0.62, w * 0.55, h * 0.80, w, h * 0.66);
        near.lineTo(w, h);
        near.lineTo(0, h);
        near.closeSubpath();
        painter.setBrush(QColor::fromHsv((hue + 130) % 360, 150, 105));
        painter.drawPath(near);
        // Slightly see-through, so the near hills show in the lake.
        painter.setBrush(QColor::fromHsv(hue, 120, 200, 200));
        painter.drawRect(QRectF(0, h * 0.88, w, h * 0.12));
    } else {
        // A head and shoulders on a coloured ground.
        const int hue = variantHue(request.variant, 265);
        painter.fillRect(image.rect(), QColor::fromHsv(hue, 90, 225));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv(hue, 60, 255));
        // The centre lies below the bottom edge, so only the top of the ellipse is seen, as
        // shoulders.
        painter.drawEllipse(QPointF(w / 2, h * 1.05), w * 0.42, h * 0.36);
        painter.setBrush(QColor::fromHsv(28, 110, 235));
        painter.drawEllipse(QPointF(w / 2, h * 0.42), w * 0.20, h * 0.22);
        painter.setBrush(QColor::fromHsv(25, 160, 90));
        // Angles are in sixteenths of a degree, so this is the upper half of the ellipse, drawn
        // over the head as hair.
        painter.drawChord(QRectF(w * 0.29, h * 0.18, w * 0.42, h * 0.34), 0, 180 * 16);
    }
    painter.end();
    return image;
}

// Made on the first call and owned by the application object, which must therefore exist by then
// and still be alive on later calls.
PreviewPictureService& PreviewPictureService::shared() {
    // Long enough that a loading placeholder is seen, short enough not to wait for.
    static auto* service = new PreviewPictureService(std::chrono::milliseconds(350), QCoreApplication::instance());
    return *service;
}

PreviewPictureService::PreviewPictureService(std::chrono::milliseconds answerDelay, QObject* parent)
    : PreviewPictureService(answerDelay, PreviewPictureLimits{}, parent) {}

PreviewPictureService::PreviewPictureService(std::chrono::milliseconds answerDelay, PreviewPictureLimits limits,
                                             QObject* parent)
    : QObject(parent), m_server(new QTcpServer(this)), m_answerDelay(answerDelay), m_limits(limits) {
    connect(m_server, &QTcpServer::newConnection, this, &PreviewPictureService::accept);
    // Port 0 lets the system choose a free one. If listening fails, nothing is thrown: port()
    // gives 0 and address() gives nullopt.
    m_server->listen(QHostAddress::LocalHost, 0);
}

PreviewPictureService::~PreviewPictureService() = default;

quint16 PreviewPictureService::port() const { return m_server->isListening() ? m_server->serverPort() : 0; }

// The path follows the kind directly, so it must bring its own leading slash: "/300/200" for a
// photo ends as "/photo/300/200".
std::optional<QUrl> PreviewPictureService::address(PreviewPictureKind kind, const QString& path) const {
    if (!m_server->isListening()) return std::nullopt;
    const QString service = kind == PreviewPictureKind::photo ? QStringLiteral("photo") : QStringLiteral("avatar");
    // Kind and path are filled in by one call, so a percent sign in the path is not taken for
    // another place marker.
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2%3").arg(port()).arg(service, path));
}

std::optional<QString> previewPictureAddress(PreviewPictureKind kind, const QString& path) {
    const std::optional<QUrl> url = PreviewPictureService::shared().address(kind, path);
    return url ? std::optional<QString>(url->toString()) : std::nullopt;
}

void PreviewPictureService::accept() {
    // One signal can stand for several waiting connections, so the loop takes them all.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        // Checked before the insert, so the set never exceeds the limit. A refused socket gets no
        // handlers and is closed without a reply.
        if (m_open.size() >= m_limits.maxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_open.insert(socket);
        // The pointer is only taken out of the set, never used, once the
        // socket is gone.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_open.remove(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        // Started before any byte arrives, so a silent client is timed too. Later pieces of the
        // request do not restart it.
        startDeadline(socket);
    }
}

void PreviewPictureService::drop(QTcpSocket* socket) {
    // Removal comes first because abort can emit disconnected and call this again; the second call
    // then finds nothing and returns.
    if (!m_open.remove(socket)) return;
    socket->abort();
    // Deferred, since this often runs inside one of the socket's own signals.
    socket->deleteLater();
}

// Used for reading the request and again for delivering the reply. The socket's one timer is found
// by name and restarted, so deadlines do not pile up.
void PreviewPictureService::startDeadline(QTcpSocket* socket) {
    auto* deadline = socket->findChild<QTimer*>(deadlineName, Qt::FindDirectChildrenOnly);
    if (!deadline) {
        deadline = new QTimer(socket);
        deadline->setObjectName(deadlineName);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this, socket] { drop(socket); });
    }
    deadline->start(m_limits.readDeadline);
}

// Runs for each batch of bytes, and a request may come in pieces. What must last between calls is
// kept on the socket as the properties "request" and "answered".
void PreviewPictureService::answer(QTcpSocket* socket) {
    if (socket->property("answered").toBool()) {
        // Later bytes are read and thrown away so they do not collect in the socket's buffer.
        socket->readAll();
        return;
    }
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    const qsizetype end = request.indexOf("\r\n\r\n");
    if (end < 0) {
        if (request.size() > maxRequestBytes) {
            // Set before writing, so more input cannot bring a second reply. The read deadline
            // keeps running here and also limits how long this reply may take.
            socket->setProperty("answered", true);
            socket->write(response(431, "Request Header Fields Too Large", "text/plain", {}));
            socket->disconnectFromHost();
        } else {
            socket->setProperty("request", request);
        }
        return;
    }
    socket->setProperty("answered", true);
    // The answer's own wait is not the client's to be timed on.
    if (auto* deadline = socket->findChild<QTimer*>(deadlineName, Qt::FindDirectChildrenOnly)) deadline->stop();
    // "GET /photo/600/400 HTTP/1.1" splits into three parts, the second being the target. Another
    // method or number of parts leaves the picture empty and gets the 404.
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    std::optional<PreviewPictureRequest> picture;
    if (line.size() == 3 && line[0] == "GET") {
        picture = parsePreviewPictureTarget(QString::fromLatin1(line[1]));
    }
    QByteArray reply = picture ? response(200, "OK", "image/png", pngBytes(drawPreviewPicture(*picture)))
                               : response(404, "Not Found", "text/plain", QByteArrayLiteral("no such picture"));
    // The reply is already finished and moved into the lambda, so only the sending is delayed. The
    // socket is the context, so the timer does not fire for a deleted one.
    QTimer::singleShot(m_answerDelay, socket, [this, socket = QPointer<QTcpSocket>(socket), reply = std::move(reply)] {
        if (!socket) return;
        socket->write(reply);
        // Closes only after the written bytes have gone out, so the connection may still be open
        // on the next line.
        socket->disconnectFromHost();
        // A client that does not take the answer is not waited on for ever.
        if (socket->state() != QAbstractSocket::UnconnectedState) startDeadline(socket);
    });
}

} // namespace PeloxComponents::Kit

#include "moc_PreviewPictureService.cpp"
