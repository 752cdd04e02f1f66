// The two sample picture services the remote-image previews load from: a
// photo service and an avatar service, served by this process on a loopback
// port, so the previews show real pictures, loaded through the kit's one
// image loader, without reaching the network.
//
// An address is "http://127.0.0.1:<port>/<service><path>", where the path is
// the side ("/200"), the width and height ("/200/150"), optionally followed
// by "?random=<n>", which picks another picture of the same size. Every such
// path answers with a PNG drawn for it (sides are clamped to 1...1200); any
// other request gets 404. Each answer waits a moment before it is sent, so a
// preview shows its loading phase before the picture.
//
// The service listens on 127.0.0.1 only and reads no file: what it serves is
// drawn from the request's numbers. Any process of the computer can reach the
// port, so no client can hold the service's resources: a connection that has
// not sent a whole request within the read deadline is closed, and so is one
// that has not taken its answer within the same time after it was sent; beyond
// the cap on open connections a new one is closed at once. It lives on the
// main thread.
#pragma once

#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <chrono>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace PeloxComponents::Kit {

enum class PreviewPictureKind { photo, avatar };

struct PreviewPictureRequest {
    PreviewPictureKind kind = PreviewPictureKind::photo;
    QSize size;
    // The "random" number; 0 without one.
    int variant = 0;
    bool operator==(const PreviewPictureRequest&) const = default;
};

// The request a target ("/photo/200/150?random=3") names; absent when it
// names none.
std::optional<PreviewPictureRequest> parsePreviewPictureTarget(QStringView target);
// The picture for a request, at its size: a landscape for the photo service,
// a head and shoulders for the avatar service, coloured by the variant.
QImage drawPreviewPicture(const PreviewPictureRequest& request);

// The address text of `path` at the shared service (what a preview's sample
// model takes); absent when the service could not listen.
std::optional<QString> previewPictureAddress(PreviewPictureKind kind, const QString& path);

struct PreviewPictureLimits {
    // How long a connection has to send its whole request, and to take its
    // answer once sent.
    std::chrono::milliseconds readDeadline{5000};
    // Connections open at once; one more is closed as soon as it arrives.
    int maxConnections = 32;
};

class PreviewPictureService final : public QObject {
    Q_OBJECT

public:
    // The process's service, listening from its first use.
    static PreviewPictureService& shared();

    explicit PreviewPictureService(std::chrono::milliseconds answerDelay, QObject* parent = nullptr);
    PreviewPictureService(std::chrono::milliseconds answerDelay, PreviewPictureLimits limits, QObject* parent = nullptr);
    ~PreviewPictureService() override;

    // The address of `path` ("/200/150", "/80?random=3") at that service;
    // absent when the service could not listen.
    std::optional<QUrl> address(PreviewPictureKind kind, const QString& path) const;
    quint16 port() const;
    // Connections open now.
    int openConnections() const { return static_cast<int>(m_open.size()); }

private:
    void accept();
    void answer(QTcpSocket* socket);
    // Closes the connection at once and stops counting it.
    void drop(QTcpSocket* socket);
    void startDeadline(QTcpSocket* socket);

    QTcpServer* m_server;
    std::chrono::milliseconds m_answerDelay;
    PreviewPictureLimits m_limits;
    QSet<QTcpSocket*> m_open;
};

} // namespace PeloxComponents::Kit
