/*
 * Arranges the preview pages of two flat tables into a tree of areas, wrappers and pages, and cuts
 * that tree down to what a search names. The tree is built on the first call and then shared:
 * gallery pages go in first and open one wrapper each, then the further pages are attached by the
 * first part of their id. Filtering builds a new tree and leaves its argument as it was. Both
 * trees point at the tables' entries, which stay in place because the tables are function statics.
 */
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviewCatalogue.h"

#include "PeloxComponents/Kit/Themed/Containers/ContainerPreviews.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Presentations/PresentationPreviews.h"
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviews.h"

#include <QHash>
#include <QObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace PeloxComponents::Kit {

namespace {

QSet<QString> idsOf(const ThemedPreviewList& list) {
    QSet<QString> ids;
    for (const ThemedPreviewEntry& entry : list) ids.insert(entry.id);
    return ids;
}

} // namespace

const ThemedPreviewCatalogue& themedPreviewCatalogue() {
    static const ThemedPreviewCatalogue catalogue = [] {
        // The areas, told apart by the lists each wrapper area keeps; the
        // input bar stands in the table before them.
        const std::pair<QString, QSet<QString>> areas[] = {
            {QObject::tr("Input Bar"), {QStringLiteral("quick-input-bar")}},
            {QObject::tr("Containers"), idsOf(themedContainerPreviews())},
            {QObject::tr("Controls"), idsOf(themedControlPreviews())},
            {QObject::tr("Layout, Media and Navigation"), idsOf(themedLayoutPreviews())},
            {QObject::tr("Presentations and Text"), idsOf(themedPresentationPreviews())},
        };
        ThemedPreviewCatalogue result;
        // Gallery id to area index and wrapper index. Indices stay right while the vectors grow
        // and the area is moved into the result; pointers to the wrappers might not.
        QHash<QString, std::pair<size_t, size_t>> where;
        for (const auto& [title, ids] : areas) {
            ThemedPreviewAreaGroup area{title, {}};
            // Walking the table, not the id set, keeps the wrappers in table order, since a QSet
            // has no order.
            for (const ThemedPreviewEntry& entry : themedPreviews()) {
                if (!ids.contains(entry.id)) continue;
                where.insert(entry.id, {result.size(), area.wrappers.size()});
                area.wrappers.push_back({entry.id, entry.title, {&entry}});
            }
            result.push_back(std::move(area));
        }
        // A further page's id starts with its gallery page's id.
        for (const ThemedPreviewEntry& entry : themedPreviewPages()) {
            const auto found = where.constFind(entry.id.section(QLatin1Char('.'), 0, 0));
            // A page whose first id part names no placed wrapper is left out.
            if (found == where.constEnd()) continue;
            result[found->first].wrappers[found->second].pages.push_back(&entry);
        }
        return result;
    }();
    return catalogue;
}

ThemedPreviewCatalogue filterThemedPreviewCatalogue(const ThemedPreviewCatalogue& catalogue, const QString& query) {
    const QStringList words = query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // A query of nothing but white space splits into no words, so the whole catalogue is copied
    // back.
    if (words.isEmpty()) return catalogue;
    ThemedPreviewCatalogue result;
    for (const ThemedPreviewAreaGroup& area : catalogue) {
        ThemedPreviewAreaGroup kept{area.title, {}};
        for (const ThemedPreviewWrapperGroup& wrapper : area.wrappers) {
            // The group keeps the wrapper's id and title even when its gallery page is dropped, so
            // the first page of a filtered group may be a further page.
            ThemedPreviewWrapperGroup keptWrapper{wrapper.id, wrapper.title, {}};
            for (const ThemedPreviewEntry* page : wrapper.pages) {
                // The line breaks keep a word from matching across two fields, as no query word
                // can contain one.
                const QString haystack = area.title + QLatin1Char('\n') + wrapper.title + QLatin1Char('\n') + page->title +
                                         QLatin1Char('\n') + page->id;
                bool matches = true;
                for (const QString& word : words) {
                    if (!haystack.contains(word, Qt::CaseInsensitive)) {
                        matches = false;
                        break;
                    }
                }
                if (matches) keptWrapper.pages.push_back(page);
            }
            if (!keptWrapper.pages.empty()) kept.wrappers.push_back(std::move(keptWrapper));
        }
        if (!kept.wrappers.empty()) result.push_back(std::move(kept));
    }
    return result;
}

int themedPreviewPageCount(const ThemedPreviewCatalogue& catalogue) {
    int count = 0;
    for (const ThemedPreviewAreaGroup& area : catalogue) {
        for (const ThemedPreviewWrapperGroup& wrapper : area.wrappers) count += static_cast<int>(wrapper.pages.size());
    }
    return count;
}

} // namespace PeloxComponents::Kit
