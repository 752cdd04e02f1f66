// What the auto-research store needs of the hosted back end, as a small
// interface: table reads (one read answers its raw JSON body), and realtime
// channels with row-change bindings and a status. The app puts the back-end
// client behind it (BackendAutoResearchSource); the store's interleaving tests
// put a scripted source behind it that answers reads in the order a test
// chooses.
//
// Error texts are the user's sentence of the failure; they never carry the
// API key, a bearer token or request headers.
// Main thread.
#pragma once

#include "AutoResearchKit/AutoResearchQueries.h"

#include "platform/Coding/Json.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <tl/expected.hpp>

#include <vector>

namespace Corvak {

// One stream of row changes a channel listens to: inserts or updates of one
// table in schema "public", of the rows whose column equals the value.
struct AutoResearchChannelBinding {
    QString table;
    // "INSERT" or "UPDATE".
    QString event;
    QString column;
    QString value;
};

class AutoResearchChannel : public QObject {
    Q_OBJECT
public:
    enum class Status { unsubscribed, subscribing, subscribed, unsubscribing };
    using QObject::QObject;

    // Joins the channel; fails when the connection gives up.
    virtual QCoro::Task<tl::expected<void, QString>> subscribe() = 0;
    virtual QCoro::Task<> unsubscribe() = 0;

signals:
    // Every status change, including a new subscribed after a reconnection.
    void statusChanged(Corvak::AutoResearchChannel::Status status);
    // A row change for the binding at that index, carrying the new row.
    void rowChanged(int binding, const Coding::Json& record);
};

class AutoResearchSource {
public:
    virtual ~AutoResearchSource() = default;

    // One table read; the raw body of the answer.
    virtual QCoro::Task<tl::expected<QByteArray, QString>> read(AutoResearchKit::TableRead read) = 0;

    // A new channel of that name with its bindings, not yet subscribed. The
    // source owns it until removeChannel().
    virtual AutoResearchChannel* openChannel(const QString& name, const std::vector<AutoResearchChannelBinding>& bindings) = 0;
    // Unsubscribes (when subscribed) and deletes the channel.
    virtual QCoro::Task<> removeChannel(AutoResearchChannel* channel) = 0;
};

} // namespace Corvak
