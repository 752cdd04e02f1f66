// Every preview page of the layout, indicator, media and navigation wrappers
// builds under two themes, with its headline (where the page
// has one) and the samples it promises; the list is built once.
#include "PeloxComponents/Kit/Themed/Gauges/ThemedGauge.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedActivityIndicator.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedLoadingSpinner.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedProgressView.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/ThemedAreaTestSupport.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedAsyncImage.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedPhotosPicker.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationLink.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabSection.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabView.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QSet>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace ThemedAreaTests;

// The search goes through the whole tree under the page, so nested samples count as well as direct
// children, and objects of a subclass of Widget match too. The page itself is not counted.
template <typename Widget>
int previewCount(const QWidget& page) {
    return static_cast<int>(page.findChildren<Widget*>().size());
}

// A page without the named heading gives a null string. Qt compares null and empty strings as
// equal, so a case whose heading is {} matches such a page.
QString previewHeading(const QWidget& page) {
    const auto* heading = page.findChild<ThemedText*>(QStringLiteral("themed.preview.heading"));
    return heading ? heading->text() : QString();
}

// Words laid on a coloured shape read on every colour they are told they lie
// on, whether the theme's on-colour is light or dark; without grounds they
// keep the on-colour (they lie on the brand).
TEST(PreviewOnColorText, TheInkReadsOnEveryGroundItLiesOn) {
    // An inner list is one surface. The third holds two shades because a single ink has to read on
    // both at once.
    const QList<QColor> grounds[] = {
        {QColor(255, 59, 48)},
        {QColor(52, 199, 89)},
        {QColor(10, 132, 255).lighter(130), QColor(10, 132, 255)},
        {QColor(131, 98, 231)},
    };
    // Keeping the on-colour would not pass for either value: by the WCAG formula the violet ground
    // gives about 4.3 against the white and about 3.9 against the dark ink, both under 4.5.
    for (const QColor& onColor : {QColor(255, 255, 255), QColor(20, 28, 46)}) {
        ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(QStringLiteral("on-color"), Qt::white);
        definition.colors.onBrandPrimary = onColor;
        QWidget root;
        setTheme(&root, BasicTheme::make(definition));
        auto* text = new LayoutPreviewKit::PreviewOnColorText(QStringLiteral("5"), FontRole::caption, true);
        // The root carries the theme and, as the parent, deletes the text at the end of the
        // iteration.
        text->setParent(&root);
        // This has to run before the first setGrounds call, while the text still has no ground to
        // adapt to.
        EXPECT_EQ(text->ink(), resolvedTheme(text).color(ColorRole::onBrandPrimary));
        for (const QList<QColor>& ground : grounds) {
            // The same widget takes one set of grounds after another, so a change of grounds on an
            // existing text is covered too.
            text->setGrounds(ground);
            for (const QColor& colour : ground) {
                // 4.5 is the WCAG AA minimum for text of normal size. The message names both
                // colours, as the loops run through many pairs.
                EXPECT_GE(contrastRatio(text->ink(), colour), 4.5) << onColor.name().toStdString() << " on "
                                                                   << colour.name().toStdString();
            }
        }
    }
}

// The list itself is checked first, for identity and distinct ids. Then the entries are built
// afresh under one theme after the other, so a builder must give a new page on a second call.
TEST(ThemedLayoutPreviews, EveryPageBuildsUnderTwoThemesWithItsSamples) {
    struct Case {
        QString id;
        QString heading;
        // The answer is a single bool, so a failure does not tell which clause broke; the trace
        // set in the loop below names the page.
        std::function<bool(const QWidget&)> samples;
    };
    // A row runs only when its id equals that of a list entry, so a renamed page needs the same
    // change here. Entries without a row get the general checks alone.
    const Case cases[] = {
        {QStringLiteral("themed-image"), QStringLiteral("Themed Images"),
         [](const QWidget& page) { return previewCount<ThemedImage>(page) == 3; }},
        {QStringLiteral("themed-async-image"), QStringLiteral("Themed Async Images"),
         [](const QWidget& page) { return previewCount<ThemedAsyncImage>(page) == 2; }},
        {QStringLiteral("themed-photos-picker"), QStringLiteral("Themed Photos Pickers"),
         [](const QWidget& page) { return previewCount<ThemedPhotosPicker>(page) == 3; }},
        {QStringLiteral("themed-navigation-link"), {},
         [](const QWidget& page) { return previewCount<ThemedNavigationLink>(page) == 3; }},
        {QStringLiteral("themed-navigation-split-view"), {},
         [](const QWidget& page) { return previewCount<ThemedNavigationLink>(page) == 10; }},
        {QStringLiteral("themed-tab-view"), {},
         [](const QWidget& page) {
             const auto* tabs = page.findChild<ThemedTabView*>();
             return tabs && tabs->count() == 3 && tabs->viewModel()->selectedIndex() == 0;
         }},
        {QStringLiteral("themed-tab-section"), {},
         [](const QWidget& page) {
             // Counting the selected sections shows that exactly one of the three is selected, not
             // merely that some section is.
             int selected = 0;
             for (const ThemedTabSection* item : page.findChildren<ThemedTabSection*>()) {
                 selected += item->viewModel()->isSelected() ? 1 : 0;
             }
             return previewCount<ThemedTabSection>(page) == 3 && selected == 1;
         }},
        {QStringLiteral("themed-activity-indicator"), QStringLiteral("Themed Activity Indicators"),
         [](const QWidget& page) { return previewCount<ThemedActivityIndicator>(page) == 3; }},
        {QStringLiteral("themed-loading-spinner"), QStringLiteral("Themed Loading Spinners"),
         [](const QWidget& page) { return previewCount<ThemedLoadingSpinner>(page) == 3; }},
        {QStringLiteral("themed-progress-view"), QStringLiteral("Themed Progress Views"),
         [](const QWidget& page) { return previewCount<ThemedProgressView>(page) == 3; }},
        {QStringLiteral("themed-gauge"), QStringLiteral("Themed Gauges"),
         [](const QWidget& page) {
             const QList<ThemedGauge*> gauges = page.findChildren<ThemedGauge*>();
             // The indexes 0 to 2 below need three gauges; a different number fails the sample
             // instead of reading past the end.
             if (gauges.size() != 3) {
                 return false;
             }
             const ThemedGaugeLook cpu = gauges[0]->look();
             const ThemedGaugeLook banded = gauges[1]->look();
             const ThemedGaugeLook temperature = gauges[2]->look();
             // The expected colour comes from the theme in force on the page, so the same check
             // holds under both themes.
             const QColor warning = themedGaugeBandColor(ThemedGaugeModel::ColorVariant::warning, resolvedTheme(gauges[1]));
             // 42 and 28 both fall in a warning band; the bare gauge shows
             // its ends and no title row.
             return cpu.title == QStringLiteral("CPU Usage") && cpu.valueText == QStringLiteral("65.0") &&
                    !cpu.showsEndRow && !banded.showsTitleRow && banded.showsEndRow &&
                    banded.minText == QStringLiteral("0") && banded.maxText == QStringLiteral("100") &&
                    banded.gaugeColor == warning && temperature.title == QStringLiteral("Temperature") &&
                    temperature.gaugeColor == warning && gauges[2]->viewModel()->model().minValue == -20 &&
                    gauges[2]->gaugeTheme().variant == ThemedGaugeTheme::Variant::success;
         }},
    };
    const ThemedPreviewList& previews = themedLayoutPreviews();
    // Comparing addresses shows that both calls return the same object; a list rebuilt for the
    // second call would fail.
    EXPECT_EQ(&previews, &themedLayoutPreviews());
    QSet<QString> ids;
    for (const ThemedPreviewEntry& entry : previews) {
        // The set would swallow a repeated id silently, so membership is tested before the insert.
        EXPECT_FALSE(ids.contains(entry.id)) << entry.id.toStdString();
        ids.insert(entry.id);
    }
    // Adding or removing a preview page means changing this number.
    EXPECT_EQ(ids.size(), 19);
    for (const ThemePointer& theme : {areaTheme(), otherAreaTheme()}) {
        for (const ThemedPreviewEntry& entry : previews) {
            SCOPED_TRACE(entry.id.toStdString());
            QWidget root;
            setTheme(&root, theme);
            // Declared after the root, the page is destroyed before it, also when an assertion
            // leaves the test early.
            std::unique_ptr<QWidget> page(entry.build());
            ASSERT_NE(page, nullptr);
            page->setParent(&root);
            // The page joins the root before the root is shown, because Qt keeps a child added to
            // a visible parent hidden until it is shown itself.
            root.resize(900, 700);
            root.show();
            // For example, the entry "themed-gauge" must build a widget named
            // "themed-gauge-preview".
            EXPECT_EQ(page->objectName(), entry.id + QStringLiteral("-preview"));
            // Grabbing renders the page into a pixmap, so its painting runs under the current
            // theme; the picture's content is not compared.
            EXPECT_FALSE(page->grab().isNull());
            for (const Case& sample : cases) {
                if (sample.id == entry.id) {
                    EXPECT_EQ(previewHeading(*page), sample.heading);
                    EXPECT_TRUE(sample.samples(*page));
                }
            }
            // Detaching the page leaves the unique_ptr as its sole owner when the scope ends.
            page->setParent(nullptr);
        }
    }
}

} // namespace
