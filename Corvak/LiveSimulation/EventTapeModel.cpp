#include "Corvak/LiveSimulation/EventTapeModel.h"

#include "LiveSimStudioKit/EventTapeRows.h"
#include "PeloxDesignSystem/DisplayFormat.h"

#include <QLocale>

#include <algorithm>

namespace Corvak {

EventTapeModel::EventTapeModel(QObject* parent) : QAbstractListModel(parent) {}

int EventTapeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant EventTapeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto& shown = event(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QStringLiteral("%1, %2, %3, #%4")
            .arg(timeText(shown.timestamp),
                 QString::fromUtf8(LiveSimStudioKit::eventKindStyle(shown.kind).badge),
                 QString::fromStdString(shown.symbol))
            .arg(static_cast<qlonglong>(shown.seq));
    case eventIDRole:
        return QString::fromStdString(shown.id.toString());
    case expandedRole:
        return isExpanded(index.row());
    default:
        return {};
    }
}

void EventTapeModel::append(const LiveSimKit::SimEvent& event) {
    beginInsertRows({}, 0, 0);
    m_rows.push_front(event);
    endInsertRows();
    if (m_rows.size() > static_cast<std::size_t>(maxRows)) {
        beginRemoveRows({}, maxRows, static_cast<int>(m_rows.size()) - 1);
        m_rows.resize(maxRows);
        endRemoveRows();
    }
}

void EventTapeModel::sync(const std::deque<LiveSimKit::SimEvent>& tape) {
    if (m_rows.empty()) {
        reset(tape);
        return;
    }
    // The newest row the model holds, searched from the tape's newest end.
    const auto& newest = m_rows.front().id;
    const auto found = std::find_if(tape.rbegin(), tape.rend(), [&](const auto& event) { return event.id == newest; });
    if (found == tape.rend()) {
        reset(tape);
        return;
    }
    for (auto next = found.base(); next != tape.end(); ++next) {
        append(*next);
    }
}

void EventTapeModel::clear() { reset({}); }

void EventTapeModel::reset(const std::deque<LiveSimKit::SimEvent>& tape) {
    beginResetModel();
    m_rows.clear();
    const auto kept = std::min(tape.size(), static_cast<std::size_t>(maxRows));
    m_rows.assign(tape.rbegin(), tape.rbegin() + static_cast<std::ptrdiff_t>(kept));
    endResetModel();
}

int EventTapeModel::rowOf(const SignalKit::Uuid& id) const {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const auto& event) { return event.id == id; });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void EventTapeModel::setSelectedEventID(std::optional<SignalKit::Uuid> id) {
    if (id == m_selectedEventID) {
        return;
    }
    const int closing = m_selectedEventID ? rowOf(*m_selectedEventID) : -1;
    m_selectedEventID = id;
    const int opening = id ? rowOf(*id) : -1;
    for (const int row : {closing, opening}) {
        if (row >= 0) {
            emit dataChanged(index(row), index(row), {expandedRole});
        }
    }
}

QString EventTapeModel::timeText(Clock::Instant instant, const QLocale& locale) {
    return PeloxDesignSystem::DisplayFormat::marketTimeWithSeconds(instant, locale);
}

} // namespace Corvak

#include "moc_EventTapeModel.cpp"
