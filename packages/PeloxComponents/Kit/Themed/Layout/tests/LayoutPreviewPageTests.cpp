// The further sample pages of the layout, media and indicator wrappers:
// every page builds under two themes with its headline and the samples it
// promises, in their order and with their values; the list is built once,
// with unique ids. The indicator pages' rows live beside, in
// IndicatorPreviewPageTests.cpp.
#include "PeloxComponents/Kit/Themed/Gauges/ThemedGauge.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedActivityIndicator.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedLoadingSpinner.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedProgressView.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedDividerSpacer.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedGeometryReader.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedSafeAreaInset.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedStacks.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/PreviewPageTestSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedAsyncImage.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedPhotosPicker.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QStringList>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace PreviewPageTests {

namespace {

// The insets of a tabbed page, one per tab, in tab order.
QList<ThemedSafeAreaInsetModifier*> insetsInTabOrder(const QWidget& page) {
    // Pairs the further preview pages with checks and runs them all in one test. A row holds a
    // page id, a headline and a lambda that looks into the built page by widget type, text and
    // model. The test adds the indicator and navigation rows, compares the ids with the page list,
    // then builds, sizes and shows each page under two themes before handing it to its row. Checks
    // can thus read laid-out sizes, and values that depend on the theme are left out or tested
    // loosely.
    QList<ThemedSafeAreaInsetModifier*> insets;
    if (const auto* tabs = page.findChild<QTabWidget*>()) {
        // Walks the tabs by index, which gives their order on screen. A page without a tab widget
        // yields an empty list, and the callers' comparisons then fail.
        for (int index = 0; index < tabs->count(); ++index) {
            insets.append(qobject_cast<ThemedSafeAreaInsetModifier*>(tabs->widget(index)));
        }
    }
    return insets;
}

} // namespace

// The rows' own order does not matter, as the test looks a row up by its id. The lambdas capture
// nothing, so one static table serves both themes.
const std::vector<PageCase>& layoutPageCases() {
    static const std::vector<PageCase> cases = {
    {"themed-hstack.spacing-presets", "Spacing Presets",
     [](const QWidget& page) {
         EXPECT_EQ(pageTexts(page), (QStringList{"None", "Compact", "Comfortable", "Spacious", "Custom (32)"}));
         const QList<int> gaps = stackGaps<ThemedHStack>(page);
         ASSERT_EQ(gaps.size(), 5);
         // Only the two ends are pinned: None is 0 and Custom is 32 under either theme. The named
         // steps between them follow the theme, and this row runs under two themes whose steps
         // differ.
         EXPECT_EQ(gaps[0], 0);
         EXPECT_EQ(gaps[4], 32);
     }},
    {"themed-hstack.alignment-options", "Alignment Options",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedHStack>(page).size(), 3);
         // Each of the three stacks adds its own name and then "Aligned", so the list shows both
         // the order of the stacks and the order within them.
         EXPECT_EQ(pageTexts(page), (QStringList{"Top", "Aligned", "Center", "Aligned", "Bottom", "Aligned"}));
     }},
    {"themed-hstack.complex-content", "",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedHStack>(page).size(), 1);
         EXPECT_EQ(pageSamples<ThemedImage>(page).size(), 1);
         EXPECT_EQ(pageTexts(page), (QStringList{"Title", "Subtitle"}));
         EXPECT_EQ(pageSamples<QPushButton>(page).size(), 1);
     }},
    {"themed-vstack.spacing-presets", "Spacing Presets",
     [](const QWidget& page) {
         EXPECT_EQ(pageTexts(page), (QStringList{"None", "Compact", "Comfortable", "Spacious", "Custom (24)"}));
         const QList<int> gaps = stackGaps<ThemedVStack>(page);
         ASSERT_EQ(gaps.size(), 5);
         // As with the horizontal stack, the fixed gaps at the two ends are compared and the
         // theme's steps are not.
         EXPECT_EQ(gaps[0], 0);
         EXPECT_EQ(gaps[4], 24);
     }},
    {"themed-vstack.alignment-options", "Alignment Options",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedVStack>(page).size(), 3);
         EXPECT_EQ(pageTexts(page).first(), QStringLiteral("Leading"));
         EXPECT_EQ(pageTexts(page).size(), 9);
     }},
    {"themed-vstack.complex-content", "",
     [](const QWidget& page) {
         EXPECT_EQ(pageTexts(page), (QStringList{"Header", "Description text goes here"}));
         EXPECT_EQ(pageSamples<ThemedImage>(page).size(), 1);
     }},
    {"themed-zstack.alignment-options", "Alignment Options",
     [](const QWidget& page) {
         // Nine stacks, one for each alignment. The first and last captions pin the direction of
         // the order, from the top leading corner to the bottom trailing one.
         EXPECT_EQ(pageSamples<ThemedZStack>(page).size(), 9);
         EXPECT_EQ(pageTexts(page).first(), QStringLiteral("Top Leading"));
         EXPECT_EQ(pageTexts(page).last(), QStringLiteral("Bottom Trailing"));
     }},
    {"themed-zstack.layered-content", "", [](const QWidget& page) { EXPECT_EQ(pageSamples<ThemedZStack>(page).size(), 1); }},
    {"themed-zstack.badge-overlay", "Badge Overlay Example",
     [](const QWidget& page) {
         const QList<ThemedZStack*> stacks = pageSamples<ThemedZStack>(page);
         ASSERT_EQ(stacks.size(), 1);
         // The alignment is read back as the Qt flags the stack has applied, so this checks what
         // reaches the widget: the badge goes to the top right corner.
         EXPECT_EQ(stacks[0]->appliedAlignment(), Qt::AlignTop | Qt::AlignRight);
     }},
    {"themed-divider.horizontal-thickness", "Horizontal Thickness",
     [](const QWidget& page) {
         QList<int> thickness;
         for (const ThemedDivider* divider : pageSamples<ThemedDivider>(page)) {
             // The laid-out height is the thickness only while no layout stretches the line. This
             // catches a page that lets a horizontal divider grow as well as a wrong preset.
             thickness.append(divider->height());
         }
         EXPECT_EQ(thickness, (QList<int>{1, 2, 4, 8}));
         EXPECT_EQ(pageTexts(page), (QStringList{"Thin (1pt)", "Medium (2pt)", "Thick (4pt)", "Custom (8pt)"}));
     }},
    {"themed-divider.vertical-dividers", "Vertical Dividers",
     [](const QWidget& page) {
         QList<int> heights;
         for (const ThemedDivider* divider : pageSamples<ThemedDivider>(page)) {
             heights.append(divider->height());
         }
         // For vertical dividers the height is their length: two of 100 between the three captions
         // of the first sample, two of 80 between the columns of the second.
         EXPECT_EQ(heights, (QList<int>{100, 100, 80, 80}));
         EXPECT_EQ(pageTexts(page), (QStringList{"Left", "Center", "Right", "Column 1", "Column 2", "Column 3"}));
     }},
    {"themed-divider.color-styles", "Color Styles",
     [](const QWidget& page) {
         const QList<ThemedDivider*> dividers = pageSamples<ThemedDivider>(page);
         ASSERT_EQ(dividers.size(), 5);
         for (const ThemedDivider* divider : dividers) {
             // All colour samples share a thickness of 2, so that they differ in colour alone.
             EXPECT_EQ(divider->height(), 2);
         }
         // The fifth sample is the one whose colour does not come from the theme.
         EXPECT_EQ(dividers[4]->viewModel()->model().color.kind, ThemedDividerModel::ColorStyle::Kind::custom);
     }},
    {"themed-divider.practical-examples", "Practical Examples",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedDivider>(page).size(), 5);
         EXPECT_EQ(pageSamples<QPushButton>(page).size(), 3);
         // Only the first three texts are compared; the other examples on the page add their own
         // after them.
         EXPECT_EQ(pageTexts(page).mid(0, 3), (QStringList{"Item 1", "Item 2", "Item 3"}));
     }},
    {"themed-spacer.vertical-spacing", "Vertical Spacing",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedSpacer>(page).size(), 5);
         // The last caption names a fixed length, so the fixed sample must come after the flexible
         // and themed ones.
         EXPECT_EQ(pageTexts(page).last(), QStringLiteral("Fixed (50)"));
     }},
    {"themed-spacer.horizontal-spacing", "Horizontal Spacing",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedSpacer>(page).size(), 5);
         EXPECT_EQ(pageTexts(page).last(), QStringLiteral("Fixed (80)"));
     }},
    {"themed-spacer.toolbar-layout", "Toolbar Layout Example",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedSpacer>(page).size(), 5);
         EXPECT_EQ(pageSamples<QPushButton>(page).size(), 4);
     }},
    {"themed-geometry-reader.responsive-layout", "",
     [](const QWidget& page) {
         const auto* reader = page.findChild<ThemedGeometryReader*>();
         // Asserted before use, since findChild returns null when the page holds no reader.
         ASSERT_NE(reader, nullptr);
         // The page is shown 780 high, so a reader of 300 must have its height from the page's own
         // setting and not from the space left over.
         EXPECT_EQ(reader->height(), 300);
         // Counts below the reader's content and not below the page, so a text placed outside the
         // reader does not enter the number.
         EXPECT_EQ(reader->content()->findChildren<ThemedText*>().size(), 5);
     }},
    {"themed-geometry-reader.safe-area", "",
     [](const QWidget& page) {
         const auto* reader = page.findChild<ThemedGeometryReader*>();
         ASSERT_NE(reader, nullptr);
         EXPECT_EQ(reader->height(), 250);
         EXPECT_EQ(reader->content()->findChildren<ThemedText*>().size(), 7);
     }},
    {"themed-geometry-reader.dynamic-grid", "",
     [](const QWidget& page) {
         const auto* reader = page.findChild<ThemedGeometryReader*>();
         ASSERT_NE(reader, nullptr);
         EXPECT_EQ(reader->height(), 400);
         const QList<ThemedText*> texts = reader->content()->findChildren<ThemedText*>();
         ASSERT_EQ(texts.size(), 2);
         // The number itself is left open, because it follows from the theme's spacing and the
         // reader's width. The exact count is tested at a fixed width in
         // GeometryPreviewPageTests.cpp.
         EXPECT_TRUE(texts[1]->text().endsWith(QStringLiteral(" columns")));
     }},
    {"themed-geometry-reader.proportional-circle", "",
     [](const QWidget& page) {
         const auto* reader = page.findChild<ThemedGeometryReader*>();
         ASSERT_NE(reader, nullptr);
         EXPECT_EQ(reader->height(), 300);
         // The reader is 300 high and wider than that: the side is 240.
         int circles = 0;
         // The circle is looked for by size and not by type: it is the child whose minimum and
         // maximum are both 240 by 240, which is 0.8 of the shorter edge of 300.
         for (const QWidget* child : reader->content()->findChildren<QWidget*>()) {
             circles += child->minimumSize() == QSize(240, 240) && child->maximumSize() == QSize(240, 240) ? 1 : 0;
         }
         // Exactly one: a second widget fixed to this size would make the match ambiguous.
         EXPECT_EQ(circles, 1);
     }},
    {"themed-safe-area-inset.two-edges", "",
     [](const QWidget& page) {
         QList<Edge> edges;
         for (const ThemedSafeAreaInsetModifier* inset : pageSamples<ThemedSafeAreaInsetModifier>(page)) {
             edges.append(inset->viewModel()->model().edge);
         }
         // The outer inset holds the bottom strip, the inner one the top.
         EXPECT_EQ(edges, (QList<Edge>{Edge::bottom, Edge::top}));
         const QStringList texts = pageTexts(page);
         // Finding item 30 but no item 31 fixes where the list ends without comparing all its
         // texts.
         EXPECT_TRUE(texts.contains(QStringLiteral("Content Item 30")));
         EXPECT_FALSE(texts.contains(QStringLiteral("Content Item 31")));
     }},
    {"themed-safe-area-inset.list-toolbar", "",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedSafeAreaInsetModifier>(page).size(), 1);
         EXPECT_EQ(pageSamples<QPushButton>(page).size(), 3);
         EXPECT_EQ(pageTexts(page).first(), QStringLiteral("List Item 1"));
     }},
    {"themed-safe-area-inset.document-header", "",
     [](const QWidget& page) {
         const QList<ThemedSafeAreaInsetModifier*> insets = pageSamples<ThemedSafeAreaInsetModifier>(page);
         ASSERT_EQ(insets.size(), 1);
         // The header's place is read from the inset's model, which decides the edge; the theme's
         // own edge does not count.
         EXPECT_EQ(insets[0]->viewModel()->model().edge, Edge::top);
         EXPECT_EQ(pageSamples<QPushButton>(page).size(), 3);
     }},
    {"themed-safe-area-inset.custom-spacing", "",
     [](const QWidget& page) {
         QList<StackSpacing::Kind> spacings;
         for (const ThemedSafeAreaInsetModifier* inset : insetsInTabOrder(page)) {
             // An inset with no spacing in its model is given a custom one. That kind is not in
             // the expected list, so the comparison fails and no empty optional is read.
             spacings.append(inset->viewModel()->model().spacing.value_or(StackSpacing::custom(-1)).kind);
         }
         using Kind = StackSpacing::Kind;
         // One inset per tab, from no gap up to the widest. Kinds are compared and not lengths, so
         // the row holds under both themes.
         EXPECT_EQ(spacings, (QList<Kind>{Kind::none, Kind::compact, Kind::comfortable, Kind::spacious}));
         EXPECT_TRUE(pageTexts(page).contains(QStringLiteral("Custom Spacing Examples")));
     }},
    {"themed-safe-area-inset.alignments", "",
     [](const QWidget& page) {
         QList<Alignment> alignments;
         // The samples sit in tabs, so they are taken in tab order, which is also the order
         // expected below.
         for (const ThemedSafeAreaInsetModifier* inset : insetsInTabOrder(page)) {
             alignments.append(inset->viewModel()->model().alignment);
         }
         EXPECT_EQ(alignments, (QList<Alignment>{Alignment::leading, Alignment::center, Alignment::trailing}));
     }},
    {"themed-image.sizes", "Image Sizes",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedImage>(page).size(), 4);
         EXPECT_EQ(pageTexts(page), (QStringList{"Small", "Medium", "Large", "Extra Large"}));
     }},
    {"themed-image.tint-colors", "Tint Colors",
     [](const QWidget& page) { EXPECT_EQ(pageTexts(page), (QStringList{"Primary", "Secondary", "Tertiary", "Custom"})); }},
    {"themed-image.symbol-grid", "SF Symbols",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedImage>(page).size(), 9);
         // These labels carry no suffix: imagePreviewSymbolLabel keeps the first piece of a
         // symbol's name, so "bell.fill" would show as "bell".
         EXPECT_EQ(pageTexts(page), (QStringList{"star", "heart", "bookmark", "bell", "flag", "tag", "paperclip", "link",
                                                 "folder"}));
     }},
    {"themed-image.placeholders", "Placeholders",
     [](const QWidget& page) {
         const QList<ThemedImage*> images = pageSamples<ThemedImage>(page);
         ASSERT_EQ(images.size(), 3);
         for (const ThemedImage* image : images) {
             // The placeholders must all carry the same spoken label, whatever they show.
             EXPECT_EQ(image->viewModel()->model().accessibilityLabel, QStringLiteral("Placeholder"));
         }
     }},
    {"themed-image.content-modes", "Content Modes",
     [](const QWidget& page) {
         const QList<ThemedImage*> images = pageSamples<ThemedImage>(page);
         ASSERT_EQ(images.size(), 2);
         // The second of the two samples is the one that fills its frame.
         EXPECT_EQ(images[1]->viewModel()->model().contentMode, ThemedImageModel::ContentMode::fill);
     }},
    {"themed-async-image.sizes", "Image Sizes",
     [](const QWidget& page) { EXPECT_EQ(pageSamples<ThemedAsyncImage>(page).size(), 6); }},
    {"themed-async-image.loading-states", "Loading States",
     [](const QWidget& page) {
         const QList<ThemedAsyncImage*> images = pageSamples<ThemedAsyncImage>(page);
         ASSERT_EQ(images.size(), 3);
         // "invalid-url" makes an address that names nothing loadable.
         EXPECT_TRUE(images[1]->viewModel()->model().url.has_value());
         // The third sample has no address at all, which is a different state from an address that
         // fails to load. The captions below name the three states in the same order.
         EXPECT_FALSE(images[2]->viewModel()->model().url.has_value());
         EXPECT_EQ(pageTexts(page), (QStringList{"Loading", "Failed", "No URL"}));
     }},
    {"themed-async-image.avatars", "Profile Avatars",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedAsyncImage>(page).size(), 4);
         EXPECT_EQ(pageTexts(page).last(), QStringLiteral("Failed Profile Avatar"));
     }},
    {"themed-async-image.grid", "Image Grid",
     [](const QWidget& page) { EXPECT_EQ(pageSamples<ThemedAsyncImage>(page).size(), 12); }},
    {"themed-async-image.thumbnail-list", "",
     [](const QWidget& page) {
         // Eight pictures, and below an "Item 8" but no "Item 9", so pictures and captions end at
         // the same place.
         EXPECT_EQ(pageSamples<ThemedAsyncImage>(page).size(), 8);
         const QStringList texts = pageTexts(page);
         EXPECT_EQ(texts.first(), QStringLiteral("Items with Thumbnails"));
         EXPECT_TRUE(texts.contains(QStringLiteral("Item 8")));
         EXPECT_FALSE(texts.contains(QStringLiteral("Item 9")));
     }},
    {"themed-async-image.content-modes", "Content Modes",
     [](const QWidget& page) {
         const QList<ThemedAsyncImage*> images = pageSamples<ThemedAsyncImage>(page);
         ASSERT_EQ(images.size(), 2);
         EXPECT_EQ(images[1]->viewModel()->model().contentMode, ThemedAsyncImageModel::ContentMode::fill);
     }},
    {"themed-photos-picker.variants", "Picker Variants",
     [](const QWidget& page) { EXPECT_EQ(pickerLimits(page), (QList<int>{1, 1, 1, 1})); }},
    {"themed-photos-picker.sizes", "Picker Sizes",
     [](const QWidget& page) { EXPECT_EQ(pickerLimits(page), (QList<int>{1, 1, 1})); }},
    {"themed-photos-picker.icon-styles", "Icon Styles",
     [](const QWidget& page) {
         // The third picker stands out twice: its limit is -1 where the others have 1, and it is
         // the one whose filter is compared with videos below.
         EXPECT_EQ(pickerLimits(page), (QList<int>{1, 1, -1, 1}));
         const QList<ThemedPhotosPicker*> pickers = page.findChildren<ThemedPhotosPicker*>();
         ASSERT_EQ(pickers.size(), 4);
         // The first picker sets no filter, which shows as an empty optional and not as some
         // filter for everything.
         EXPECT_EQ(pickers[0]->viewModel()->model().matching, std::nullopt);
         EXPECT_EQ(pickers[2]->viewModel()->model().matching, ThemedPhotosPickerModel::Filter::videos);
     }},
    {"themed-photos-picker.common-uses", "Common Use Cases",
     [](const QWidget& page) { EXPECT_EQ(pickerLimits(page), (QList<int>{1, 1, 5})); }},
    {"themed-photos-picker.selection-types", "Selection Types",
     [](const QWidget& page) {
         EXPECT_EQ(pickerLimits(page), (QList<int>{1, 3, -1, 5}));
         int ordered = 0;
         for (const ThemedPhotosPicker* picker : page.findChildren<ThemedPhotosPicker*>()) {
             // Adds 1 for each picker that keeps the order of selection. The sum must be exactly
             // one, but which of the four it is stays open.
             ordered += picker->viewModel()->model().selectionBehavior ==
                                ThemedPhotosPickerModel::SelectionBehavior::ordered
                            ? 1
                            : 0;
         }
         EXPECT_EQ(ordered, 1);
     }},
    {"themed-photos-picker.content-filters", "Content Filters",
     [](const QWidget& page) { EXPECT_EQ(pickerLimits(page), (QList<int>{-1, -1, -1})); }},
    };
    return cases;
}

} // namespace PreviewPageTests

namespace {

using namespace PreviewPageTests;
using namespace ThemedAreaTests;

TEST(ThemedLayoutPreviewPages, EveryFurtherPageBuildsUnderTwoThemesWithItsSamples) {
    const ThemedPreviewList& pages = themedLayoutPreviewPages();
    // Comparing addresses shows that both calls return the same list object; two equal lists would
    // not pass.
    EXPECT_EQ(&pages, &themedLayoutPreviewPages());
    // The gallery's ids are the part of a page id before its first dot:
    // "themed-hstack.spacing-presets" belongs to "themed-hstack".
    QSet<QString> galleryIds;
    for (const ThemedPreviewEntry& entry : themedLayoutPreviews()) {
        galleryIds.insert(entry.id);
    }
    QSet<QString> ids;
    for (const ThemedPreviewEntry& entry : pages) {
        // The lookup has to come before the insertion, because afterwards the id would be found
        // every time.
        EXPECT_FALSE(ids.contains(entry.id)) << entry.id.toStdString();
        ids.insert(entry.id);
        // Each page belongs to a wrapper of the gallery list.
        EXPECT_TRUE(galleryIds.contains(entry.id.section(QLatin1Char('.'), 0, 0))) << entry.id.toStdString();
    }
    // A copy, because the function returns a reference to its static table and the rows added next
    // must not end up there.
    std::vector<PageCase> pageCases = layoutPageCases();
    pageCases.insert(pageCases.end(), indicatorPageCases().begin(), indicatorPageCases().end());
    pageCases.insert(pageCases.end(), navigationPageCases().begin(), navigationPageCases().end());
    for (const PageCase& sample : pageCases) {
        EXPECT_TRUE(ids.contains(QString::fromLatin1(sample.id))) << sample.id;
    }
    // Together with the lookup above this ties rows to pages in both directions: a page added
    // without a row makes the two counts differ. It relies on no id appearing in two rows.
    EXPECT_EQ(ids.size(), static_cast<qsizetype>(pageCases.size()));
    for (const ThemePointer& theme : {areaTheme(), otherAreaTheme()}) {
        for (const ThemedPreviewEntry& entry : pages) {
            // Puts the page's id into failure messages from inside the checks, which by themselves
            // would only name a line in a lambda.
            SCOPED_TRACE(entry.id.toStdString());
            // A new root for each page, so that no theme or size carries over. It is declared
            // before the page and is therefore destroyed after it.
            QWidget root;
            // The theme is set on the root, not on the page, so the page has to pick it up from
            // its parent.
            setTheme(&root, theme);
            std::unique_ptr<QWidget> page(entry.build());
            // This ASSERT stands in the test body, so a page that fails to build ends the whole
            // test, unlike an ASSERT inside a row's check.
            ASSERT_NE(page, nullptr);
            page->setParent(&root);
            // The size is set before showing. Rows depend on it: the proportional circle, for one,
            // needs a reader wider than its 300 of height.
            root.resize(1240, 780);
            page->resize(1240, 780);
            root.show();
            EXPECT_EQ(page->objectName(), entry.id + QStringLiteral("-preview"));
            // grab() makes the page paint itself, so the drawing code of every page runs under
            // both themes, even where its row looks only at models.
            EXPECT_FALSE(page->grab().isNull());
            for (const PageCase& sample : pageCases) {
                // Goes through all the rows to find the page's own. The counts are small enough
                // that no map is needed.
                if (entry.id == QLatin1String(sample.id)) {
                    EXPECT_EQ(pageHeading(*page), QString::fromLatin1(sample.heading));
                    // A row with an empty heading expects a page without a headline. The entry
                    // still may have a title, so the title is compared only when there is a
                    // heading.
                    if (*sample.heading != '\0') {
                        EXPECT_EQ(entry.title, QString::fromLatin1(sample.heading));
                    }
                    // Runs last, on a page that has its theme, its size and its layout.
                    sample.check(*page);
                }
            }
            // Takes the page away from root again, so that the unique_ptr is its only owner when
            // both go out of scope.
            page->setParent(nullptr);
        }
    }
}

} // namespace
