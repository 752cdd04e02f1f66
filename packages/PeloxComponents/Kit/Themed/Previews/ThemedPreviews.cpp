/*
 * Joins the preview lists of the separate areas into two tables: the gallery pages, and the
 * further sample pages whose ids extend a gallery id with a dot and a name. Each table is filled
 * once, on first use, and handed out by const reference, so pointers to its entries stay valid
 * afterwards. Lookup by id goes through the gallery table alone.
 */
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviews.h"

#include "PeloxComponents/Kit/Themed/Containers/ContainerPreviews.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Presentations/PresentationPreviews.h"
#include "PeloxComponents/Kit/Themed/Previews/QuickInputBarPreview.h"

namespace PeloxComponents::Kit {

const ThemedPreviewList& themedPreviews() {
    static const ThemedPreviewList all = [] {
        ThemedPreviewList list;
        list.push_back({QStringLiteral("quick-input-bar"), QStringLiteral("Quick Input Bar"), &makeQuickInputBarPreview});
        // The order of this list is the order of the table, and the catalogue takes its wrapper
        // order from it.
        for (const ThemedPreviewList& area : {themedContainerPreviews(), themedControlPreviews(), themedLayoutPreviews(),
                                              themedPresentationPreviews()}) {
            list.insert(list.end(), area.begin(), area.end());
        }
        return list;
    }();
    return all;
}

const ThemedPreviewList& themedPreviewPages() {
    static const ThemedPreviewList all = [] {
        ThemedPreviewList list{
            {QStringLiteral("quick-input-bar.theme-presets"), QStringLiteral("Theme Presets"),
             &makeQuickInputBarThemePresetsPreview},
            {QStringLiteral("quick-input-bar.with-buttons"), QStringLiteral("With Buttons"),
             &makeQuickInputBarWithButtonsPreview},
        };
        // Three areas bring their own lists; the pages for texts and toasts are added below.
        for (const ThemedPreviewList& area :
             {themedContainerPreviewPages(), themedControlPreviewPages(), themedLayoutPreviewPages()}) {
            list.insert(list.end(), area.begin(), area.end());
        }
        // The texts and text inputs number their further pages from 2.
        const struct {
            const char* id;
            const char* title;
            QWidget* (*page)(int);
            int pages;
        } numbered[] = {
            {"themed-label", "Themed Label", &makeThemedLabelPreviewPage, 5},
            {"themed-text", "Themed Text", &makeThemedTextPreviewPage, 5},
            {"themed-text-field", "Themed Text Field", &makeThemedTextFieldPreviewPage, 6},
            {"themed-secure-field", "Themed Secure Field", &makeThemedSecureFieldPreviewPage, 6},
            {"themed-text-editor", "Themed Text Editor", &makeThemedTextEditorPreviewPage, 6},
        };
        // The count is also the last page number, because page 1 is the gallery page: 5 gives
        // pages 2 to 5, so four entries, from "themed-label.page-2" to "themed-label.page-5".
        for (const auto& provider : numbered) {
            for (int page = 2; page <= provider.pages; ++page) {
                // The builder copies the function pointer and the number, because the local table
                // is gone by the time a page is built.
                list.push_back({QString::fromLatin1(provider.id) + QStringLiteral(".page-") + QString::number(page),
                                QString::fromLatin1(provider.title) + QLatin1Char(' ') + QString::number(page),
                                [build = provider.page, page] { return build(page); }});
            }
        }
        list.push_back({QStringLiteral("themed-toast.with-action"), QStringLiteral("Toast with an Action"),
                        &makeThemedToastActionPreview});
        return list;
    }();
    return all;
}

// Compares whole ids one after another, so the id of a further page, such as
// "themed-toast.with-action", gives null here.
const ThemedPreviewEntry* findThemedPreview(QStringView id) {
    for (const ThemedPreviewEntry& entry : themedPreviews()) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

} // namespace PeloxComponents::Kit
