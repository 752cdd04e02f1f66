// The queue of toasts waiting for a window, oldest first. show() appends
// (no limit, no removal of duplicates); clear() empties it; every change of
// the queue emits pendingChanged() once, and assigning a queue equal to the
// current one emits nothing. The process has one shared centre; others can
// be made for tests and previews. UI thread only.
#pragma once

#include "PeloxPatternKit/Data/MacToast.h"

#include <QList>
#include <QObject>

namespace PeloxPatternKit {

class MacToastCenter final : public QObject {
    Q_OBJECT

public:
    explicit MacToastCenter(QObject* parent = nullptr) : QObject(parent) {}
    static MacToastCenter& shared();

    const QList<MacToast>& pending() const { return m_pending; }
    void setPending(QList<MacToast> pending);
    void show(MacToast toast);
    void clear();

signals:
    void pendingChanged();

private:
    QList<MacToast> m_pending;
};

} // namespace PeloxPatternKit
