// The process-wide table of the widgets behind settings nodes, by node id.
// Groups, items and page entries register their content each time they report
// their nodes, so a node found by search can be turned back into a page.
// Entries are added or replaced, never removed; the table is as large as the
// number of distinct ids the process has seen. Main thread only.
#pragma once

#include "SettingsKit/Content/SettingsContext.h"

#include <QHash>
#include <QUuid>

#include <optional>

namespace SettingsKit {

class SettingsNodeViewRegistry {
public:
    static SettingsNodeViewRegistry& shared();

    // Stores the builder under the id, replacing an earlier one.
    void registerView(SettingsWidgetFactory builder, const QUuid& id);
    // The builder stored under the id, or none.
    std::optional<SettingsWidgetFactory> view(const QUuid& id) const;

    qsizetype size() const { return m_viewBuilders.size(); }

private:
    QHash<QUuid, SettingsWidgetFactory> m_viewBuilders;
};

} // namespace SettingsKit
