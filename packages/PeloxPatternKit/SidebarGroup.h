// The values a caller shapes the sidebar app shell with: its destinations
// (id, verbatim title, symbol name), groups of destinations under a titled,
// optionally illustrated heading, and the custom artwork function. A
// destination may belong to more than one group. A group's image is used
// only when it has no thumbnails, and at most the first three thumbnails show.
#pragma once

#include "PeloxPatternKit/Data/SidebarRules.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace PeloxPatternKit {

struct SidebarDestination {
    QString id;
    QString title;
    QString systemImage;
};

struct SidebarGroup {
    QString id;
    QString title;
    QStringList destinations;
    std::optional<QPixmap> image;
    QList<QPixmap> thumbnails;
    bool initiallyExpanded = false;
};

// Custom artwork of a destination by id; nothing falls back to its symbol.
using SidebarIcon = std::function<std::optional<QPixmap>(const QString& id)>;

std::vector<SidebarGroupMembers> groupMembers(const QList<SidebarGroup>& groups);

} // namespace PeloxPatternKit
