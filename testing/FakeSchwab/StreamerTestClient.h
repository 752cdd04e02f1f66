// A client of the broker's streamer for tests of the fakes: it opens a
// WebSocket, sends requests in the broker's form ({"requests":[...]} with a
// request id per request) and keeps every data block it receives, so a test
// sees exactly what went over the wire.
//
// The request functions wait for the streamer's answer to that request id,
// so whatever the request changes on the server side has happened when they
// return. Lives on the thread that made it; the waits run its event loop.
#pragma once

#include "platform/Coding/Json.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QWebSocket>

#include <chrono>
#include <optional>

namespace Testing {

class StreamerTestClient {
public:
    // One data block of a service: the items of its "content".
    struct DataBlock {
        QString service;
        QList<Coding::Json> items;
    };

    explicit StreamerTestClient(QUrl url);

    // Opens the socket and waits until it is connected.
    bool open(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Sends one request and waits for its answer; the answer's code, or
    // nothing when none came in time.
    std::optional<int> request(const QString& service, const QString& command,
                               Coding::Json parameters = Coding::Json::object(),
                               std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // LOGIN with a token, as the app signs in.
    std::optional<int> login();
    // open() and then login(): true when the streamer accepted the LOGIN.
    bool signIn();
    // SUBS, ADD or UNSUBS of level-one keys ("A,B") with the fields the app asks for.
    std::optional<int> subscribe(const QString& command, const QString& service, const QString& keys);

    // Every data block received so far, oldest first.
    const QList<DataBlock>& dataBlocks() const { return m_blocks; }
    bool waitForDataBlocks(qsizetype count, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    bool waitForDisconnected(std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    void received(const QString& text);

    QUrl m_url;
    QWebSocket m_socket;
    int m_nextRequestId = 0;
    QList<DataBlock> m_blocks;
    QList<Coding::Json> m_responses;
};

} // namespace Testing
