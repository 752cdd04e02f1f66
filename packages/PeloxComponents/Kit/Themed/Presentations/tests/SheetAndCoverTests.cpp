// The themed sheet and full-screen cover: their chrome by model, opening,
// dismissing, and the clearing of secure texts when they close.
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Kit/Themed/Presentations/PresentationLayer.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedSheet.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedSecureField.h"
#include "PresentationTestSupport.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents::Kit;

// Checks sheets and covers first as plain data and then as live widgets. The first test compares
// the presets, the chrome derived from a model and the sheet's rectangle without opening anything.
// The other two put a sheet or cover in a window and drive it through a binding that the test
// shares with the widget: setting it to true opens the presentation, and the dismiss button sets
// it back to false. Closing keeps the sheet's content for the next opening, but empties a secure
// field inside a cover.
TEST(ThemedSheetModels, PresetsAndChrome) {
    struct Case {
        const char* name;
        ThemedSheetModel model;
        std::set<ThemedSheetDetent> detents;
        ThemedVisibility indicator;
        bool dismiss;
    };
    const Case cases[] = {
        {"standard", ThemedSheetModel::standard(QStringLiteral("Edit")), {ThemedSheetDetent::large},
         ThemedVisibility::automatic, true},
        {"medium", ThemedSheetModel::medium(QStringLiteral("Edit")),
         {ThemedSheetDetent::medium, ThemedSheetDetent::large}, ThemedVisibility::automatic, true},
        {"full height", ThemedSheetModel::fullHeight(QStringLiteral("Edit")), {ThemedSheetDetent::large},
         ThemedVisibility::hidden, true},
        {"no dismiss", ThemedSheetModel::noDismiss(QStringLiteral("Edit")), {ThemedSheetDetent::large},
         ThemedVisibility::automatic, false},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(sample.model.detents, sample.detents);
        EXPECT_EQ(sample.model.dragIndicatorVisibility, sample.indicator);
        // The icon name is the same in every preset, even the one without dismissal. It is the
        // chrome that leaves the symbol out, which the last check of this loop covers.
        EXPECT_EQ(sample.model.dismissButtonIcon, QStringLiteral("xmark.circle.fill"));
        const ThemedSheetChrome chrome = themedSheetChrome(sample.model);
        EXPECT_EQ(chrome.title, QStringLiteral("Edit"));
        EXPECT_EQ(chrome.dismissSymbol.has_value(), sample.dismiss);
    }
    // A missing title becomes an empty string in the chrome.
    EXPECT_EQ(themedSheetChrome(ThemedSheetModel::standard(std::nullopt)).title, QString());
    ThemedSheetModel star = ThemedSheetModel::standard(std::nullopt);
    star.dismissButtonIcon = QStringLiteral("star");
    // The symbol is optional, so this holds only if there is a symbol and it is the replaced one.
    EXPECT_EQ(themedSheetChrome(star).dismissSymbol, QStringLiteral("star"));
    // Covers go through the same chrome function as sheets and drop the symbol in the same way.
    EXPECT_FALSE(themedSheetChrome(ThemedFullScreenCoverModel::noDismiss(QStringLiteral("T"))).dismissSymbol);
    EXPECT_TRUE(ThemedFullScreenCoverModel::swipeable(QStringLiteral("T")).allowsSwipeToDismiss);
    EXPECT_FALSE(ThemedFullScreenCoverModel::standard(QStringLiteral("T")).allowsSwipeToDismiss);
    // Sheets take their content's size within the window less a margin.
    EXPECT_EQ(themedSheetRect(QRect(0, 0, 1000, 700), QSize(300, 200)), QRect(270, 190, 460, 320));
    // The rectangle above is centred: (1000 - 460) / 2 = 270 and (700 - 320) / 2 = 190. Content
    // that is too large is held to the window less 80 each way: 1000 - 80 = 920 and 700 - 80 =
    // 620.
    EXPECT_EQ(themedSheetRect(QRect(0, 0, 1000, 700), QSize(2000, 2000)).size(), QSize(920, 620));
}

TEST(ThemedSheetPresentation, OpensWithItsTitleAndTheDismissButtonCloses) {
    ThemedPresentationTests::PresentingWindow shown;
    ThemedPresentationBinding isPresented;
    ThemedSheetViewModel viewModel(ThemedSheetModel::medium(QStringLiteral("Edit Profile")));
    // Created without a parent and handed to the sheet, which is expected to hold it whenever it
    // is closed.
    auto* content = new QLabel(QStringLiteral("Sheet content"));
    content->setObjectName(QStringLiteral("sheetContent"));
    auto* sheet = new ThemedSheet(&isPresented, &viewModel, ThemedSheetTheme::form(), new QLabel(QStringLiteral("Page")),
                                  content, shown.window.get());
    shown.window->layout()->addWidget(sheet);
    ASSERT_TRUE(shown.show());
    // The window is already on screen here, so this proves that the content stays hidden until the
    // binding opens the sheet.
    EXPECT_FALSE(content->isVisible());
    isPresented.setPresented(true);
    // Opening takes effect within setPresented(), so no waiting is needed before the content is
    // checked.
    ASSERT_TRUE(sheet->isShown());
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(shown.find<QLabel>(QStringLiteral("themedSheet.title"))->text(), QStringLiteral("Edit Profile"));
    // A new model redraws the chrome.
    viewModel.setModel(ThemedSheetModel::noDismiss(QStringLiteral("Locked")));
    // The label is looked up again after each model change, so the test does not rely on the same
    // widget surviving the redraw.
    EXPECT_EQ(shown.find<QLabel>(QStringLiteral("themedSheet.title"))->text(), QStringLiteral("Locked"));
    EXPECT_FALSE(shown.find<FormSymbolButton>(QStringLiteral("themedSheet.dismiss"))->isVisible());
    viewModel.setModel(ThemedSheetModel::standard(QStringLiteral("Edit Profile")));
    auto* dismiss = shown.find<FormSymbolButton>(QStringLiteral("themedSheet.dismiss"));
    ASSERT_TRUE(dismiss && dismiss->isVisible());
    dismiss->click();
    // The click has to reach the binding as well as the sheet, or the owner of the binding would
    // still believe that the sheet is open.
    EXPECT_FALSE(isPresented.isPresented());
    EXPECT_FALSE(sheet->isShown());
    // The content is kept for the next time.
    EXPECT_EQ(content->parent(), sheet);
    // The second opening must show the very same content widget, not a new one.
    isPresented.setPresented(true);
    EXPECT_TRUE(content->isVisible());
    // Escape is the platform's dismissal.
    QTest::keyClick(shown.find<ThemedPresentationLayer>(QStringLiteral("themedPresentationLayer")), Qt::Key_Escape);
    // The key was sent straight to the layer, so the result does not depend on which widget has
    // the focus.
    EXPECT_FALSE(isPresented.isPresented());
}

TEST(ThemedCoverPresentation, ClosingClearsTheSecureTextsInside) {
    ThemedPresentationTests::PresentingWindow shown;
    ThemedPresentationBinding isPresented;
    ThemedSecureFieldViewModel secret(QStringLiteral("Password"), QString());
    auto* field = new ThemedSecureField(&secret);
    ThemedFullScreenCover* cover = themedFullScreenCover(new QLabel(QStringLiteral("Page")), QStringLiteral("Sign in"),
                                                         &isPresented, ThemedFullScreenCoverTheme::onboarding(), field);
    shown.window->layout()->addWidget(cover);
    ASSERT_TRUE(shown.show());
    isPresented.setPresented(true);
    ASSERT_TRUE(cover->isShown());
    EXPECT_EQ(shown.find<QLabel>(QStringLiteral("themedFullScreenCover.title"))->text(), QStringLiteral("Sign in"));
    // The text is set while the cover is open, so only the closing can account for its being empty
    // afterwards.
    secret.setText(QStringLiteral("hunter2"));
    shown.find<FormSymbolButton>(QStringLiteral("themedFullScreenCover.dismiss"))->click();
    EXPECT_FALSE(isPresented.isPresented());
    // The secret is held in two places, the view model and the input widget, and both must be
    // empty.
    EXPECT_EQ(secret.text(), QString());
    EXPECT_EQ(field->input()->text(), QString());
}

} // namespace
