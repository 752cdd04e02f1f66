// The design system's style gallery pages: each builds under its caller
// with the styled widgets it shows (found by type).
#include "PeloxDesignSystem/Gallery/DesignStyleGallery.h"

#include "PeloxDesignSystem/CardStyles.h"
#include "PeloxDesignSystem/OvalynControlStyles.h"

#include <QListView>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace PeloxDesignSystem;

// Each builder gets a fresh host, must return a page parented to it, and the page must hold at
// least one widget of the counted type. findChildren searches the whole subtree but leaves out the
// page itself, so an empty page counts as 0 and fails.
TEST(DesignStyleGallery, EveryPageHoldsTheStylesItShows) {
    struct Case {
        const char* name;
        QWidget* (*build)(QWidget*);
        std::function<int(const QWidget&)> count;
    };
    const Case cases[] = {
        {"cards", &makeDesignCardsGallery, [](const QWidget& page) { return int(page.findChildren<CardButton*>().size()); }},
        {"lists", &makeDesignListsGallery, [](const QWidget& page) { return int(page.findChildren<QListView*>().size()); }},
        {"fields", &makeDesignFieldsGallery, [](const QWidget& page) { return int(page.findChildren<QWidget*>().size()); }},
        {"progress", &makeDesignProgressGallery, [](const QWidget& page) { return int(page.findChildren<QWidget*>().size()); }},
        {"kit controls", &makeDesignKitControlsGallery,
         [](const QWidget& page) {
             // The two counts are added, so either control type alone is enough for this page to
             // pass.
             return int(page.findChildren<OvalynCheckbox*>().size() + page.findChildren<OvalynButtonToggle*>().size());
         }},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        // The host owns the page through Qt's parent link, so both go at the end of each pass.
        QWidget host;
        QWidget* page = sample.build(&host);
        // ASSERT leaves the test here, since the next lines dereference the page; the cases after
        // it are then not run.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->parent(), &host);
        EXPECT_GT(sample.count(*page), 0);
    }
}

} // namespace
