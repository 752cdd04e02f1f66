/*
 * Presets the shared heading row for the top of a page: this class picks the row's fonts, gaps,
 * alignment and names, and leaves building and restacking to its base.
 */
#include "PeloxPatternKit/PageHeader.h"

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTypographyRole;

PageHeader::PageHeader(const QString& title, const std::optional<QString>& subtitle, QWidget* accessory,
                       QWidget* parent)
    : HeadingRow(title, subtitle, accessory,
                 {DesignTypographyRole::pageTitle, DesignTypographyRole::body, 4, 16, 12, Qt::AlignTop,
                  QStringLiteral("heading level 1"), QStringLiteral("pageHeader")},
                 parent) {
    setObjectName(QStringLiteral("pageHeader"));
}

} // namespace PeloxPatternKit

#include "moc_PageHeader.cpp"
