#include "Corvak/Schwab/StreamerSubscriptionBook.h"

#include "SchwabKit/LevelOneFields.h"

#include <QLocale>
#include <QMap>

namespace Corvak {

namespace LevelOne = SchwabKit::LevelOne;

namespace {

QStringList sorted(const QSet<QString>& keys) {
    QStringList list(keys.begin(), keys.end());
    list.sort();
    return list;
}

} // namespace

StreamerSubscriptionBook::StreamerSubscriptionBook(QObject* parent) : QObject(parent) {}

QSet<QString> StreamerSubscriptionBook::selectEquity(const QString& selected) {
    // Equities streamed beside the selection stay subscribed.
    QSet<QString> left = m_equityKeys;
    left.remove(selected);
    left.subtract(m_addedEquities);
    m_selectedEquity = selected;
    m_equityKeys = m_addedEquities;
    m_equityKeys.insert(selected);
    emit keysChanged();
    return left;
}

void StreamerSubscriptionBook::addEquity(const QString& ticker) {
    m_addedEquities.insert(ticker);
    m_equityKeys.insert(ticker);
    emit keysChanged();
}

StreamerSubscriptionBook::RemovedEquities StreamerSubscriptionBook::removeEquities(const QStringList& symbols) {
    RemovedEquities result;
    for (const auto& symbol : symbols) {
        const auto ticker = symbol.toUpper().trimmed();
        if (m_equityKeys.remove(ticker)) {
            result.removed.insert(ticker);
        }
    }
    if (result.removed.isEmpty()) {
        return result;
    }
    m_addedEquities.subtract(result.removed);
    if (result.removed.contains(m_selectedEquity)) {
        m_selectedEquity.clear();
        result.selectionRemoved = true;
    }
    emit keysChanged();
    return result;
}

void StreamerSubscriptionBook::watch(const QObject* holder) {
    if (holder == nullptr || m_watchedHolders.contains(holder)) {
        return;
    }
    m_watchedHolders.insert(holder);
    QObject::connect(holder, &QObject::destroyed, this, [this, holder] {
        m_watchedHolders.remove(holder);
        if (m_holderRefusals.remove(holder) > 0) {
            emit refusalsChanged();
        }
        if (m_optionHolders.remove(holder) > 0) {
            const auto lost = rebuildOptionKeys();
            if (!lost.isEmpty()) {
                emit keysChanged();
                emit holderGone(lost);
            }
        }
    });
}

QSet<QString> StreamerSubscriptionBook::rebuildOptionKeys() {
    QSet<QString> keys;
    for (auto it = m_optionHolders.cbegin(); it != m_optionHolders.cend(); ++it) {
        keys.unite(it.value());
    }
    QSet<QString> lost = m_optionKeys;
    lost.subtract(keys);
    m_optionKeys = std::move(keys);
    return lost;
}

QSet<QString> StreamerSubscriptionBook::hold(const QObject* holder, const QStringList& symbols) {
    watch(holder);
    auto& held = m_optionHolders[holder];
    QSet<QString> added;
    for (const auto& symbol : symbols) {
        held.insert(symbol);
        if (!m_optionKeys.contains(symbol)) {
            added.insert(symbol);
        }
    }
    if (!added.isEmpty()) {
        m_optionKeys.unite(added);
        emit keysChanged();
    }
    return added;
}

QSet<QString> StreamerSubscriptionBook::release(const QObject* holder, const QStringList& symbols) {
    const auto found = m_optionHolders.find(holder);
    if (found == m_optionHolders.end()) {
        return {};
    }
    for (const auto& symbol : symbols) {
        found->remove(symbol);
    }
    if (found->isEmpty()) {
        m_optionHolders.erase(found);
    }
    const auto lost = rebuildOptionKeys();
    if (!lost.isEmpty()) {
        emit keysChanged();
    }
    return lost;
}

QSet<QString> StreamerSubscriptionBook::replace(const QObject* holder, const QSet<QString>& chosen) {
    m_optionHolders.remove(holder);
    if (!chosen.isEmpty()) {
        watch(holder);
        m_optionHolders.insert(holder, chosen);
    }
    const auto before = m_optionKeys;
    const auto lost = rebuildOptionKeys();
    if (m_optionKeys != before) {
        emit keysChanged();
    }
    return lost;
}

void StreamerSubscriptionBook::accepted(const QString& service, const QString& command, const QStringList& keys) {
    auto& held = m_confirmed[service];
    const QSet<QString> set(keys.begin(), keys.end());
    if (command == QLatin1String("SUBS")) {
        held = set;
    } else if (command == QLatin1String("ADD")) {
        held.unite(set);
    } else if (command == QLatin1String("UNSUBS")) {
        held.subtract(set);
    }
}

StreamerSubscriptionBook::Refusal StreamerSubscriptionBook::refuse(const QString& service, const QStringList& keys,
                                                                   const QString& reason) {
    // The broker changed nothing: what it held before still streams, and
    // the symbols this command added never will.
    Refusal result;
    const bool options = service == QLatin1String(LevelOne::optionService);
    const auto& wanted = options ? m_optionKeys : m_equityKeys;
    const auto& held = m_confirmed[service];
    for (const auto& key : keys) {
        if (wanted.contains(key) && !held.contains(key)) {
            result.refused.insert(key);
        }
    }
    if (result.refused.isEmpty()) {
        return result;
    }
    if (options) {
        for (auto it = m_optionHolders.begin(); it != m_optionHolders.end();) {
            QStringList lost;
            for (const auto& key : std::as_const(result.refused)) {
                if (it.value().remove(key)) {
                    lost << key;
                }
            }
            if (!lost.isEmpty()) {
                lost.sort();
                auto& records = m_holderRefusals[it.key()];
                for (const auto& key : std::as_const(lost)) {
                    records.insert(key, reason);
                }
                result.byHolder.insert(it.key(), lost);
            }
            it = it.value().isEmpty() ? m_optionHolders.erase(it) : std::next(it);
        }
        rebuildOptionKeys();
    } else {
        m_equityKeys.subtract(result.refused);
        m_addedEquities.subtract(result.refused);
        m_refusedEquities.unite(result.refused);
        result.byHolder.insert(nullptr, sorted(result.refused));
    }
    for (const auto& key : std::as_const(result.refused)) {
        m_refusals.insert(key, reason);
    }
    emit keysChanged();
    return result;
}

std::optional<QString> StreamerSubscriptionBook::refusal(const QString& symbol) const {
    auto found = m_refusals.constFind(symbol);
    if (found == m_refusals.constEnd()) {
        found = m_refusals.constFind(symbol.toUpper().trimmed());
    }
    if (found == m_refusals.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

QString StreamerSubscriptionBook::refusalText(const QObject* holder) const {
    // The holder's option symbols, then every refused equity (any screen may
    // stream one, and there are few).
    QMap<QString, QString> refused;
    const auto options = m_holderRefusals.value(holder);
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        refused.insert(it.key(), it.value());
    }
    for (const auto& equity : m_refusedEquities) {
        refused.insert(equity, m_refusals.value(equity));
    }
    if (refused.isEmpty()) {
        return {};
    }
    QStringList reasons;
    for (const auto& reason : std::as_const(refused)) {
        if (!reasons.contains(reason)) {
            reasons << reason;
        }
    }
    const auto why = reasons.join(QStringLiteral("; "));
    if (refused.size() == 1) {
        return QStringLiteral("Schwab won't stream %1: %2.").arg(refused.firstKey().simplified(), why);
    }
    return QStringLiteral("Schwab won't stream %1 symbols: %2.").arg(QLocale().toString(refused.size()), why);
}

void StreamerSubscriptionBook::forgetRefusals(const QObject* holder, const QStringList& symbols) {
    bool changed = false;
    for (const auto& symbol : symbols) {
        changed = m_refusals.remove(symbol) > 0 || changed;
        m_refusedEquities.remove(symbol);
    }
    if (const auto found = m_holderRefusals.find(holder); found != m_holderRefusals.end()) {
        for (const auto& symbol : symbols) {
            changed = found->remove(symbol) > 0 || changed;
        }
        if (found->isEmpty()) {
            m_holderRefusals.erase(found);
        }
    }
    if (changed) {
        emit refusalsChanged();
    }
}

void StreamerSubscriptionBook::forgetHolderRefusals(const QObject* holder) {
    if (m_holderRefusals.remove(holder) > 0) {
        emit refusalsChanged();
    }
}

void StreamerSubscriptionBook::clear() {
    m_equityKeys.clear();
    m_selectedEquity.clear();
    m_addedEquities.clear();
    m_optionKeys.clear();
    m_optionHolders.clear();
    m_confirmed.clear();
    m_refusals.clear();
    m_refusedEquities.clear();
    m_holderRefusals.clear();
    emit keysChanged();
    emit refusalsChanged();
}

} // namespace Corvak

#include "moc_StreamerSubscriptionBook.cpp"
