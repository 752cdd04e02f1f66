// The section pages' wiring: the picker and the code switch the same page,
// a page added later keeps the one shown, and every change is announced once.
#include "Corvak/Shell/FeatureSectionPicker.h"
#include "Corvak/Shell/SectionPages.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

using Corvak::FeatureSectionPicker;
using Corvak::SectionPages;

namespace {

// Reads the page from the stacked widget itself, so a test compares what is displayed with what
// currentIndex() reports. It needs a QStackedWidget somewhere below pages.
QWidget* shownPage(const SectionPages& pages) {
    return pages.findChild<QStackedWidget*>()->currentWidget();
}

// Looks the buttons up anew at each call, so segments added by a later addTab() are included. The
// tests rely on the list having the same order as the tabs.
QList<QPushButton*> segments(const SectionPages& pages) {
    return pages.picker()->findChildren<QPushButton*>();
}

} // namespace

TEST(SectionPages, ThePickerAndTheCodeSwitchTheSamePage) {
    SectionPages pages(QStringLiteral("View"));
    auto* live = new QLabel(QStringLiteral("live"));
    auto* signalPage = new QLabel(QStringLiteral("signals"));
    auto* options = new QLabel(QStringLiteral("options"));
    pages.addTab(live, QStringLiteral("Live"));
    pages.addTab(signalPage, QStringLiteral("Signals"));
    // addTab() returns the index of the new page, so the third page gets 2.
    EXPECT_EQ(pages.addTab(options, QStringLiteral("Options")), 2);
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.tabText(1), QStringLiteral("Signals"));
    EXPECT_EQ(pages.widget(2), options);
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_EQ(shownPage(pages), live);
    EXPECT_FALSE(pages.picker()->isMenu());
    EXPECT_EQ(pages.picker()->accessibleName(), QStringLiteral("View"));

    // The spy starts after the pages are in place, so the counts below cover just the switches
    // made from here on.
    QSignalSpy changes(&pages, &SectionPages::currentChanged);
    segments(pages).at(2)->click();
    EXPECT_EQ(pages.currentIndex(), 2);
    EXPECT_EQ(shownPage(pages), options);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 2);

    // A switch made by code is announced like a click, which brings the count from 1 to 2.
    pages.setCurrentIndex(1);
    EXPECT_EQ(shownPage(pages), signalPage);
    EXPECT_EQ(pages.picker()->selectedIndex(), 1);
    EXPECT_TRUE(segments(pages).at(1)->isChecked());
    EXPECT_EQ(changes.count(), 2);

    // With three pages, index 7 is out of range, and page 1 is already shown. Neither call may
    // move the page or announce a change, so the count stays at 2.
    pages.setCurrentIndex(7);
    pages.setCurrentIndex(1);
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_EQ(changes.count(), 2);
}

TEST(SectionPages, APageAddedLaterKeepsTheShownPageAndItsSegment) {
    SectionPages pages(QStringLiteral("View"));
    for (const auto* title : {"Live", "Backtest", "Signals", "Options"}) {
        pages.addTab(new QLabel(QString::fromUtf8(title)), QString::fromUtf8(title));
    }
    // Index 3 is the last of the four pages, so the page added next lands directly behind the
    // selected one, at index 4.
    pages.setCurrentIndex(3);
    auto* history = new QLabel(QStringLiteral("history"));
    EXPECT_EQ(pages.addTab(history, QStringLiteral("History")), 4);
    EXPECT_EQ(pages.currentIndex(), 3);
    // A fatal check, because at(3) and at(4) below need five segments.
    ASSERT_EQ(segments(pages).size(), 5);
    EXPECT_TRUE(segments(pages).at(3)->isChecked());
    EXPECT_EQ(segments(pages).at(4)->text(), QStringLiteral("History"));

    QSignalSpy changes(&pages, &SectionPages::currentChanged);
    segments(pages).at(4)->click();
    EXPECT_EQ(shownPage(pages), history);
    EXPECT_EQ(changes.count(), 1);
}
