// An open window's themed widgets follow the manager's theme, mode and font
// scale, repainting on change; a subtree theme overrides the global one; and
// standard Qt widgets follow through the scope's palette and font.
#include "TestThemes.h"

#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/ThemeStyle.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace PeloxComponentsTests;

// The sun theme has one colour per mode, so a single pixel tells both which theme and which mode
// was drawn. Moss and ember are the same in both modes.
const QColor sunLight(250, 210, 40);
const QColor sunDark(20, 30, 90);
const QColor moss(40, 150, 60);
const QColor ember(200, 40, 30);

// Counts paint events, so a test can tell that a change led to a repaint and not just to a new
// value in theme().
class CountingSurface final : public ThemedSurface {
public:
    using ThemedSurface::ThemedSurface;
    // QWidget::grab() also goes through paintEvent and raises this count. Tests therefore take
    // their "before" value after the last pixelOf call, or the grab itself would pass for the
    // repaint.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        ThemedSurface::paintEvent(event);
    }
};

// Shows a window holding a themed surface, a themed text, a standard label and a panel with a
// surface of its own. The panel is the subtree that tests give a different theme, while the
// widgets beside it show what the rest of the window does.
class ThemedWindowTest : public ::testing::Test {
protected:
    ThemedWindowTest() {
        // The themes have to be registered before setThemeById below can select them by id.
        library.registerEntry({"sun", "Sun", "", ThemeLibrary::ThemeCategory::brand, {}, [] {
                                   return oneColorTheme("sun", sunLight, sunDark);
                               }});
        library.registerEntry(oneColorEntry("moss", moss));
        // The empty registrars leave the library with just what this fixture registers itself.
        manager = std::make_unique<ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                 ThemeManager::Registrars{});
        manager->setThemeById("sun");

        auto* layout = new QVBoxLayout(&window);
        surface = new CountingSurface(ColorRole::primaryBackground);
        surface->setMinimumSize(80, 40);
        text = new ThemedText(QStringLiteral("Sample text"));
        label = new QLabel(QStringLiteral("Standard label"));
        panel = new QWidget;
        auto* panelLayout = new QVBoxLayout(panel);
        panelSurface = new CountingSurface(ColorRole::primaryBackground);
        panelSurface->setMinimumSize(80, 40);
        panelLayout->addWidget(panelSurface);
        layout->addWidget(surface);
        layout->addWidget(text);
        layout->addWidget(label);
        layout->addWidget(panel);
        // The manager is attached once the widgets are in the layouts, and before the window is
        // shown, so the first paint already uses the sun theme.
        withThemeManager(&window, *manager);
        window.resize(320, 420);
        window.show();
        // Paint events reach a window only once it is exposed, and the repaint counts in the tests
        // depend on them.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A pixel of what the widget draws, left of its centre, where no text is.
    QColor pixelOf(QWidget* widget) {
        // A widget added since the last event loop turn has no final geometry yet. Activating the
        // layout places it now, so the grab has the right size.
        window.layout()->activate();
        const QImage image = widget->grab().toImage();
        return image.pixelColor(8, image.height() / 2);
    }

    // Waits until the widget has painted again since `before`.
    bool repainted(CountingSurface* widget, int before) {
        return Testing::waitUntil([&] { return widget->paints > before; });
    }

    // Members are built in this order and destroyed in reverse. The temporary settings exist
    // before the manager's QSettings is opened and outlive it, and the library and system scheme
    // outlive the manager that is given them.
    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    // A bus connection under a name nobody opened is not connected, so the desktop's own colour
    // scheme cannot reach the tests this way. The white palette makes the starting scheme light.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<ThemeManager> manager;
    // QWidget::setStyle does not take ownership, so the style is declared before the window and
    // outlives the widgets that use it.
    ThemeStyle style;
    QWidget window;
    CountingSurface* surface = nullptr;
    ThemedText* text = nullptr;
    QLabel* label = nullptr;
    QWidget* panel = nullptr;
    CountingSurface* panelSurface = nullptr;
};

TEST_F(ThemedWindowTest, ThemedWidgetsRepaintInTheNewThemeModeAndFontScale) {
    EXPECT_EQ(pixelOf(surface), sunLight);

    int before = surface->paints;
    manager->setThemeById("moss");
    ASSERT_TRUE(repainted(surface, before));
    EXPECT_EQ(pixelOf(surface), moss);

    manager->setThemeById("sun");
    // No events run between the two changes, so the paint waited for below already has both the
    // sun theme and the dark mode.
    before = surface->paints;
    manager->setThemeMode(ThemeMode::dark);
    ASSERT_TRUE(repainted(surface, before));
    EXPECT_EQ(pixelOf(surface), sunDark);
    EXPECT_EQ(label->palette().color(QPalette::Window), sunDark);

    // Both sizes are taken before scaling, so the checks below compare against what this machine's
    // fonts really give.
    const int textHeight = text->sizeHint().height();
    const double labelPoints = label->font().pointSizeF();
    before = surface->paints;
    manager->setFontScale(1.5);
    ASSERT_TRUE(repainted(surface, before));
    // The body font is 13 theme points: at scale 1.5 that is 19.5, then converted to Qt points.
    EXPECT_DOUBLE_EQ(text->theme().font(FontRole::body).pointSizeF(), 13 * 1.5 * qtPointsPerThemePoint);
    EXPECT_GT(text->sizeHint().height(), textHeight);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), labelPoints * 1.5);
}

// A widget that, told of a new theme, deletes its siblings, as a page that
// rebuilds itself for the theme does. Whichever is told first deletes the
// rest; none of them may be told after it is gone.
class RebuildingSurface final : public ThemedSurface {
public:
    // The references are shared by the whole group, so a change made by one widget is seen by the
    // others and by the test.
    RebuildingSurface(std::vector<RebuildingSurface*>& group, std::vector<const void*>& gone, int& toldAfterDeletion)
        : m_group(group), m_gone(gone), m_toldAfterDeletion(toldAfterDeletion) {}
    // Only the address is recorded; the list is used for comparing and is never dereferenced.
    ~RebuildingSurface() override { m_gone.push_back(this); }
    void themeDidChange() override {
        if (std::find(m_gone.begin(), m_gone.end(), this) != m_gone.end()) {
            ++m_toldAfterDeletion;
            return;
        }
        ThemedSurface::themeDidChange();
        // The loop runs over a copy, because the shared group is cut down to this widget before
        // the others are deleted. Iterating the group itself would then find nothing to delete.
        auto others = m_group;
        m_group = {this};
        for (auto* other : others) {
            if (other != this) {
                delete other;
            }
        }
    }

private:
    std::vector<RebuildingSurface*>& m_group;
    std::vector<const void*>& m_gone;
    int& m_toldAfterDeletion;
};

TEST_F(ThemedWindowTest, AWidgetThatDeletesOthersOnAThemeChangeLeavesNoneToldAfterItIsGone) {
    std::vector<RebuildingSurface*> group;
    std::vector<const void*> gone;
    int toldAfterDeletion = 0;
    // These surfaces have no parent, so nothing but the group or the test deletes them. The test
    // frees the one left over at the end.
    for (int i = 0; i < 12; ++i) {
        group.push_back(new RebuildingSurface(group, gone, toldAfterDeletion));
    }
    manager->setThemeById("moss");
    // The first of the twelve to be told deletes the other eleven. A second one being told would
    // show up as a count above zero.
    EXPECT_EQ(group.size(), 1u);
    EXPECT_EQ(gone.size(), 11u);
    EXPECT_EQ(toldAfterDeletion, 0);
    for (auto* survivor : group) {
        delete survivor;
    }
}

TEST_F(ThemedWindowTest, ASubtreeThemeOverridesTheGlobalThemeUntilCleared) {
    setTheme(panel, oneColorTheme("ember", ember));
    EXPECT_EQ(pixelOf(panelSurface), ember);
    EXPECT_EQ(pixelOf(surface), sunLight);

    const int before = panelSurface->paints;
    manager->setThemeById("moss");
    // The panel's surface is repainted although its colour stays ember, so a change of the global
    // theme reaches overridden subtrees too.
    ASSERT_TRUE(repainted(panelSurface, before));
    EXPECT_EQ(pixelOf(panelSurface), ember);
    EXPECT_EQ(pixelOf(surface), moss);

    // A widget moved into the subtree takes the subtree's theme.
    auto* moved = new CountingSurface(ColorRole::primaryBackground);
    moved->setMinimumSize(40, 20);
    window.layout()->addWidget(moved);
    // Adding a widget to a layout gives it the layout's widget as parent. The theme is read with
    // no event loop turn in between, so it has to follow the new parent at once.
    EXPECT_EQ(moved->theme().color(ColorRole::primaryBackground), moss);
    panel->layout()->addWidget(moved);
    EXPECT_EQ(moved->theme().color(ColorRole::primaryBackground), ember);

    clearTheme(panel);
    // Clearing reveals the theme selected now, moss, and not the sun theme that was current when
    // the override was set.
    EXPECT_EQ(pixelOf(panelSurface), moss);
}

TEST_F(ThemedWindowTest, StandardWidgetsFollowThroughThePaletteTheFontAndTheThemeStyle) {
    auto* field = new QLineEdit;
    auto* button = new QPushButton(QStringLiteral("Go"));
    // The default button is the one drawn in the primary button colour; a plain one takes the
    // secondary colour.
    button->setDefault(true);
    for (QWidget* widget : {static_cast<QWidget*>(field), static_cast<QWidget*>(button)}) {
        widget->setStyle(&style);
        widget->setMinimumSize(120, 30);
        panel->layout()->addWidget(widget);
    }
    ThemeDefinition definition = oneColorDefinition("ember", ember);
    // This fill differs from ember, so the pixel check can tell the button's face from the panel
    // around it.
    definition.colors.buttonPrimary = QColor(10, 60, 200);
    setTheme(panel, BasicTheme::make(definition));
    EXPECT_EQ(field->palette().color(QPalette::Base), ember);
    // The label sits outside the panel and has to keep the sun theme's text and background.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(20, 20, 20));
    EXPECT_EQ(label->palette().color(QPalette::Window), sunLight);
    EXPECT_EQ(pixelOf(field), ember) << "the field is drawn in the subtree's input background";
    EXPECT_EQ(pixelOf(button), QColor(10, 60, 200)) << "the default button is drawn in the primary button colour";

    // Only the attribute a screen sets is its own; size and family stay inherited.
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    const double points = label->font().pointSizeF();
    manager->setFontScale(2.0);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), points * 2);
    EXPECT_TRUE(label->font().bold()) << "a font a screen sets keeps its own attributes";
}

// Declared early because the combo box test uses it ahead of its definition below.
double contrast(const QColor& a, const QColor& b);

// The floor here is 7 : 1. By the WCAG formula white on #656565 gives about 5.8 : 1, so that fill
// has to move, while white on (58, 58, 60) gives about 11 : 1 and stays.
TEST(ButtonFill, AFillKeepsItsColourWhenTheTextReadsAndMovesTowardsTheWindowUntilItDoes) {
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor darkWindow(28, 28, 30);
    const QColor lightWindow(242, 242, 247);
    struct Case {
        QColor fill, text, window;
        bool unchanged;
    };
    const Case cases[] = {
        {QColor(58, 58, 60), white, darkWindow, true},     // a dark grey under white text reads
        {QColor(101, 101, 101), white, darkWindow, false}, // the #656565 slab does not
        {QColor(120, 120, 128, 200), white, darkWindow, false},
        {QColor(229, 229, 234), black, lightWindow, true},
        {QColor(142, 142, 147), black, lightWindow, false}, // a mid grey under black text
        {QColor(120, 120, 128, 82), white, darkWindow, true}, // translucent over the dark window
    };
    for (const auto& c : cases) {
        const QColor result = readableFill(c.fill, c.text, c.window);
        EXPECT_GE(contrastRatio(c.text, result), 7.0) << c.fill.name(QColor::HexArgb).toStdString();
        // The result is opaque whatever the input's alpha, so nothing behind the button can change
        // the contrast found here.
        EXPECT_EQ(result.alpha(), 255);
        // A translucent fill that reads still comes back flattened, so it cannot equal its input;
        // equality is checked for opaque fills alone.
        if (c.unchanged && c.fill.alpha() == 255) {
            EXPECT_EQ(result, c.fill) << c.fill.name().toStdString();
        } else if (!c.unchanged) {
            EXPECT_NE(result.rgb(), c.fill.rgb()) << c.fill.name().toStdString();
        }
    }
}

TEST(ThemePaletteTest, AButtonsTextOrFillMovesOnlyAsFarAsItTakesToReadAtFourAndAHalfToOne) {
    // Each case moves one side and holds the other fixed: a title on a given face moves its text,
    // and a title on a brand fill moves the fill.
    struct Case {
        const char* name;
        QColor text;
        QColor fill;
        bool movesText; // false: the fill moves
        bool unchanged;
    };
    const Case cases[] = {
        {"red title on the dark grey face", QColor("#FF6961"), QColor("#464646"), true, false},
        {"red title on a light face", QColor("#C0392B"), QColor("#F2F2F7"), true, true},
        {"white title on the dark theme's brand", Qt::white, QColor("#6B81A8"), false, false},
        {"white title on the light theme's brand", Qt::white, QColor("#2E3D61"), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Just one of the two functions runs for a case, and the other colour is passed through as
        // given.
        const QColor text = c.movesText ? readableText(c.text, c.fill) : c.text;
        const QColor fill = c.movesText ? c.fill : readableFillUnder(c.fill, c.text);
        EXPECT_GE(contrastRatio(text, fill), 4.5);
        const QColor moved = c.movesText ? text : fill;
        const QColor original = c.movesText ? c.text : c.fill;
        // This checks both directions: a pair that reads must not move, and one that does not read
        // must.
        EXPECT_EQ(moved.rgb() == original.rgb(), c.unchanged);
        // The least move: one step back would not read.
        if (!c.unchanged) {
            // The first check shows that the move was needed. The second bounds it: the red title
            // starts at about 3.3 : 1 and has to stop between 4.5 and 5, not jump to white.
            EXPECT_LT(contrastRatio(c.text, c.fill), 4.5);
            EXPECT_LT(contrastRatio(text, fill), 5.0);
        }
    }
}

TEST_F(ThemedWindowTest, CombosAndPlainButtonsAreDrawnInTheSecondaryButtonColourNotALightenedOne) {
    // Fusion paints a combo box's face as a gradient lightened from the
    // palette's button colour, which turns a dark theme's fill into a light
    // grey slab under white text; the theme style paints it as the theme has it.
    auto* combo = new QComboBox;
    combo->addItem(QStringLiteral("None"));
    auto* button = new QPushButton(QStringLiteral("Clear"));
    for (QWidget* widget : {static_cast<QWidget*>(combo), static_cast<QWidget*>(button)}) {
        widget->setStyle(&style);
        widget->setMinimumSize(120, 30);
        panel->layout()->addWidget(widget);
    }
    // A fill the theme's dark text reads on, so it is drawn unchanged.
    const QColor fill(200, 200, 210);
    ThemeDefinition definition = oneColorDefinition("ember", ember);
    definition.colors.buttonSecondary = fill;
    setTheme(panel, BasicTheme::make(definition));
    // The combo box's text starts at its leading edge; its face shows
    // between the text and the arrow.
    window.layout()->activate();
    const QImage face = combo->grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() * 3 / 4, face.height() / 2), fill)
        << "the combo box is drawn in the secondary button colour";
    EXPECT_EQ(pixelOf(button), fill) << "a plain button is drawn in the secondary button colour";
    // A header section is the theme's secondary surface.
    auto* table = new QTreeWidget;
    table->setHeaderLabels({QStringLiteral("Level"), QStringLiteral("Message")});
    table->setStyle(&style);
    // The header is a widget of its own, and QWidget::setStyle does not pass a style on to
    // children, so it needs the style set separately.
    table->header()->setStyle(&style);
    table->setMinimumSize(200, 80);
    panel->layout()->addWidget(table);
    const QColor header(210, 220, 230);
    // The definition is reused with one more colour changed. The theme has to be made and set
    // again, because the one already set was built from the earlier values.
    definition.colors.secondaryBackground = header;
    setTheme(panel, BasicTheme::make(definition));
    window.layout()->activate();
    const QImage heading = table->header()->grab().toImage();
    // Thirty pixels from the right edge lies in the last section, past its left-aligned label.
    EXPECT_EQ(heading.pixelColor(heading.width() - 30, heading.height() / 2), header)
        << "a table header is drawn in the secondary background";
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        const ResolvedTheme theme(ThemeLibrary::defaultTheme(), scheme);
        // Uses the test's own contrast formula, so the result does not rest on the library's
        // contrastRatio.
        EXPECT_GE(contrast(theme.palette().color(QPalette::ButtonText), theme.palette().color(QPalette::Button)), 7.0)
            << "the default theme's button text reads on its buttons, scheme " << static_cast<int>(scheme) << " "
            << theme.palette().color(QPalette::Button).name().toStdString();
    }
}

TEST_F(ThemedWindowTest, ASubtreeWithTheCurrentThemeFollowsTheSelectionButNotTheFontScale) {
    // The panel gets the manager's selected theme as a subtree theme, which takes the selection
    // but leaves the font scale at 1.
    withCurrentTheme(panel, *manager);
    manager->setFontScale(1.5);
    // The panel stays at 13 theme points while the surface beside it goes to 13 × 1.5 = 19.5.
    EXPECT_DOUBLE_EQ(panelSurface->theme().font(FontRole::body).pointSizeF(), 13 * qtPointsPerThemePoint);
    EXPECT_DOUBLE_EQ(surface->theme().font(FontRole::body).pointSizeF(), 13 * 1.5 * qtPointsPerThemePoint);
    EXPECT_EQ(pixelOf(panelSurface), sunLight);

    const int before = panelSurface->paints;
    manager->setThemeById("moss");
    ASSERT_TRUE(repainted(panelSurface, before));
    EXPECT_EQ(pixelOf(panelSurface), moss);
    // The new selection brings its colour but still not the scale of 1.5, which is in force
    // throughout.
    EXPECT_DOUBLE_EQ(panelSurface->theme().font(FontRole::body).pointSizeF(), 13 * qtPointsPerThemePoint);
}

TEST_F(ThemedWindowTest, ASoftSelectionFollowsTheThemeOfItsView) {
    auto* list = new QListWidget;
    list->addItems({QStringLiteral("One"), QStringLiteral("Two")});
    // Soft selection is switched on before the list has a parent or the panel a theme, so its
    // colours must be worked out again on each later change.
    useSoftSelection(list);
    panel->layout()->addWidget(list);
    // The palette is read at the time of the call, so the same lambda sees the new colours in the
    // second round. The active group is named because an unfocused list might otherwise answer for
    // another one.
    const auto highlight = [list] { return list->palette().color(QPalette::Active, QPalette::Highlight); };
    const auto selectedText = [list] { return list->palette().color(QPalette::Active, QPalette::HighlightedText); };

    // The second brand colour shows that the highlight follows a change and is not fixed by the
    // first theme.
    for (const QColor& brand : {QColor(10, 60, 200), QColor(180, 20, 120)}) {
        ThemeDefinition definition = oneColorDefinition("ember", ember);
        definition.colors.brandPrimary = brand;
        definition.colors.onBrandPrimary = QColor(250, 250, 250);
        setTheme(panel, BasicTheme::make(definition));
        // The panel's surface shares the subtree with the list, so its resolved theme is the one
        // the list should follow.
        const ResolvedTheme& current = panelSurface->theme();
        EXPECT_EQ(highlight(), softSelectionColor(current));
        EXPECT_NE(highlight(), current.palette().color(QPalette::Highlight));
        EXPECT_EQ(selectedText(), current.color(ColorRole::primaryText));
        // Everything else still comes from the theme.
        EXPECT_EQ(list->palette().color(QPalette::Base), current.palette().color(QPalette::Base));
    }
}

// WCAG contrast of two opaque colours.
double contrast(const QColor& a, const QColor& b) {
    // Each channel is made linear before weighting, with a straight line near black and a power
    // curve above it. Alpha is ignored, so callers have to flatten translucent colours first.
    const auto luminance = [](const QColor& color) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const double x = luminance(a);
    const double y = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The ratio
    // runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(SoftSelection, TheDefaultThemesTextStaysReadableOnItAndItStandsOutFromTheRows) {
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        const ResolvedTheme theme(ThemeLibrary::defaultTheme(), scheme);
        const QColor fill = softSelectionColor(theme);
        const QColor base = theme.palette().color(QPalette::Base);
        EXPECT_GE(contrast(theme.palette().color(QPalette::Text), fill), 4.5) << static_cast<int>(scheme);
        // A ratio of 1.1 is a small but visible step. Against white rows the fill's luminance can
        // be at most 1.05 / 1.1 - 0.05, about 0.905.
        EXPECT_GE(contrast(fill, base), 1.1) << static_cast<int>(scheme);
    }
}

// Text that carries facts reads at 4.5 : 1 on every ground of the theme, in
// both schemes, whatever faint colour the theme gave it; a selected row's text
// reads on its fill; a disabled control's text stays fainter than any of
// them; and a theme of one colour, which makes no claim to be read, is drawn
// as given.
TEST(ReadableTexts, FactCarryingTextsReadOnEveryGroundAndDisabledTextStaysFainter) {
    ThemeDefinition faint = PeloxComponentsTests::oneColorDefinition(
        QStringLiteral("faint"), QColor("#ECECEC"), QColor("#323232"));
    ThemeColorValues& c = faint.colors;
    c.primaryBackground = ThemeColor::adaptive(QColor("#ECECEC"), QColor("#323232"));
    c.secondaryBackground = ThemeColor::adaptive(QColor("#FFFFFF"), QColor("#1E1E1E"));
    c.tertiaryBackground = ThemeColor::adaptive(QColor("#DCDCDC"), QColor("#464646"));
    c.inputBackground = c.tertiaryBackground;
    c.buttonSecondary = ThemeColor::adaptive(QColor("#E0E0E0"), QColor("#3A3A3A"));
    c.primaryText = ThemeColor::adaptive(QColor(0, 0, 0, 217), QColor(255, 255, 255, 217));
    // Alpha 64 is a quarter opacity. Black at that strength over #ECECEC shows as a grey of about
    // 177 and gives some 1.8 : 1, far below the 4.5 asked for, so the resolved theme has to
    // strengthen it.
    c.secondaryText = ThemeColor::adaptive(QColor(0, 0, 0, 64), QColor(255, 255, 255, 64));
    c.tertiaryText = c.secondaryText;
    c.placeholderText = c.secondaryText;
    c.success = ThemeColor::adaptive(QColor("#28A745"), QColor("#32D74B"));
    c.warning = ThemeColor::adaptive(QColor("#E88A00"), QColor("#FFB340"));
    c.brandPrimary = ThemeColor::adaptive(QColor("#0A84FF"), QColor("#0A84FF"));
    c.onBrandPrimary = ThemeColor::white();
    const auto theme = BasicTheme::make(faint);
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::light ? "light" : "dark");
        const ResolvedTheme resolved(theme, scheme);
        const QColor window = resolved.color(ColorRole::primaryBackground);
        QList<QColor> grounds;
        for (const auto role : {ColorRole::primaryBackground, ColorRole::secondaryBackground,
                                ColorRole::tertiaryBackground, ColorRole::inputBackground}) {
            // Contrast is defined for opaque colours, so each ground is flattened over the window
            // before measuring.
            grounds << opaqueOver(resolved.color(role), window);
        }
        for (const auto role : {ColorRole::secondaryText, ColorRole::tertiaryText, ColorRole::placeholderText,
                                ColorRole::chartAxisLabel, ColorRole::success, ColorRole::warning,
                                ColorRole::brandPrimary}) {
            for (const QColor& ground : grounds) {
                // One resolved text colour has to read on all four grounds, so the hardest ground
                // decides how far it moves.
                EXPECT_GE(contrastRatio(opaqueOver(resolved.color(role), window), ground), 4.5)
                    << colorRoleName(role).toStdString() << " on " << ground.name().toStdString();
            }
        }
        const QPalette palette = resolved.palette();
        EXPECT_GE(contrastRatio(palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight)), 4.5);
        const QColor disabled = palette.color(QPalette::Disabled, QPalette::WindowText);
        // Strengthening the caption text must not pull disabled text up with it, or the two would
        // look alike.
        EXPECT_LT(contrastRatio(disabled, window), contrastRatio(opaqueOver(resolved.color(ColorRole::secondaryText), window), window))
            << "a disabled control reads fainter than a caption";
    }
    // With text and background the same colour the contrast is 1 : 1, yet the colours must come
    // back unadjusted.
    const ResolvedTheme swatch(PeloxComponentsTests::oneColorTheme(QStringLiteral("swatch"), QColor(250, 240, 120)),
                               ColorScheme::light);
    EXPECT_EQ(swatch.color(ColorRole::brandPrimary), QColor(250, 240, 120));
    EXPECT_EQ(swatch.color(ColorRole::success), QColor(250, 240, 120));
}

// Words drawn on a pale tint of their own colour (a message, a badge, a
// trend pill) read on it over every background of the theme, keeping their
// hue; an ink that already reads stays as it is.
TEST(ReadableTexts, AnInkOnATintReadsOverEveryBackgroundAndKeepsItsHue) {
    const auto tint = [](QColor color, double alpha) {
        color.setAlphaF(static_cast<float>(alpha));
        return color;
    };
    struct Case {
        const char* name;
        QColor ink;
        double fillAlpha; // the fill is the ink at this opacity; 0: no fill
        bool keptAsIs;
    };
    const Case cases[] = {
        {"green words on their tenth", QColor("#28A745"), 0.1, false},
        {"orange words on their fifteenth", QColor("#E88A00"), 0.15, false},
        {"blue words on their tenth", QColor("#0A84FF"), 0.1, false},
        {"orange words straight on the ground", QColor("#FF9500"), 0, false},
        {"near-black words on their tenth", QColor("#202020"), 0.1, true},
    };
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        const ResolvedTheme theme(ThemeLibrary::defaultTheme(), scheme);
        // The primary background is flattened over white first, so it can serve as the opaque base
        // for the other grounds.
        const QColor window = opaqueOver(theme.color(ColorRole::primaryBackground), Qt::white);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (scheme == ColorScheme::light ? ", light" : ", dark"));
            // With no fill a fully transparent colour is passed, which leaves the ground as it is
            // when laid over it.
            const QColor fill = c.fillAlpha > 0 ? tint(c.ink, c.fillAlpha) : QColor(Qt::transparent);
            // The fill keeps the original ink's colour; just the words move. A single ink is
            // returned, and it has to do for all four backgrounds below.
            const QColor ink = readableOnTint(c.ink, fill, theme);
            for (const ColorRole role : {ColorRole::primaryBackground, ColorRole::secondaryBackground,
                                         ColorRole::tertiaryBackground, ColorRole::groupedBackground}) {
                // Built in the order things are painted: the background over the window, then the
                // tint over that.
                const QColor ground = opaqueOver(fill, opaqueOver(theme.color(role), window));
                EXPECT_GE(contrastRatio(opaqueOver(ink, ground), ground), 4.5) << colorRoleName(role).toStdString();
            }
            // Hue runs from 0 to 1, so 0.03 allows about 11 degrees. Qt reports -1 for a colour
            // without hue, so the near-black ink has to remain a pure grey.
            EXPECT_NEAR(ink.hslHueF(), c.ink.hslHueF(), 0.03);
            // The near-black ink is expected unchanged in the light scheme alone; in the dark one
            // it may have to be lightened to read.
            if (c.keptAsIs && scheme == ColorScheme::light) {
                EXPECT_EQ(ink, c.ink);
            }
        }
    }
}

TEST(CurrentTheme, AReadWithoutAWidgetGivesTheBaselineThemeAndTheSameOneEachTime) {
    const auto first = currentTheme(nullptr);
    EXPECT_EQ(first->id(), "universal-default");
    // This compares what the two calls return, not the themes' ids, so a second call must not
    // build a new theme.
    EXPECT_EQ(currentTheme(nullptr), first);
}

TEST(ComponentStyle, AnExplicitStyleWinsOverTheDerivedOne) {
    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    // Declared ahead of the manager, like the library, so both are still there when the manager is
    // destroyed.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    ThemeManager manager(library, std::make_unique<QSettings>(), system, {});
    ComponentStyle<QColor> style;
    const auto derive = [](const ResolvedTheme& theme) { return theme.color(ColorRole::brandPrimary); };
    // With nothing set explicitly, the style takes what the derive function makes of the theme
    // passed in.
    EXPECT_EQ(style.resolve(manager.resolvedTheme(), derive), manager.resolvedTheme().color(ColorRole::brandPrimary));
    style.setExplicit(QColor(Qt::magenta));
    // The same theme and derive function are passed again, so the different answer comes from the
    // explicit value alone.
    EXPECT_EQ(style.resolve(manager.resolvedTheme(), derive), QColor(Qt::magenta));
}

} // namespace
