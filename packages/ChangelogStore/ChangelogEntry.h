// One release of the changelog and its features. The parser fills version,
// date, features and the current flag; build number and headline stay absent
// unless a caller that already has its releases sets them.
#pragma once

#include "ChangelogStore/ChangelogCategory.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace ChangelogStore {

struct ChangelogFeature {
    // The short lead-in: the bold text, or the first words of the paragraph.
    QString lead;
    QString body;
    ChangelogCategory category = ChangelogCategory::general;

    QString id() const { return lead + QLatin1Char('|') + body; }
    bool operator==(const ChangelogFeature&) const = default;
};

struct ChangelogEntry {
    // The version exactly as the release header writes it; also the identity.
    QString version;
    std::optional<int> buildNumber;
    // The release day at 00:00 UTC; distantPast() when the header's date
    // cannot be read.
    QDateTime date;
    QList<ChangelogFeature> features;
    bool isCurrent = false;
    std::optional<QString> headline;

    const QString& id() const { return version; }
    bool operator==(const ChangelogEntry&) const = default;

    // The date of a release whose header date could not be read.
    static QDateTime distantPast();
};

} // namespace ChangelogStore
