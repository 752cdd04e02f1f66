// The theme picker and the light/dark plumbing around the manager: rows by
// category with the selection mark, the binding set before the callback, the
// style colours of the process's manager, and themed widgets telling their
// manager the desktop's scheme.
#include "TestThemes.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemePicker.h"
#include "PeloxComponents/Theme/ThemeStyles.h"
#include "PeloxComponents/Theme/ThemedView.h"

#include "testing/TemporarySettings.h"

#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponentsTests;
using Category = ThemeLibrary::ThemeCategory;

// The picker cases fill a library of their own and read the section back through its rows, so
// nothing registered elsewhere can add to the lists they compare. The style case goes through the
// shared library and manager instead, since color() and foregroundColor() take no manager. The
// last case builds a private manager and a scheme source without a bus, then shows a window to see
// the scheme travel from that source to the manager and on to the detector.
QStringList rowIds(const ThemePickerSection& section) {
    QStringList ids;
    for (const auto* row : section.rows()) {
        ids.append(row->entry().id);
    }
    return ids;
}

TEST(ThemePicker, ListsEntriesByCategoryAndMarksTheSelectedOne) {
    ThemeLibrary library;
    const ThemePickerSection empty(QStringLiteral("any"), {}, library);
    EXPECT_TRUE(empty.rows().isEmpty());

    // Registered as b1, a1, s1, b2 but expected as s1, b1, b2, a1: system comes first, then brand,
    // then accessibility, and b1 stays ahead of b2.
    library.registerEntry(oneColorEntry("b1", Qt::red, Category::brand));
    library.registerEntry(oneColorEntry("a1", Qt::red, Category::accessibility));
    library.registerEntry(oneColorEntry("s1", Qt::red, Category::system));
    library.registerEntry(oneColorEntry("b2", Qt::red, Category::brand));
    const ThemePickerSection section(QStringLiteral("b2"), {}, library);
    EXPECT_EQ(rowIds(section), QStringList({"s1", "b1", "b2", "a1"}));
    QStringList selected;
    for (const auto* row : section.rows()) {
        if (row->isSelected()) {
            selected.append(row->entry().id);
        }
    }
    EXPECT_EQ(selected, QStringList({"b2"}));
}

TEST(ThemePicker, ChoosingARowSetsTheBindingBeforeTheCallbackEvenWhenAlreadySelected) {
    ThemeLibrary library;
    library.registerEntry(oneColorEntry("one", Qt::red));
    library.registerEntry(oneColorEntry("two", Qt::blue));
    QStringList calls;
    // The callback has to ask the section it belongs to, so it captures this pointer by reference.
    // It is null until the section exists and must be set before the first click.
    ThemePickerSection* pointer = nullptr;
    // Joining the reported id with the binding read inside the callback records the order: a
    // callback that ran first would log "two@one".
    ThemePickerSection section(
        QStringLiteral("one"),
        [&](const QString& id) { calls.append(id + "@" + pointer->selectedThemeId()); }, library);
    pointer = &section;
    QSignalSpy bound(&section, &ThemePickerSection::selectedThemeIdChanged);

    section.rows()[1]->click();
    EXPECT_EQ(section.selectedThemeId(), "two");
    EXPECT_TRUE(section.rows()[1]->isSelected());
    EXPECT_FALSE(section.rows()[0]->isSelected());
    // Choosing the selected row again still counts as a choice, so the callback and the signal
    // both reach two although the id stays "two".
    section.rows()[1]->click();
    EXPECT_EQ(calls, QStringList({"two@two", "two@two"}));
    EXPECT_EQ(bound.count(), 2);
}

TEST(ThemePicker, TheSelectedRowDrawsItsCheckMark) {
    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    library.registerEntry(oneColorEntry("one", Qt::red));
    ThemePickerSection section(QStringLiteral("one"), {}, library);
    ThemeOptionRow* row = section.rows().constFirst();
    row->resize(300, 40);
    const auto markPixels = [&] {
        const QImage image = row->grab().toImage();
        int blue = 0;
        // Looks at the last 18 pixel columns, where the mark is drawn; an image 300 wide is
        // scanned from x = 282.
        for (int x = image.width() - 18; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor pixel = image.pixelColor(x, y);
                // High blue with low red leaves out white and greys, whose red equals their blue.
                blue += pixel.blue() > 200 && pixel.red() < 60 ? 1 : 0;
            }
        }
        return blue;
    };
    EXPECT_GT(markPixels(), 40);
    row->setSelected(false);
    // Zero after deselecting shows that the blue counted before belonged to the mark and not to
    // the row's background.
    EXPECT_EQ(markPixels(), 0);
}

TEST(ThemeStyles, ColoursComeFromTheProcessManagersAdaptedTheme) {
    Testing::TemporarySettings temporary;
    ThemeLibrary::shared().registerEntry(oneColorEntry("styles", Qt::darkRed));
    ThemeManager::shared().setThemeById("styles");
    EXPECT_EQ(color(ThemeTextStyle::error), ThemeColor(Qt::darkRed));
    EXPECT_EQ(foregroundColor(ThemeButtonStyle::primary), ThemeColor(Qt::darkRed)) << "the primary background";
    // The secondary button's text does not take the entry's single colour, unlike the two values
    // above.
    EXPECT_EQ(foregroundColor(ThemeButtonStyle::secondary), ThemeColor(QColor(20, 20, 20)));

    ThemeLibrary::shared().registerEntry(oneColorEntry("other", Qt::darkGreen));
    ThemeManager::shared().setThemeById("other");
    EXPECT_EQ(color(ThemeTextStyle::error), ThemeColor(Qt::darkGreen));

    QLabel label(QStringLiteral("Warning"));
    // Called once while "other" is current; the label must then follow the switch back to "styles"
    // without a second call.
    themedText(&label, ThemeTextStyle::warning);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
    ThemeManager::shared().setThemeById("styles");
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::darkRed));
}

TEST(ThemedView, AShownWidgetTellsItsManagerTheDesktopsScheme) {
    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    // The connection name was never opened, so the scheme has to come from the palette, whose
    // window colour is the dark grey given here.
    SystemColorScheme desktop(QDBusConnection(QStringLiteral("no-bus")), QPalette(QColor(30, 30, 30)));
    ThemeManager manager(library, std::make_unique<QSettings>(), desktop, {});
    EXPECT_EQ(manager.colorScheme(), ColorScheme::dark) << "the start-up palette was dark";
    // Puts the manager at odds with the desktop, so that it can only be dark again below if
    // showing the window tells it.
    manager.updateColorScheme(ColorScheme::light);

    QWidget window;
    withThemeManager(&window, manager);
    themed(&window);
    QList<ColorScheme> seen;
    colorSchemeDetector(&window, [&](ColorScheme scheme) { seen.append(scheme); });
    window.show();
    EXPECT_EQ(manager.colorScheme(), ColorScheme::dark);
    EXPECT_EQ(seen, QList<ColorScheme>({ColorScheme::dark}));
    window.hide();
    window.show();
    EXPECT_EQ(seen.size(), 1) << "the detector reports the first showing, then only changes";
}

} // namespace
