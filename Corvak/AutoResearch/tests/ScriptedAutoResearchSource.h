// An auto-research source whose reads wait until the test answers them, in the
// order the test chooses, so a test plays out any interleaving of pages, night
// switches and live rows. With an answerer set, reads answer at once from it.
// Channels are recorded; the test drives their status and pushes rows.
#pragma once

#include "Corvak/AutoResearch/AutoResearchSource.h"

#include <QCoro/QCoroSignal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvak::AutoResearchTesting {

class PendingRead : public QObject {
    Q_OBJECT
public:
    AutoResearchKit::TableRead read;
    std::optional<tl::expected<QByteArray, QString>> result;
    void settle(tl::expected<QByteArray, QString> value) {
        if (!result) {
            result = std::move(value);
            emit settled();
        }
    }
signals:
    void settled();
};

class ScriptedChannel : public AutoResearchChannel {
    Q_OBJECT
public:
    QString name;
    std::vector<AutoResearchChannelBinding> bindings;
    // When set, subscribe() answers at once with this result and reports subscribed.
    std::optional<tl::expected<void, QString>> joinResult = tl::expected<void, QString>();
    bool removed = false;
    int unsubscribes = 0;

    QCoro::Task<tl::expected<void, QString>> subscribe() override {
        emit statusChanged(Status::subscribing);
        QPointer<ScriptedChannel> self(this);
        if (!joinResult) {
            co_await qCoro(this, &ScriptedChannel::joinAnswered);
        }
        if (!self) {
            co_return tl::unexpected(QStringLiteral("The channel was removed."));
        }
        const auto result = *joinResult;
        if (result) {
            emit statusChanged(Status::subscribed);
        } else {
            emit statusChanged(Status::unsubscribed);
        }
        co_return result;
    }
    QCoro::Task<> unsubscribe() override {
        ++unsubscribes;
        emit statusChanged(Status::unsubscribed);
        co_return;
    }
    void answerJoin(tl::expected<void, QString> result) {
        joinResult = std::move(result);
        emit joinAnswered();
    }
    void push(int binding, const Coding::Json& record) { emit rowChanged(binding, record); }

signals:
    void joinAnswered();
};

class ScriptedAutoResearchSource : public AutoResearchSource {
public:
    using Answerer = std::function<tl::expected<QByteArray, QString>(const AutoResearchKit::TableRead&)>;
    Answerer answerer;
    // Channels answer their joins at once unless this is false.
    bool joinAtOnce = true;

    QCoro::Task<tl::expected<QByteArray, QString>> read(AutoResearchKit::TableRead read) override {
        if (answerer) {
            ++answeredAtOnce;
            co_return answerer(read);
        }
        auto pending = std::make_shared<PendingRead>();
        pending->read = std::move(read);
        m_pending.push_back(pending);
        if (!pending->result) {
            co_await qCoro(pending.get(), &PendingRead::settled);
        }
        co_return *pending->result;
    }

    AutoResearchChannel* openChannel(const QString& name, const std::vector<AutoResearchChannelBinding>& bindings) override {
        auto channel = std::make_shared<ScriptedChannel>();
        channel->name = name;
        channel->bindings = bindings;
        if (!joinAtOnce) {
            channel->joinResult.reset();
        }
        channels.push_back(channel);
        return channel.get();
    }

    QCoro::Task<> removeChannel(AutoResearchChannel* channel) override {
        auto* scripted = static_cast<ScriptedChannel*>(channel);
        co_await scripted->unsubscribe();
        scripted->removed = true;
        co_return;
    }

    // Reads still waiting, oldest first.
    std::vector<std::shared_ptr<PendingRead>> waiting() const {
        std::vector<std::shared_ptr<PendingRead>> open;
        for (const auto& pending : m_pending) {
            if (!pending->result) {
                open.push_back(pending);
            }
        }
        return open;
    }
    // The oldest waiting read of the table (and with a filter on column equal
    // to value, when given).
    std::shared_ptr<PendingRead> waitingFor(const std::string& table, const std::string& column = {},
                                            const std::string& op = {}, const std::string& value = {}) const {
        for (const auto& pending : waiting()) {
            if (pending->read.table != table) {
                continue;
            }
            if (column.empty()) {
                return pending;
            }
            for (const auto& filter : pending->read.filters) {
                if (filter.column == column && filter.op == op && filter.value == value) {
                    return pending;
                }
            }
        }
        return nullptr;
    }
    const std::vector<std::shared_ptr<PendingRead>>& allReads() const { return m_pending; }

    std::vector<std::shared_ptr<ScriptedChannel>> channels;
    int answeredAtOnce = 0;

private:
    std::vector<std::shared_ptr<PendingRead>> m_pending;
};

// A JSON array of rows as a read answers it.
QByteArray body(const Coding::Json& rows);

} // namespace Corvak::AutoResearchTesting
