// What the app asks the broker's streamer to stream, and what the broker
// refused: the selected equity and the equities streamed beside it, the option
// symbols each holder (a screen, the capture) holds, the keys the broker
// accepted on the current connection, and the refusals by symbol and holder.
//
// Rules it keeps:
// - An option symbol streams while at least one holder holds it; the option
//   key set is the union of the holders' sets, so two screens never cancel
//   each other's quotes. A holder that is a QObject lets go of its symbols
//   when it is destroyed (holderGone); no holder is a holder of its own.
// - The equity key set is the selected underlying plus the equities streamed
//   beside it; selecting another symbol lets only the old selection go.
// - A refused command takes the symbols it added (those the broker did not
//   already hold) out of the key sets, so they only list what the broker
//   streams; the refusal is kept per symbol and per holder until the symbol
//   is asked for again or let go of.
//
// Main thread.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace Corvak {

class StreamerSubscriptionBook final : public QObject {
    Q_OBJECT
public:
    explicit StreamerSubscriptionBook(QObject* parent = nullptr);

    const QSet<QString>& equityKeys() const { return m_equityKeys; }
    const QSet<QString>& optionKeys() const { return m_optionKeys; }
    const QString& selectedEquity() const { return m_selectedEquity; }
    bool isEmpty() const { return m_equityKeys.isEmpty() && m_optionKeys.isEmpty(); }
    bool holdsEquity(const QString& symbol) const { return m_equityKeys.contains(symbol); }
    bool holdsOption(const QString& symbol) const { return m_optionKeys.contains(symbol); }
    // The equity item of `symbol` is the underlying's: it is the selection,
    // or nothing is selected.
    bool isUnderlying(const QString& symbol) const {
        return m_selectedEquity.isEmpty() || symbol == m_selectedEquity;
    }

    // `selected` becomes the selected equity; the equities that leave (the
    // old selection, unless streamed beside it).
    QSet<QString> selectEquity(const QString& selected);
    // Streams `ticker` beside the selection.
    void addEquity(const QString& ticker);
    struct RemovedEquities {
        QSet<QString> removed;
        bool selectionRemoved = false;
    };
    RemovedEquities removeEquities(const QStringList& symbols);

    // `holder` holds `symbols` too; the ones no holder held before.
    QSet<QString> hold(const QObject* holder, const QStringList& symbols);
    // `holder` lets go of `symbols`; those no holder keeps any more.
    QSet<QString> release(const QObject* holder, const QStringList& symbols);
    // `chosen` becomes all `holder` holds; the symbols no holder keeps any more.
    QSet<QString> replace(const QObject* holder, const QSet<QString>& chosen);
    QSet<QString> heldBy(const QObject* holder) const { return m_optionHolders.value(holder); }

    // What the broker holds on this connection, from the commands it accepted.
    void accepted(const QString& service, const QString& command, const QStringList& keys);
    bool brokerHolds(const QString& service) const { return !m_confirmed.value(service).isEmpty(); }
    void connectionClosed() { m_confirmed.clear(); }

    struct Refusal {
        // The symbols the refused command added, now out of the key sets.
        QSet<QString> refused;
        // By holder (no holder: equities, and option symbols of no holder).
        QHash<const QObject*, QStringList> byHolder;
    };
    // The broker refused a SUBS or ADD of `keys` on a level-one service.
    Refusal refuse(const QString& service, const QStringList& keys, const QString& reason);

    std::optional<QString> refusal(const QString& symbol) const;
    QHash<QString, QString> refusedOptionSymbols(const QObject* holder) const {
        return m_holderRefusals.value(holder);
    }
    QString refusalText(const QObject* holder) const;
    // Asking again or letting go: an earlier refusal no longer stands.
    void forgetRefusals(const QObject* holder, const QStringList& symbols);
    void forgetHolderRefusals(const QObject* holder);

    // Everything goes (a change of app user).
    void clear();

signals:
    void keysChanged();
    void refusalsChanged();
    // A destroyed holder let go of these symbols, held by no one now.
    void holderGone(const QSet<QString>& lost);

private:
    void watch(const QObject* holder);
    // Recomputes the option set from the holders; the symbols it lost.
    QSet<QString> rebuildOptionKeys();

    QSet<QString> m_equityKeys;
    QString m_selectedEquity;
    QSet<QString> m_addedEquities;
    QSet<QString> m_optionKeys;
    QHash<const QObject*, QSet<QString>> m_optionHolders;
    QSet<const QObject*> m_watchedHolders;
    // The keys the broker accepted per level-one service on this connection.
    QHash<QString, QSet<QString>> m_confirmed;
    QHash<QString, QString> m_refusals;
    QSet<QString> m_refusedEquities;
    QHash<const QObject*, QHash<QString, QString>> m_holderRefusals;
};

} // namespace Corvak
