#include "testing/FakeSchwab/StreamerTestClient.h"

#include "SchwabKit/LevelOneFields.h"
#include "testing/WaitUntil.h"

#include <string>

namespace Testing {

namespace {

using Json = Coding::Json;

} // namespace

StreamerTestClient::StreamerTestClient(QUrl url) : m_url(std::move(url)) {
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& text) { received(text); });
}

bool StreamerTestClient::open(std::chrono::milliseconds timeout) {
    m_socket.open(m_url);
    return waitUntil([&] { return isConnected(); }, timeout);
}

std::optional<int> StreamerTestClient::request(const QString& service, const QString& command, Json parameters,
                                               std::chrono::milliseconds timeout) {
    const auto id = std::to_string(++m_nextRequestId);
    const Json request{{"requests", Json::array({Json{{"requestid", id},
                                                      {"service", service.toStdString()},
                                                      {"command", command.toStdString()},
                                                      {"SchwabClientCustomerId", "customer-1"},
                                                      {"SchwabClientCorrelId", "correl-1"},
                                                      {"parameters", std::move(parameters)}}})}};
    m_socket.sendTextMessage(QString::fromStdString(request.dump()));
    std::optional<int> code;
    waitUntil(
        [&] {
            for (const auto& response : m_responses) {
                if (response.value("requestid", std::string()) == id) {
                    code = response.value("content", Json::object()).value("code", -1);
                    return true;
                }
            }
            return false;
        },
        timeout);
    return code;
}

std::optional<int> StreamerTestClient::login() {
    return request(QStringLiteral("ADMIN"), QStringLiteral("LOGIN"),
                   Json{{"Authorization", "test-access-token"},
                        {"SchwabClientChannel", "N9"},
                        {"SchwabClientFunctionId", "APIAPP"}});
}

bool StreamerTestClient::signIn() {
    return open() && login() == 0;
}

std::optional<int> StreamerTestClient::subscribe(const QString& command, const QString& service, const QString& keys) {
    const bool options = service == QLatin1String(SchwabKit::LevelOne::optionService);
    return request(service, command,
                   Json{{"keys", keys.toStdString()},
                        {"fields", options ? SchwabKit::LevelOne::optionFields : SchwabKit::LevelOne::equityFields}});
}

bool StreamerTestClient::waitForDataBlocks(qsizetype count, std::chrono::milliseconds timeout) {
    return waitUntil([&] { return m_blocks.size() >= count; }, timeout);
}

bool StreamerTestClient::waitForDisconnected(std::chrono::milliseconds timeout) {
    return waitUntil([&] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, timeout);
}

void StreamerTestClient::received(const QString& text) {
    const auto json = Json::parse(text.toStdString(), nullptr, false);
    if (!json.is_object()) {
        return;
    }
    if (const auto responses = json.find("response"); responses != json.end() && responses->is_array()) {
        for (const auto& response : *responses) {
            m_responses.append(response);
        }
    }
    if (const auto data = json.find("data"); data != json.end() && data->is_array()) {
        for (const auto& block : *data) {
            DataBlock made{QString::fromStdString(block.value("service", std::string())), {}};
            for (const auto& item : block.value("content", Json::array())) {
                made.items.append(item);
            }
            m_blocks.append(std::move(made));
        }
    }
}

} // namespace Testing
