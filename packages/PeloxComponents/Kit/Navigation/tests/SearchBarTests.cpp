// The search bar: presets and the derived theme, the look for text and
// focus, the view model's events in their order, and the widget searched
// with the keyboard.
#include "NavigationTestSupport.h"

#include "PeloxComponents/Kit/Navigation/SearchBar.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include "testing/WaitUntil.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace NavigationTests;
using namespace PeloxComponents::Kit;

// Checks the search bar from plain values up to the live widget. Theme presets and the theme
// derived from the fixture feed searchBarLook, a function of theme, model, text and focus that
// yields what is to be drawn. The view model sits between field and owner: the FromField and
// FromButton calls change its state and then run the owner's callbacks, while its setters change
// state alone. The widget test drives a real QLineEdit through that path, so it needs an exposed
// window and waits for focus before it checks anything that depends on it.
TEST(SearchBarTheme, PresetsDifferOnlyWhereTheyShouldAndTheDerivedOneTakesTheWholeShadow) {
    const SearchBarTheme standard = SearchBarTheme::default_();
    EXPECT_EQ(standard.cornerRadius, 8);
    EXPECT_EQ(standard.horizontalPadding, 10);
    EXPECT_EQ(standard.verticalPadding, 8);
    EXPECT_EQ(standard.spacing, 8);
    EXPECT_EQ(standard.iconSize, 14);
    EXPECT_EQ(standard.backgroundColor, ThemeColor::clear());
    EXPECT_EQ(standard.iconColor, SystemColors::secondaryLabel());
    EXPECT_EQ(standard.focusBorderOpacity, 0.2);
    EXPECT_EQ(standard.animation, ThemeAnimation::easeInOut(0.15));
    // The one differing field is checked, then overwritten with the standard value, and the whole
    // structs are compared. A preset that drifts in another compared field therefore fails here,
    // without each field being listed again.
    SearchBarTheme filled = SearchBarTheme::filled();
    EXPECT_EQ(filled.backgroundColor, SystemColors::gray().opacity(0.2));
    filled.backgroundColor = standard.backgroundColor;
    EXPECT_EQ(filled, standard);
    SearchBarTheme strong = SearchBarTheme::strongFocus();
    EXPECT_EQ(strong.focusBorderOpacity, 0.3);
    strong.focusBorderOpacity = standard.focusBorderOpacity;
    EXPECT_EQ(strong, standard);

    const ThemePointer theme = navigationTheme();
    const SearchBarTheme derived = SearchBarTheme::fromTheme(*theme);
    // Both the radius and the offset of the small shadow are carried over, the offset turning from
    // a point into a size. The sheet's derived theme keeps only the colour.
    const ThemeShadow shadow = theme->shadows()->small();
    EXPECT_EQ(derived.cornerRadius, theme->corners()->medium());
    EXPECT_EQ(derived.horizontalPadding, theme->layout()->spacingSmall());
    EXPECT_EQ(derived.backgroundColor, ThemeColor(KitTests::kitTertiaryBackground));
    EXPECT_EQ(derived.iconColor, ThemeColor(navigationSecondaryText));
    EXPECT_EQ(derived.focusBorderColor, ThemeColor(KitTests::kitInputBorder));
    EXPECT_EQ(derived.shadowRadius, shadow.radius);
    EXPECT_EQ(derived.shadowOffset, QSizeF(shadow.offset.x(), shadow.offset.y()));
    EXPECT_EQ(derived.iconSize, 14);
    EXPECT_EQ(derived.focusBorderOpacity, 0.2);
}

// Feeds searchBarLook directly, with no widget, so text and focus can be varied independently. The
// clear button depends on the text alone and the border on focus alone: the empty focused case has
// a border of 0.3 and no button, the unfocused blank case a button and no border.
TEST(SearchBarLook, ClearButtonAndFocusBorder) {
    struct Case {
        QString text;
        bool focused;
        SearchBarTheme theme;
        bool showsClear;
        double borderOpacity;
    };
    // The text is tested for emptiness without trimming, so three spaces already bring up the
    // clear button. The last case uses strongFocus() to show that the focused opacity comes from
    // the theme, 0.3 in place of 0.2.
    const Case cases[] = {{QString(), false, SearchBarTheme::default_(), false, 0},
                          {QStringLiteral("   "), false, SearchBarTheme::default_(), true, 0},
                          {QStringLiteral("SPY"), true, SearchBarTheme::default_(), true, 0.2},
                          {QString(), true, SearchBarTheme::strongFocus(), false, 0.3}};
    SearchBarModel model;
    model.placeholder = QStringLiteral("Search trades");
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.text.toStdString());
        const SearchBarLook look = searchBarLook(sample.theme, model, sample.text, sample.focused);
        EXPECT_EQ(look.showsClear, sample.showsClear);
        EXPECT_DOUBLE_EQ(look.plate.borderOpacity, sample.borderOpacity);
        EXPECT_EQ(look.searchSymbol, QStringLiteral("magnifyingglass"));
        EXPECT_EQ(look.clearSymbol, QStringLiteral("xmark.circle.fill"));
    }
    // Starts from filled(), which has a visible grey fill, so that the clear background below can
    // only come from the glass flag.
    SearchBarTheme glass = SearchBarTheme::filled();
    glass.usesGlassEffect = true;
    const SearchBarLook glassy = searchBarLook(glass, model, QString(), true);
    EXPECT_TRUE(glassy.plate.background.usesGlassEffect);
    EXPECT_EQ(glassy.plate.background.backgroundColor, ThemeColor::clear()) << "glass ignores the colour";
    EXPECT_DOUBLE_EQ(glassy.plate.borderOpacity, 0.2) << "glass keeps the focus border";
    EXPECT_EQ(searchBarLook(SearchBarTheme::default_(), model, QString(), false).plate.background.shadowColor,
              ThemeColor::clear())
        << "the presets' shadow does not spread";
    const ThemePointer theme = navigationTheme();
    EXPECT_EQ(searchBarLook(SearchBarTheme::fromTheme(*theme), model, QString(), false).plate.background.shadowColor,
              theme->shadows()->small().color)
        << "a derived theme draws the small shadow";
}

// Each callback writes down the view model's state as it is at the time of the call, next to the
// argument it was given. An entry such as "text:SP:SP" thus proves that the state had been updated
// before the owner was told.
TEST(SearchBarViewModel, EventsChangeStateFirstAndCallBackInOrder) {
    QStringList events;
    // The callbacks need the view model, which does not exist until its constructor has returned.
    // They capture this pointer by reference, and it has to be set before the first event, since
    // they dereference it.
    SearchBarViewModel* viewModel = nullptr;
    SearchBarModel model;
    model.placeholder = QStringLiteral("Search");
    SearchBarViewModel owned(
        model, {}, [&](const QString& text) { events << QStringLiteral("text:%1:%2").arg(text, viewModel->searchText()); },
        [&] { events << QStringLiteral("commit"); }, [&] { events << QStringLiteral("clear:%1").arg(viewModel->searchText()); },
        [&](bool focused) { events << QStringLiteral("focus:%1:%2").arg(int(focused)).arg(int(viewModel->isFocused())); });
    viewModel = &owned;
    QSignalSpy changes(viewModel, &KitViewModel::changed);
    viewModel->editFromField(QStringLiteral("SP"));
    // Repeats the same text on purpose: the owner's text callback runs again, but changed() is not
    // emitted because the state stays equal.
    viewModel->editFromField(QStringLiteral("SP"));
    viewModel->commitFromField();
    viewModel->focusFromField(true);
    viewModel->clearFromButton();
    // Clearing empties the text first, then calls the clear callback and last the text callback.
    // Both entries therefore end in nothing: "clear:" has an empty state, and "text::" an empty
    // argument and an empty state.
    EXPECT_EQ(events, (QStringList{QStringLiteral("text:SP:SP"), QStringLiteral("text:SP:SP"), QStringLiteral("commit"),
                                   QStringLiteral("focus:1:1"), QStringLiteral("clear:"), QStringLiteral("text::")}));
    EXPECT_EQ(changes.count(), 3) << "the equal edit changed nothing; focus and clear did";
    events.clear();
    // The setters are the owner's way in, so they must not echo back through the owner's
    // callbacks. An owner that writes the text from its own text callback would otherwise be
    // called again.
    viewModel->setSearchText(QStringLiteral("QQQ"));
    viewModel->setFocused(false);
    EXPECT_TRUE(events.isEmpty()) << "writing the view model calls nothing";
    EXPECT_TRUE(viewModel->hasSearchText());

    // Only the text callback set: clearing still reports the empty text.
    QStringList texts;
    // No parent is passed here, so the test holds the object in a unique_ptr. The commit, focus
    // and clear callbacks are left unset, and the calls below must get by without them.
    std::unique_ptr<SearchBarViewModel> bare(
        SearchBarViewModel::withPlaceholder(QStringLiteral("Search"), [&](const QString& text) { texts << text; }));
    // Gives the later clear something to remove. The setter reports nothing, which is why the list
    // ends with just the single empty string from the clear.
    bare->setSearchText(QStringLiteral("x"));
    bare->commitFromField();
    bare->focusFromField(true);
    bare->clearFromButton();
    EXPECT_EQ(texts, QStringList{QString()});
}

// Runs the whole path with real input: key and mouse events go to the child widgets, the view
// model takes the change, and the owner's callbacks count it. The steps build on each other, so
// the focus gained at the start is still held when the text is cleared and set from code.
TEST(SearchBarWidget, TypingReturnClearAndFocusReachTheOwner) {
    QWidget window;
    // The bar is given no theme of its own, so it takes its look from the one set on the window.
    // That is what makes the border opacity comparable with fromTheme() further down.
    setTheme(&window, navigationTheme());
    window.resize(400, 80);
    QStringList texts;
    int commits = 0;
    int clears = 0;
    QList<bool> focuses;
    SearchBarModel model;
    model.placeholder = QStringLiteral("Search trades");
    auto* viewModel = new SearchBarViewModel(
        model, {}, [&](const QString& text) { texts << text; }, [&] { ++commits; }, [&] { ++clears; },
        [&](bool focused) { focuses << focused; }, &window);
    auto* bar = new SearchBar(viewModel, std::nullopt, &window);
    bar->setGeometry(0, 0, 400, 60);
    auto* other = new QLineEdit(&window);
    other->setGeometry(0, 60, 100, 20);
    // Another widget asks for the focus before the window is shown, so the field is not the one
    // that receives it on activation. Without this the check that focuses is empty could fail.
    other->setFocus(Qt::OtherFocusReason);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* field = bar->findChild<QLineEdit*>(QStringLiteral("searchBar.field"));
    auto* clear = bar->findChild<QToolButton*>(QStringLiteral("searchBar.clear"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->isVisible());
    EXPECT_TRUE(focuses.isEmpty()) << "a bar shown unfocused calls nothing";

    field->setFocus(Qt::OtherFocusReason);
    // Focus only arrives once the window is active, which the window system decides in its own
    // time. The checks below would race without this wait.
    ASSERT_TRUE(Testing::waitUntil([&] { return bar->fieldHasFocus(); }));
    EXPECT_EQ(focuses, QList<bool>{true});
    EXPECT_TRUE(viewModel->isFocused());
    EXPECT_DOUBLE_EQ(bar->plate()->plateLook().borderOpacity, SearchBarTheme::fromTheme(*navigationTheme()).focusBorderOpacity);

    QTest::keyClicks(field, QStringLiteral("SPY"));
    // Each key press is reported as an edit of its own with the full text so far, so three keys
    // give three entries.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("S"), QStringLiteral("SP"), QStringLiteral("SPY")}));
    EXPECT_EQ(viewModel->searchText(), QStringLiteral("SPY"));
    EXPECT_TRUE(clear->isVisible());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(commits, 1);

    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(texts.last(), QString());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_TRUE(bar->fieldHasFocus()) << "clearing leaves the focus alone";

    // The opposite direction: text written to the view model reaches the field and brings the
    // clear button back at once, without the event loop being run.
    viewModel->setSearchText(QStringLiteral("QQQ"));
    EXPECT_EQ(field->text(), QStringLiteral("QQQ"));
    EXPECT_TRUE(clear->isVisible());
    // This sets the view model's flag to false while the field keeps the keyboard. The flag and
    // the real focus can differ from here until the field next reports.
    viewModel->setFocused(false);
    EXPECT_TRUE(bar->fieldHasFocus()) << "the view model's copy moves no focus";

    other->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(Testing::waitUntil([&] { return !bar->fieldHasFocus(); }));
    // The false entry comes from the field losing focus. It is reported even though
    // setFocused(false) had already put the view model in that state, so the callback follows the
    // field and not a change of the flag.
    EXPECT_EQ(focuses, (QList<bool>{true, false}));
    EXPECT_DOUBLE_EQ(bar->plate()->plateLook().borderOpacity, 0);
}

} // namespace
