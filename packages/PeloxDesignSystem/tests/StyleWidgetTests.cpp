// Wiring of the style widgets: clicks reach the right state, the names
// assistive technologies read, theme changes reaching styled widgets, and the
// one readable selection colour of treated tables and lists.
#include "ManagedWindow.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/CardStyles.h"
#include "PeloxDesignSystem/DesignGlyph.h"
#include "PeloxDesignSystem/DisclosureStyles.h"
#include "PeloxDesignSystem/FieldStyles.h"
#include "PeloxDesignSystem/ListStyles.h"
#include "PeloxDesignSystem/ProgressStyles.h"
#include "PeloxDesignSystem/Tokens/DesignContrast.h"

#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "testing/DefaultLocale.h"

#include <QLocale>
#include <QListView>
#include <QTableView>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace PeloxDesignSystem {
namespace {

// Fixture for styled widgets inside the managed window. Tests build a widget, pass it through
// place so that it is laid out and visible, and then act on it with real mouse and key events.
// Reduced motion is set on the window before a widget exists, so values that would be animated can
// be read straight after the action.
class StyleWidgetTest : public ManagedWindow {
protected:
    StyleWidgetTest() {
        // Every change applies at once, so a test reads the end state.
        SharedInterfaces::setEnvironment<DesignSystemReduceMotionKey>(&window, true);
        // The layout installs itself on child and is owned by it; place relies on finding it
        // there.
        new QVBoxLayout(child);
        window.resize(480, 360);
        child->resize(480, 360);
    }

    // Adding the widget to the layout makes child its parent, so child deletes it and tests must
    // not. The same pointer is returned, which lets a test create and place a widget in one
    // expression.
    template <typename W>
    W* place(W* widget) {
        child->layout()->addWidget(widget);
        window.show();
        widget->show();
        // Layout work normally waits for an event. Running it here gives the widget its real
        // geometry before a test clicks on it.
        child->layout()->activate();
        return widget;
    }

    // Starts from the theme in force at child and changes three colours, so the rest stays
    // realistic. The result has no effect until a test installs it.
    DesignTheme themeWithAccent(const QColor& accent) {
        DesignTheme theme = designTheme(child);
        theme.accent = accent;
        theme.inputTint = accent;
        theme.text = accent.darker();
        return theme;
    }
};

// The fixed names are joined by the four chevrons from the loops, one for each pairing of expanded
// and compact, so a glyph missing from the bundle fails here by name.
TEST_F(StyleWidgetTest, EveryGlyphTheStylesNameIsInTheBundle) {
    QStringList names{DesignGlyph::chevronRight, DesignGlyph::listGrabber, DesignGlyph::user,  DesignGlyph::circle,
                      DesignGlyph::circleSmall,  DesignGlyph::search,      DesignGlyph::close, DesignGlyph::checkmark};
    for (bool expanded : {false, true}) {
        for (bool compact : {false, true}) {
            names << DesignGlyph::chevron(expanded, compact);
        }
    }
    for (const QString& name : names) {
        EXPECT_TRUE(DesignGlyph::exists(name)) << name.toStdString();
        // A name can be known and still give no picture, so the glyph is also rendered at 20 by
        // 20.
        EXPECT_FALSE(DesignGlyph::image(name).pixmap(20, 20).isNull()) << name.toStdString();
    }
}

// The button has two reasons to show: text that it may clear, or an action of the caller's. The
// test goes through the first, switches it off, and then tries the second on an empty field.
TEST_F(StyleWidgetTest, SearchClearButtonIsNamedAndEmptiesTheField) {
    auto* search = place(new BrandSearchField);
    search->setClearsText(true);
    int actions = 0;
    QAbstractButton* clear = search->clearButton();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->accessibleName(), "Clear search");
    EXPECT_FALSE(clear->isVisible());
    // Measured while the button is hidden, as the base for the height check after typing.
    const int emptyHeight = search->sizeHint().height();

    QTest::keyClicks(search, "SPY");
    EXPECT_TRUE(clear->isVisible());
    // The clear button's height comes out of the vertical inset.
    EXPECT_EQ(search->currentInsets().vertical, 10);
    // The inset shrinks from 14 to 10 when the button appears, so this makes sure the field does
    // not become shorter than it was when empty.
    EXPECT_GE(search->sizeHint().height(), emptyHeight);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_FALSE(clear->isVisible());

    search->setClearsText(false);
    // The field is empty by now, so the button shows because of the action alone. Clicking it runs
    // the action once.
    search->setClearAction([&actions] { ++actions; });
    EXPECT_TRUE(clear->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(actions, 1);
    // An empty action counts as none and hides the button again.
    search->setClearAction({});
    EXPECT_FALSE(clear->isVisible());
}

TEST_F(StyleWidgetTest, TextFieldTitleAppearsWithFocusOrText) {
    auto* field = place(new BrandTextField(QStringLiteral("Display name")));
    // The title is looked up by object name, so that name is part of what the test depends on.
    auto* title = field->findChild<QWidget*>(QStringLiteral("textFieldTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(field->lineEdit()->accessibleName(), "Display name");
    EXPECT_EQ(field->currentInsets(), (StyleInsets{20, 18}));
    // Text set from code is enough to show the title; the field has no need of focus. The vertical
    // inset drops from 18 to 10 to make room.
    field->lineEdit()->setText(QStringLiteral("Ada"));
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(field->currentInsets(), (StyleInsets{20, 10}));
}

// The chevron's glyph, its description and the group's value all have to move together with the
// expanded state. The description tells what the next click will do, so it reads "Collapse
// details" while the group is open.
TEST_F(StyleWidgetTest, DisclosureChevronTogglesTheContent) {
    auto* content = new QWidget;
    auto* group = place(new BrandDisclosureGroup(QStringLiteral("Advanced"), content));
    BrandButton* chevron = group->chevronButton();
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(chevron->glyph(), "OvalynChevronDown");
    EXPECT_EQ(chevron->accessibleName(), "Advanced");
    EXPECT_EQ(group->accessibilityValue(), "Collapsed");
    EXPECT_EQ(chevron->accessibleDescription(), "Expand details");

    QTest::mouseClick(chevron, Qt::LeftButton);
    EXPECT_TRUE(group->isExpanded());
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(chevron->glyph(), "OvalynChevronUp");
    EXPECT_EQ(group->accessibilityValue(), "Expanded");
    EXPECT_EQ(chevron->accessibleDescription(), "Collapse details");

    // A new control size picks the glyph again for the present state: still pointing up, now in
    // the small form.
    group->setControlSize(ControlSize::small);
    EXPECT_EQ(chevron->glyph(), "OvalynChevronUpSmall");

    // The click must be ignored while the group is disabled; otherwise it would close the group
    // that the first click opened.
    group->setEnabled(false);
    QTest::mouseClick(chevron, Qt::LeftButton);
    EXPECT_TRUE(group->isExpanded());
}

TEST_F(StyleWidgetTest, SwitchAndSelectionToggleFlipOnClick) {
    auto* toggle = place(new BrandSwitch(QStringLiteral("Stream quotes")));
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->isChecked());
    // The knob runs from 0 for off to 1 for on. It can be read at its end right after the click
    // because the fixture reduces motion.
    EXPECT_EQ(toggle->knobPosition(), 1);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->knobPosition(), 0);

    auto* select = place(new BrandListSelectionToggle(QStringLiteral("SPY 0DTE")));
    EXPECT_EQ(select->accessibleName(), "SPY 0DTE");
    EXPECT_EQ(select->accessibleDescription(), "Not selected");
    // Kept from the unselected state, to be compared once the checkmark shows.
    const QSize off = select->sizeHint();
    QTest::mouseClick(select, Qt::LeftButton);
    EXPECT_TRUE(select->isSelected());
    EXPECT_EQ(select->accessibleDescription(), "Selected");
    // The checkmark keeps its space while hidden.
    EXPECT_EQ(select->sizeHint(), off);
}

// The card and the button are both 200 by 120, so (100, 60) is the centre, while (1, 1) lies
// within the rectangle but outside the rounded shape.
TEST_F(StyleWidgetTest, CardButtonHitsInsideTheRoundedShapeAndKeepsItsSelection) {
    auto* card = new QWidget;
    card->setMinimumSize(200, 120);
    auto* button = place(new CardButton(card));
    // The layout chose its own size in place, so the size is set again to make the click points
    // below mean what they say.
    button->resize(200, 120);
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_EQ(clicks.count(), 1);
    // Outside the rounded corner.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(button->isSelected());  // a click never selects by itself

    button->setSelected(true);
    EXPECT_TRUE(button->isChecked());  // assistive technologies read the checked state
    button->setEnabled(false);
    // The disabled opacity applies to a selected card as well.
    EXPECT_EQ(button->cardOpacity(), 0.45);
}

// The widgets are placed before the theme is installed on the window, so the colours read
// afterwards must have arrived through a theme change and not at construction.
TEST_F(StyleWidgetTest, ThemeChangeReachesStyledWidgets) {
    auto* label = place(new DesignLabel(QStringLiteral("Balance"), DesignTypographyRole::body));
    auto* search = place(new BrandSearchField);
    auto* track = place(new BrandProgressTrack(QStringLiteral("Sign in"), ProgressTrackState::completed));
    auto* list = place(new QListView);
    // A view does not own its model, so the list is made the model's parent and deletes it.
    list->setModel(new QStringListModel({QStringLiteral("SPY")}, list));
    brandListTreatment(list);

    const QColor accent(200, 30, 60);
    DesignTheme theme = themeWithAccent(accent);
    theme.success = QColor(10, 160, 40);
    theme.surface = QColor(240, 230, 220);
    installDesignTheme(&window, theme);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), theme.text);
    EXPECT_EQ(search->palette().color(QPalette::Highlight), accent);
    EXPECT_EQ(track->trackColor(), theme.success);
    EXPECT_EQ(list->palette().color(QPalette::Base), theme.surface);
    // Selection is the application's one selection colour, not the accent.
    EXPECT_EQ(list->palette().color(QPalette::Highlight), selectionColors(PeloxComponents::resolvedTheme(list)).fill);

    const QImage image = track->grab().toImage();
    // The middle column keeps clear of the track's ends. A completed track uses the success colour
    // at full opacity, so the pixel can be compared exactly.
    EXPECT_EQ(image.pixelColor(image.width() / 2, 2).rgb(), theme.success.rgb());
}

// Here the change comes from the theme manager and no design theme is installed, so the widgets
// have to follow the theme that is derived from the manager's.
TEST_F(StyleWidgetTest, TreatedViewsFollowTheManagersThemeChange) {
    // The entry has to be registered before setThemeById can find it by its id.
    library.registerEntry(PeloxComponentsTests::oneColorEntry("ink", QColor(30, 40, 90)));
    auto* table = place(new QTableView);
    brandTableTreatment(table);
    auto* label = place(new DesignLabel(QStringLiteral("Balance"), DesignTypographyRole::body));
    const QColor paperSurface = table->palette().color(QPalette::Base);
    manager->setThemeById("ink");
    // Makes sure the surface really changed; without this the next check could pass on a table
    // that was never updated.
    EXPECT_NE(designTheme(table).surface, paperSurface);
    EXPECT_EQ(table->palette().color(QPalette::Base), designTheme(table).surface);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), designTheme(label).text);
}

TEST_F(StyleWidgetTest, TablesAndListsSelectInTheApplicationsReadableSelectionColour) {
    using PeloxComponents::ColorRole;
    using PeloxComponents::ColorScheme;
    using PeloxComponents::ResolvedTheme;
    // The kit's default theme in both schemes, and a theme whose on-brand
    // text is its brand fill (unreadable), which falls back to black or white.
    const struct {
        const char* name;
        ResolvedTheme theme;
    } cases[] = {
        {"default, light", ResolvedTheme(PeloxComponents::ThemeLibrary::defaultTheme(), ColorScheme::light)},
        {"default, dark", ResolvedTheme(PeloxComponents::ThemeLibrary::defaultTheme(), ColorScheme::dark)},
        {"one colour, light", ResolvedTheme(PeloxComponentsTests::oneColorTheme("pale", QColor(170, 190, 250)),
                                            ColorScheme::light)},
        {"one colour, dark", ResolvedTheme(PeloxComponentsTests::oneColorTheme("ink", QColor(20, 30, 80)),
                                           ColorScheme::dark)},
    };
    for (const auto& c : cases) {
        const auto selection = selectionColors(c.theme);
        EXPECT_EQ(selection.fill, c.theme.palette().color(QPalette::Highlight)) << c.name;
        // Still the brand's hue, deepened or lightened only as far as its text needs.
        EXPECT_NEAR(selection.fill.hslHueF(), c.theme.color(ColorRole::brandPrimary).hslHueF(), 0.02) << c.name;
        // 4.5 to 1 is the contrast that WCAG asks for normal text at level AA.
        EXPECT_GE(DesignContrast::contrastRatio(toRgb(selection.text), toRgb(selection.fill)), 4.5) << c.name;
    }
    // The default pair is kept where it reads.
    const ResolvedTheme light(PeloxComponents::ThemeLibrary::defaultTheme(), ColorScheme::light);
    EXPECT_EQ(selectionColors(light).text, light.color(ColorRole::onBrandPrimary));

    // A treated table selects with it, in the window's theme.
    auto* table = place(new QTableView);
    brandTableTreatment(table);
    const auto expected = selectionColors(PeloxComponents::resolvedTheme(table));
    // The colour group is named because a lookup by role alone uses the palette's current group,
    // which need not be Active.
    EXPECT_EQ(table->palette().color(QPalette::Active, QPalette::Highlight), expected.fill);
    EXPECT_EQ(table->palette().color(QPalette::Active, QPalette::HighlightedText), expected.text);
}

// Values outside 0 to 1 are clamped before they are read out: -0.2 gives 0% and 1.7 gives 100%.
// The text is also written in the default locale.
TEST_F(StyleWidgetTest, ProgressViewReadsTheClampedPercentage) {
    const Testing::DefaultLocale english;
    auto* progress = place(new BrandProgressView(QStringLiteral("Exporting"), -0.2));
    EXPECT_EQ(progress->accessibleDescription(), "0%");
    progress->setFraction(1.7);
    EXPECT_EQ(progress->accessibleDescription(), "100%");
    {
        // This locale holds for the inner block. German sets a no-break space before the percent
        // sign, and the fraction is set inside the block so that the text is made under it.
        const Testing::DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        progress->setFraction(0.42);
        EXPECT_EQ(progress->accessibleDescription(), QStringLiteral("42\u00A0%"));
        progress->setFraction(1.7);
    }
    // The drawn value is clamped too, and with reduced motion it is already at its end.
    EXPECT_EQ(progress->drawnFraction(), 1.0);
    // Without a fraction there is no percentage to read, so the description is empty and not 0%.
    progress->setFraction(std::nullopt);
    EXPECT_TRUE(progress->accessibleDescription().isEmpty());
}

} // namespace
} // namespace PeloxDesignSystem
