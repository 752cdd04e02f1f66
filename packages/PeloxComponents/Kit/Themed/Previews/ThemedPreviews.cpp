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
        for (const ThemedPreviewList& area : {themedContainerPreviews(), themedControlPreviews(), themedLayoutPreviews(),
                                              themedPresentationPreviews()}) {
            list.insert(list.end(), area.begin(), area.end());
        }
        return list;
    }();
    return all;
}

const ThemedPreviewEntry* findThemedPreview(QStringView id) {
    for (const ThemedPreviewEntry& entry : themedPreviews()) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

} // namespace PeloxComponents::Kit
