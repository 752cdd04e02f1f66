// The whole showcase page under every registered kit theme: its ten sections
// in order with their headers, no wrapped text cut, a theme change restyling
// the same widgets in place, and the framed, centred column.
#include "PeloxComponents/Showcase/DesignSystemShowcase.h"
#include "PeloxComponents/Showcase/ShowcaseChrome.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "testing/TemporarySettings.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Showcase;

// Lets every posted layout pass run: a change inside the page reaches the
// scroll area's resize of the page only after a few rounds.
void settleShowcase() {
    // One pass is not enough, as handling a layout request can post another for the parent. A
    // fixed number of rounds always ends, unlike a wait for an empty queue. The null receiver
    // means the requests of all widgets are sent.
    for (int round = 0; round < 30; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Gives each test a theme manager of its own, built on temporary settings and a colour scheme
// source that has no bus behind it. Tests call showPage for a laid-out window, then change the
// theme through the manager and settle again before measuring.
class ShowcasePageTest : public ::testing::Test {
protected:
    ShowcasePageTest() {
        // Runs before the manager is made, because the manager is given the startup registrars.
        // This order is why the manager is created in the constructor body and not as a member
        // initialiser.
        DesignTokenLoader::installThemeStartup();
        manager = std::make_unique<ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                 ThemeManager::startupRegistrars());
    }

    // The page in a shown window of `size`, laid out.
    std::unique_ptr<QWidget> showPage(QSize size, DesignSystemShowcase*& page) {
        // The window owns the page and is returned, while the page comes back through the
        // reference. The caller has to keep the window for as long as it uses the page, even if it
        // never names it again.
        auto window = std::make_unique<QWidget>();
        // The manager is attached before the page is created, so the page is built under a window
        // that already has its theme.
        withThemeManager(window.get(), *manager);
        page = new DesignSystemShowcase(DesignSystemShowcaseContent::standard(), window.get());
        window->resize(size);
        // The window has no layout, so the page does not follow its size and is given the same
        // rectangle by hand.
        page->setGeometry(QRect(QPoint(0, 0), size));
        window->show();
        // An assertion that returns early is not possible in a function with a return value, so a
        // window that is not exposed is recorded as a failure and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settleShowcase();
        return window;
    }

    // Declared first, so it is built before the other members and destroyed after them. The
    // settings object that the manager holds is therefore gone before the temporary settings are.
    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    // A connection name that was never opened gives an unconnected bus, so no desktop setting
    // arrives from outside. Together with the fixed white palette this keeps the tests independent
    // of the machine's appearance.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<ThemeManager> manager;
};

// Wrapped texts drawn in less height than their lines need.
std::string cutTexts(QWidget* root) {
    // Returns an empty string when no text is cut. Comparing with that shows the offending texts
    // in the failure message, each with the height it has and the height it needs.
    QStringList cut;
    for (auto* text : root->findChildren<ShowcaseText*>()) {
        // Texts held to one line are passed over, as are hidden ones; for neither does the height
        // for wrapped lines apply.
        if (text->isVisibleTo(root) && text->wrap() == ShowcaseText::Wrap::wrap && text->isCut()) {
            cut << text->text() + QStringLiteral(" (%1 < %2)").arg(text->height()).arg(text->heightForWidth(text->width()));
        }
    }
    return cut.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(ShowcasePageTest, EveryThemeShowsTheTenSectionsWithTheirHeadersAndNoCutText) {
    const QList<ThemeLibrary::ThemeEntry> entries = library.entries();
    ASSERT_FALSE(entries.isEmpty());
    DesignSystemShowcase* page = nullptr;
    const auto window = showPage(QSize(1240, 780), page);
    QStringList expected;
    for (const QString& name : showcaseSectionNames()) {
        expected << QStringLiteral("showcase.section.") + name;
    }
    // All themes and both modes run over one and the same page, so each pass also tests the change
    // from the theme before it, not a fresh build.
    for (const auto mode : {ThemeMode::light, ThemeMode::dark}) {
        manager->setThemeMode(mode);
        for (const ThemeLibrary::ThemeEntry& entry : entries) {
            manager->setThemeById(entry.id);
            // Themes may differ in fonts and spacing, so the heights checked below are valid only
            // after the layout has run again.
            settleShowcase();
            // Names theme and mode in the failure messages, as the same checks repeat for each
            // combination.
            const std::string label = entry.id.toStdString() + (mode == ThemeMode::dark ? " dark" : " light");
            QStringList names;
            for (QWidget* section : page->sections()) {
                names << section->objectName();
            }
            EXPECT_EQ(names, expected) << label;
            // Eight of the ten sections carry a numbered header; the other two are covered by the
            // comparison of names above.
            for (const QString number : {"01", "02", "03", "04", "05", "06", "07", "08"}) {
                auto* header = page->findChild<ShowcaseBox*>(QStringLiteral("showcase.header.") + number);
                ASSERT_NE(header, nullptr) << label << " " << number.toStdString();
                auto* text = header->findChild<ShowcaseText*>(QStringLiteral("showcase.header.label"));
                ASSERT_NE(text, nullptr);
                EXPECT_TRUE(text->text().startsWith(number + QStringLiteral(" · "))) << label;
                EXPECT_EQ(text->inkNow(), resolvedTheme(text).color(ColorRole::brandPrimary)) << label;
            }
            EXPECT_EQ(cutTexts(page->widget()), "") << label << " page " << page->widget()->height() << " of "
                                                    << page->widget()->heightForWidth(page->widget()->width());
            // A range above zero means the page is taller than the viewport and scrolls. If it
            // were squeezed into the 780 high window instead, there would be nothing to scroll.
            EXPECT_GT(page->verticalScrollBar()->maximum(), 0) << label;
        }
    }
}

TEST_F(ShowcasePageTest, AChangeOfThemeRestylesTheSameWidgetsInPlace) {
    DesignSystemShowcase* page = nullptr;
    const auto window = showPage(QSize(1240, 780), page);
    // Sets the starting mode outright, so the change to dark below is a real change whatever the
    // default is.
    manager->setThemeMode(ThemeMode::light);
    settleShowcase();
    auto* heading = page->findChild<ShowcaseText*>(QStringLiteral("showcase.header.heading"));
    ASSERT_NE(heading, nullptr);
    // A list of pointers: finding it equal after the change shows that the same widgets stand in
    // the same order, so none was rebuilt.
    const QList<ShowcaseText*> before = page->findChildren<ShowcaseText*>();
    const QColor lightInk = heading->inkNow();
    manager->setThemeMode(ThemeMode::dark);
    settleShowcase();
    EXPECT_EQ(page->findChildren<ShowcaseText*>(), before);
    EXPECT_EQ(heading->inkNow(), resolvedTheme(heading).color(ColorRole::primaryText));
    // The check before this one would also pass if the mode had not changed at all, since both
    // sides would then be light. This one makes sure that the ink moved.
    EXPECT_NE(heading->inkNow(), lightInk);
    // The column's gap between sections follows the theme's largest spacing.
    auto* column = qobject_cast<ShowcaseBox*>(page->column());
    ASSERT_NE(column, nullptr);
    // Layout spacing is a whole number of pixels while the theme's value need not be, so the value
    // is rounded before comparing.
    EXPECT_EQ(column->layout()->spacing(), qRound(resolvedTheme(column).layout().spacingXXL()));
}

TEST_F(ShowcasePageTest, TheColumnIsAtMost1240WideAndCentred) {
    const struct {
        // One width below the limit, one at it and one above. The expected width is taken from the
        // viewport, which can be narrower than the window where a scroll bar takes room.
        int width;
    } cases[] = {{900}, {1240}, {1700}};
    for (const auto& row : cases) {
        DesignSystemShowcase* page = nullptr;
        const auto window = showPage(QSize(row.width, 700), page);
        const int viewport = page->viewport()->width();
        QWidget* column = page->column();
        EXPECT_EQ(column->width(), std::min(viewport, 1240)) << row.width;
        const int left = column->x();
        const int right = viewport - column->x() - column->width();
        // A pixel of difference is allowed for an odd remainder: a viewport of 1685 leaves 445
        // beside the column, which splits into 222 and 223.
        EXPECT_LE(std::abs(left - right), 1) << row.width;
    }
}

TEST_F(ShowcasePageTest, EmptyListsStillGiveTheTenSectionsInOrder) {
    DesignSystemShowcaseContent content = DesignSystemShowcaseContent::standard();
    content.principleCards.clear();
    content.voiceLines.clear();
    content.metadata.lines.clear();
    content.identity.wordmarkAccent.reset();
    // The window is local, so it and the page are destroyed at the end of the test body, before
    // the fixture's manager that they use.
    QWidget window;
    withThemeManager(&window, *manager);
    auto* page = new DesignSystemShowcase(content, &window);
    window.resize(1240, 780);
    page->resize(1240, 780);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settleShowcase();
    EXPECT_EQ(page->sections().size(), 10);
    // The page hands back the content it was given, with the lists still empty and not filled up
    // from the standard copy.
    EXPECT_EQ(page->content(), content);
    EXPECT_EQ(page->findChildren<QWidget*>(QStringLiteral("showcase.principle.01")).size(), 0);
    // The empty metadata column keeps its width.
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("showcase.masthead.metadata"))->width(), 320);
    auto* wordmark = page->findChild<ShowcaseText*>(QStringLiteral("showcase.masthead.wordmark"));
    ASSERT_NE(wordmark, nullptr);
    EXPECT_EQ(wordmark->text(), QStringLiteral("Marrow"));
}

TEST_F(ShowcasePageTest, ListsAndRulesHaveTheirCounts) {
    DesignSystemShowcase* page = nullptr;
    const auto window = showPage(QSize(1240, 780), page);
    // Counts widgets of one name inside one section, at any depth. A missing section gives -1, so
    // that it cannot pass for a section that holds none.
    const auto count = [&](const char* section, const char* name) {
        QWidget* root = page->findChild<QWidget*>(QStringLiteral("showcase.section.") + QString::fromLatin1(section));
        return root == nullptr ? -1 : static_cast<int>(root->findChildren<QWidget*>(QString::fromLatin1(name)).size());
    };
    // Eleven type specimens with ten hairlines between them.
    EXPECT_EQ(count("typography", "showcase.specimen"), 11);
    EXPECT_EQ(count("typography", "showcase.hairline"), 10);
    EXPECT_EQ(count("principles", "showcase.principle.04"), 1);
    EXPECT_EQ(count("iconography", "showcase.icon"), 16);
    EXPECT_EQ(count("color", "showcase.ink.800"), 1);
    // The ink scale has no step 700, so zero is the right answer here; the -1 for a missing
    // section is what makes it meaningful.
    EXPECT_EQ(count("color", "showcase.ink.700"), 0);
    EXPECT_EQ(count("components", "showcase.token"), 8);
    // One hairline under the title line and seven between the rows.
    EXPECT_EQ(count("components", "showcase.hairline"), 8);
    EXPECT_EQ(count("patterns", "showcase.pattern"), 6);
    EXPECT_EQ(count("patterns", "showcase.sidebar.active"), 1);
    EXPECT_EQ(count("voice", "showcase.stateCard"), 3);
    for (auto* card : page->findChildren<QWidget*>(QStringLiteral("showcase.stateCard"))) {
        // The cards set 200 as their least height, so a taller one is fine.
        EXPECT_GE(card->height(), 200);
    }
    // Only the defence bubble streams, ending in the brass cursor.
    auto* streaming = page->findChild<QWidget*>(QStringLiteral("showcase.bubble.streaming"));
    ASSERT_NE(streaming, nullptr);
    auto* argument = streaming->findChild<ShowcaseText*>(QStringLiteral("showcase.bubble.text"));
    ASSERT_NE(argument, nullptr);
    // The cursor is part of the text, a space followed by a block character, and not a widget of
    // its own.
    EXPECT_TRUE(argument->text().endsWith(QStringLiteral(" ▎")));
    EXPECT_EQ(page->findChildren<QWidget*>(QStringLiteral("showcase.bubble.streaming")).size(), 1);
    // The sidebar is 240 wide and its divider 1.
    auto* sidebar = page->findChild<QWidget*>(QStringLiteral("showcase.dashboard.sidebar"));
    auto* divider = page->findChild<QWidget*>(QStringLiteral("showcase.dashboard.divider"));
    ASSERT_TRUE(sidebar != nullptr && divider != nullptr);
    EXPECT_EQ(sidebar->width(), 240);
    EXPECT_EQ(divider->width(), 1);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("showcase.masthead.metadata"))->width(), 320);
}

} // namespace
