// The gallery page's seventeen sections as the page must show them: each
// block's title and its tiles' labels, in page order. Both the section
// table's test and the page's test compare with it.
#pragma once

#include <QStringList>

#include <vector>

namespace GalleryTests {

// One block of the page. The title is a plain literal that the section test converts from UTF-8
// before comparing it.
struct ExpectedSection {
    const char* title;
    // Compared as a whole list, so order and exact spelling both count. The two ThemedToast tiles
    // differ only by the suffix in brackets.
    QStringList tiles;
};

// Entries are matched to the page's sections by index, so a new section goes in at its place on
// the page, not at the end. The section test also states the count, 17, as a number of its own,
// which has to change with the table. Being inline, the function can be included by several test
// files that share one table.
inline const std::vector<ExpectedSection>& expectedGallerySections() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and no string lists are made before a test asks for them.
    static const std::vector<ExpectedSection> sections = {
        {"Text", {"ThemedText", "ThemedLabel"}},
        {"Buttons & Actions",
         {"ThemedButton", "ThemedLink", "ThemedMenu", "ThemedShareLink", "ThemedEditButton", "ThemedPasteButton",
          "ThemedRenameButton", "ThemedControlGroup"}},
        {"Text Input", {"ThemedTextField", "ThemedSecureField", "ThemedTextEditor"}},
        {"Selection", {"ThemedToggle", "ThemedCheckbox", "ThemedRadioGroup", "ThemedPicker"}},
        {"Numeric Input", {"ThemedSlider", "ThemedStepper"}},
        {"Date & Color", {"ThemedDatePicker", "ThemedColorPicker"}},
        {"Indicators", {"ThemedProgressView", "ThemedGauge", "ThemedActivityIndicator", "ThemedLoadingSpinner"}},
        {"Collections",
         {"ThemedList", "ThemedTable", "ThemedLazyVGrid", "ThemedLazyHGrid", "ThemedLazyVStack", "ThemedLazyHStack",
          "ThemedScrollView", "ThemedOutlineGroup", "ThemedForEach"}},
        {"Containers",
         {"ThemedForm", "ThemedSection", "ThemedGroupBox", "ThemedDisclosureGroup", "ThemedGrid", "ThemedViewThatFits",
          "ThemedTimelineView", "ThemedContentUnavailableView"}},
        {"Layout Primitives",
         {"ThemedHStack", "ThemedVStack", "ThemedZStack", "ThemedDivider", "ThemedSpacer", "ThemedGeometryReader",
          "ThemedSafeAreaInset"}},
        {"Navigation",
         {"ThemedNavigationLink", "ThemedNavigationStack", "ThemedNavigationSplitView", "ThemedTabView",
          "ThemedTabSection"}},
        {"Presentation",
         {"ThemedAlert", "ThemedConfirmationDialog", "ThemedSheet", "ThemedPopover", "ThemedInspector",
          "ThemedFullScreenCover", "ThemedToast (inline)", "ThemedToast (live queue)"}},
        {"Media", {"ThemedImage", "ThemedAsyncImage", "ThemedPhotosPicker"}},
        {"Input Bars", {"QuickInputBar"}},
        {"Cards", {"Card", "StatsCard", "ActionCard", "ProgressCard", "PricingCard"}},
        {"Feedback (Legacy)", {"StatusBadge", "StarRating", "EmptyState"}},
        {"Design Tokens", {"Color palette", "Typography", "State tokens", "Corners", "Spacing"}},
    };
    return sections;
}

} // namespace GalleryTests
