// Wiring of the settings widgets, found by object name: rows call and toggle,
// the API key row's three states and its buttons, the sheets hand back and
// copy, the sidebar header resolves its picture and takes a chosen photo, and
// the form shows its shadow once scrolled past 20 points.
#include "SettingsKit/Parts/APIKeyRow.h"
#include "SettingsKit/Parts/ProfileHeaderEnvironment.h"
#include "SettingsKit/Parts/EffectView.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsSheets.h"
#include "SettingsKit/Parts/SidebarProfileHeader.h"

#include "Pictures.h"

#include "PeloxAuth/APIKey.h"

#include "platform/Clock/ManualClock.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace SettingsKit;
using namespace SettingsKitPartsTests;
using PeloxComponents::ColorScheme;
using Testing::HttpResponse;

// Gives each test a fresh settings object that lives as long as the test does. The profile header
// fixture below builds on it.
class PartsWidgetTest : public ::testing::Test {
protected:
    Testing::TemporarySettings settings;
};

TEST_F(PartsWidgetTest, AnActionRowCallsItsActionOnceForAClickAnywhereAndAToggleRowWritesItsValue) {
    int calls = 0;
    SettingsActionRow action(QStringLiteral("Export"), QStringLiteral("All of it"), QStringLiteral("square.and.arrow.up"),
                             Qt::blue, [&] { ++calls; });
    // The row is not shown, so it gets its size by hand; the click at (200, 30) then lands in its
    // middle.
    action.resize(400, 60);
    QTest::mouseClick(&action, Qt::LeftButton, {}, QPoint(200, 30));
    EXPECT_EQ(calls, 1);
    // The space key has to work like a click, for use without a mouse. The count goes on from the
    // first click, hence 2.
    QTest::keyClick(&action, Qt::Key_Space);
    EXPECT_EQ(calls, 2);

    SettingsToggleRow toggle(QStringLiteral("Sounds"), std::nullopt, QStringLiteral("bell"), Qt::red, false);
    bool latest = false;
    QObject::connect(&toggle, &SettingsToggleRow::toggled, [&](bool on) { latest = on; });
    // Clicks the switch inside the row. The signal and the row's own state are both checked, since
    // either could change without the other.
    toggle.findChild<QAbstractButton*>(QStringLiteral("settingsToggle"))->click();
    EXPECT_TRUE(latest);
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(PartsWidgetTest, LabelsPadOnlyWithASubtitleAndSectionsShowAHeaderOnlyWithATitle) {
    SettingsLabel plain(QStringLiteral("Title"));
    SettingsLabel withSubtitle(QStringLiteral("Title"), QStringLiteral("More"));
    // Without a subtitle the label adds no space above its title; with one, the test asks for some
    // space and leaves the amount open.
    EXPECT_EQ(plain.layout()->contentsMargins().top(), 0);
    EXPECT_GT(withSubtitle.layout()->contentsMargins().top(), 0);
    EXPECT_EQ(plain.findChild<QWidget*>(QStringLiteral("settingsLabelSubtitle")), nullptr);

    SettingsSection untitled;
    // A title that is present but empty still gets a header, unlike a missing one. The braces
    // matter: with QString() the line would declare a function instead of a section.
    SettingsSection empty(QString{});
    EXPECT_EQ(untitled.findChild<QWidget*>(QStringLiteral("settingsSectionHeader")), nullptr);
    EXPECT_NE(empty.findChild<QWidget*>(QStringLiteral("settingsSectionHeader")), nullptr);

    SettingsInfoRow info(QStringLiteral("Version"), QStringLiteral("0.1.0"));
    auto* value = info.findChild<QLabel*>(QStringLiteral("settingsInfoValue"));
    ASSERT_NE(value, nullptr);
    // The value can be selected with the mouse, so a user can copy a version number out of the
    // row.
    EXPECT_TRUE(value->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(PartsWidgetTest, TheAPIKeyRowShowsItsThreeStatesAndEachButtonCallsOneCallback) {
    // The first argument says whether the key is being edited, the second whether one is stored.
    // Editing wins when both are true.
    EXPECT_EQ(apiKeyRowState(true, true), APIKeyRowState::editing);
    EXPECT_EQ(apiKeyRowState(false, true), APIKeyRowState::configured);
    EXPECT_EQ(apiKeyRowState(false, false), APIKeyRowState::notConfigured);

    int validations = 0;
    // The validator counts its calls, which lets the test see when it is not asked at all. It
    // holds a reference to the counter, so the counter is declared before the service.
    APIKeyServiceDescriptor service{QStringLiteral("openai"), QStringLiteral("key.fill"), Qt::darkGreen,
                                    QStringLiteral("OpenAI"), QStringLiteral("Chat models"), QStringLiteral("sk-..."),
                                    [&](const QString& key) {
                                        ++validations;
                                        return key.startsWith(QStringLiteral("sk-"));
                                    }};
    // The empty text has to be refused before the validator runs. The count is read right after,
    // since the two checks below do call the validator.
    EXPECT_FALSE(apiKeySaveEnabled(QString(), service));
    EXPECT_EQ(validations, 0) << "an empty text is never judged";
    EXPECT_FALSE(apiKeySaveEnabled(QStringLiteral("nope"), service));
    EXPECT_TRUE(apiKeySaveEnabled(QStringLiteral("sk-123"), service));

    const auto record = PeloxAuth::APIKey::make(PeloxAuth::APIKeyService::github, QStringLiteral("ghp_abcdefgh1234"),
                                                true, Clock::fromEpochMilliseconds(1'000));
    const StoredAPIKey shown = storedAPIKey(record);
    EXPECT_EQ(shown.maskedKey, record.maskedKey());
    // The middle part of the key must not survive into what the row is given to show.
    EXPECT_FALSE(shown.maskedKey.contains(QStringLiteral("abcdefgh")));
    EXPECT_EQ(shown.updatedAt, record.updatedAt);

    // Each callback adds its own word, so one list proves which callbacks ran, how often and in
    // what order.
    QStringList calls;
    APIKeyRow::Callbacks callbacks{[&] { calls << "edit"; }, [&] { calls << "save"; }, [&] { calls << "cancel"; },
                                   [&] { calls << "delete"; }};
    // A clock that stands still keeps the "5 minutes ago" text below independent of how long the
    // test takes.
    Clock::ManualClock clock(Clock::fromEpochMilliseconds(1'749'830'400'000));
    APIKeyRow row(service, std::nullopt, false, callbacks, clock);
    // With no key stored and no edit under way the row offers its add button, which calls the same
    // callback as the menu's edit entry further down.
    row.findChild<QPushButton*>(QStringLiteral("apiKeyAdd"))->click();
    EXPECT_EQ(calls, QStringList{"edit"});

    // The callbacks here just record, so the test moves the row to its next state itself. It
    // passes a stored key and the editing flag together to see which one the row follows.
    row.setInputs(StoredAPIKey{QStringLiteral("sk-••••1234"), clock.now() - std::chrono::minutes(5)}, true);
    EXPECT_EQ(row.findChild<QWidget*>(QStringLiteral("apiKeyMasked")), nullptr) << "editing wins over the stored key";
    // Looked up after setInputs, because the widgets in the row depend on its state; a pointer
    // taken before the change may no longer be good.
    auto* field = row.findChild<QLineEdit*>(QStringLiteral("apiKeyField"));
    auto* save = row.findChild<QPushButton*>(QStringLiteral("apiKeySave"));
    ASSERT_TRUE(field && save);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    // The field starts empty even though a key is stored, so there is nothing to save yet.
    // "sk-abc" then passes the validator and enables the button.
    EXPECT_FALSE(save->isEnabled());
    QTest::keyClicks(field, QStringLiteral("sk-abc"));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(row.editingKey(), QStringLiteral("sk-abc"));
    save->click();
    // Saving calls back and leaves the row in its editing state, so the cancel button is still
    // there to click.
    row.findChild<QPushButton*>(QStringLiteral("apiKeyCancel"))->click();
    EXPECT_EQ(calls, (QStringList{"edit", "save", "cancel"}));

    // The same stored key with the editing flag off, which brings up the configured state with its
    // date and menu.
    row.setInputs(StoredAPIKey{QStringLiteral("sk-••••1234"), clock.now() - std::chrono::minutes(5)}, false);
    auto* updated = row.findChild<QLabel*>(QStringLiteral("apiKeyUpdated"));
    ASSERT_NE(updated, nullptr);
    EXPECT_EQ(updated->text(), QStringLiteral("Updated 5 minutes ago"));
    ASSERT_NE(row.findChild<QToolButton*>(QStringLiteral("apiKeyMenu")), nullptr);
    auto* menu = row.findChild<QMenu*>(QStringLiteral("apiKeyMenuActions"));
    ASSERT_NE(menu, nullptr);
    // The actions are triggered directly, so no menu has to open on screen. Delete comes first
    // here, so the list below ends in "delete", "edit".
    menu->findChild<QAction*>(QStringLiteral("apiKeyDelete"))->trigger();
    menu->findChild<QAction*>(QStringLiteral("apiKeyEdit"))->trigger();
    EXPECT_EQ(calls, (QStringList{"edit", "save", "cancel", "delete", "edit"}));
}

TEST_F(PartsWidgetTest, TheColourSheetHandsBackOnlyOnDoneAndRingsTheSwatchesOfTheWorkingColour) {
    // Positions count from zero and a row holds six swatches, so the seventh one starts the second
    // row.
    EXPECT_EQ(swatchGridPosition(6), std::make_pair(1, 0));
    EXPECT_EQ(swatchRingWidth(Qt::red, Qt::red), 2);
    // The colours must match exactly: a red of 254 against 255 gets no ring.
    EXPECT_EQ(swatchRingWidth(Qt::red, QColor(254, 0, 0)), 0);

    // Red is listed twice on purpose. Both copies keep their own swatch, and both wear the ring
    // while red is the working colour.
    const QList<QColor> presets{Qt::red, Qt::green, Qt::red, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
    ColorPickerSheet sheet(Qt::red, presets);
    ASSERT_EQ(sheet.swatches().size(), 7);
    EXPECT_EQ(sheet.swatches().at(0)->ringWidth(), 2);
    EXPECT_EQ(sheet.swatches().at(2)->ringWidth(), 2);
    EXPECT_EQ(sheet.swatches().at(1)->ringWidth(), 0);

    std::optional<QColor> chosen;
    QObject::connect(&sheet, &ColorPickerSheet::colorChosen, [&](const QColor& color) { chosen = color; });
    // Raises the swatch's signal directly. Swatch 3 is the blue one, counting from zero.
    sheet.findChild<ColorSwatch*>(QStringLiteral("colorSwatch3"))->clicked();
    EXPECT_EQ(sheet.workingColor(), QColor(Qt::blue));
    // Stands in for the colour dialog, which would wait for a user. It returns a colour with an
    // alpha of 40, and the sheet keeps the colour but makes it opaque.
    sheet.setCustomColorChooser([](const QColor&, QWidget*) { return std::optional<QColor>(QColor(10, 20, 30, 40)); });
    sheet.findChild<QPushButton*>(QStringLiteral("colorPickerCustom"))->click();
    EXPECT_EQ(sheet.workingColor(), QColor(10, 20, 30));
    // The custom colour equals none of the presets, so the ring on blue has to go without another
    // one appearing.
    for (ColorSwatch* swatch : sheet.swatches()) {
        EXPECT_EQ(swatch->ringWidth(), 0);
    }
    // Cancelling hands nothing back. The sheet object still exists with its working colour, so the
    // same sheet can go on to test the done button.
    sheet.findChild<QPushButton*>(QStringLiteral("colorPickerCancel"))->click();
    EXPECT_FALSE(chosen.has_value());
    sheet.findChild<QPushButton*>(QStringLiteral("colorPickerDone"))->click();
    EXPECT_EQ(chosen, QColor(10, 20, 30));
}

TEST_F(PartsWidgetTest, TheExportSheetCopiesItsTextAndStaysOpen) {
    ExportDataSheet sheet(QStringLiteral("Export"), std::nullopt, QStringLiteral("line one\nline two"));
    EXPECT_EQ(sheet.findChild<QWidget*>(QStringLiteral("exportSubtitle")), nullptr);
    sheet.show();
    // Pressed twice, because the button has to go on working after the first copy and neither
    // press may close the sheet.
    sheet.findChild<QPushButton*>(QStringLiteral("exportCopy"))->click();
    sheet.findChild<QPushButton*>(QStringLiteral("exportCopy"))->click();
    // The line break has to reach the clipboard unchanged.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("line one\nline two"));
    EXPECT_TRUE(sheet.isVisible());
    sheet.findChild<QPushButton*>(QStringLiteral("exportDone"))->click();
    EXPECT_FALSE(sheet.isVisible());
}

// Adds a loopback server with one picture and a helper that builds the header. The header lives in
// the test body, so it is gone before the server, the network manager and the list of lines are
// destroyed.
class ProfileHeaderTest : public PartsWidgetTest {
protected:
    void SetUp() override {
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // its server.
        ASSERT_TRUE(server.isListening());
        server.route("GET", "/red.png").respond(HttpResponse{}.withBody(encoded(picture(Qt::red)), "image/png"));
    }

    // Passes on the shared network manager and collects the lines the header reports.
    std::unique_ptr<SidebarProfileHeader> header(ProfileHeaderConfiguration configuration) {
        return std::make_unique<SidebarProfileHeader>(std::move(configuration), network,
                                                      [this](const QString& line) { lines << line; });
    }

    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
    QStringList lines;
};

TEST_F(ProfileHeaderTest, AReadyPictureWinsAndNeverTouchesTheNetwork) {
    ProfileHeaderConfiguration configuration;
    configuration.name = QStringLiteral("Blue Sky");
    configuration.profileImage = picture(Qt::green);
    // The address would deliver a red picture, so a wrong choice would show up both as a colour
    // and as a request.
    configuration.profileImageURL = server.url("/red.png");
    EXPECT_TRUE(displayImage(configuration).has_value());
    auto view = header(configuration);
    view->show();
    ASSERT_TRUE(view->picture()->image().has_value());
    EXPECT_EQ(QColor(centre(*view->picture()->image())), QColor(Qt::green));
    EXPECT_EQ(server.requestCount(), 0);
    // No email was set, so there is no email line. The next test sets an empty one and expects the
    // line.
    EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("profileHeaderEmail")), nullptr);
}

TEST_F(ProfileHeaderTest, DataThatDoesNotDecodeFallsThroughToTheDownload) {
    ProfileHeaderConfiguration configuration;
    configuration.name = QStringLiteral("Blue Sky");
    configuration.email = QString();
    // Bytes that are present but do not decode must not block the next source, the address below.
    configuration.profileImageData = QByteArray("not a picture");
    configuration.profileImageURL = server.url("/red.png");
    EXPECT_FALSE(displayImage(configuration).has_value());
    auto view = header(configuration);
    view->show();
    // The download runs through the event loop, so the picture arrives some time after the header
    // is shown.
    ASSERT_TRUE(Testing::waitUntil([&] { return view->picture()->image().has_value(); }));
    EXPECT_EQ(QColor(centre(*view->picture()->image())), QColor(Qt::red));
    EXPECT_NE(view->findChild<QWidget*>(QStringLiteral("profileHeaderEmail")), nullptr) << "an empty address still shows";
}

TEST_F(ProfileHeaderTest, AChosenPhotoShowsAtOnceAndReachesTheApplicationWhileANonPictureChangesNothing) {
    Testing::TemporaryFolder folder;
    ASSERT_TRUE(folder.writeFile(QStringLiteral("photo.png"), encoded(picture(Qt::blue))));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("notes.txt"), "hello"));
    int selected = 0;
    ProfileHeaderConfiguration configuration;
    configuration.name = QStringLiteral("sky");
    // Counts how often the application is handed a photo. It refers to a local counter, which is
    // declared before the header and so outlives it.
    configuration.onImageSelected = [&](QImage) -> QCoro::Task<> {
        ++selected;
        co_return;
    };
    auto view = header(configuration);
    // Replaces the file dialog, which would wait for a user. The first file holds plain text, so
    // neither the picture nor the count may change.
    view->setFileChooser([&](QWidget*) { return std::optional<QString>(folder.filePath(QStringLiteral("notes.txt"))); });
    QTest::mouseClick(view->picture(), Qt::LeftButton);
    EXPECT_FALSE(view->picture()->image().has_value());
    EXPECT_EQ(selected, 0);

    view->setFileChooser([&](QWidget*) { return std::optional<QString>(folder.filePath(QStringLiteral("photo.png"))); });
    QTest::mouseClick(view->picture(), Qt::LeftButton);
    // Checked without waiting: the photo has to appear before the application's own handling has
    // finished.
    ASSERT_TRUE(view->picture()->image().has_value());
    EXPECT_EQ(QColor(centre(*view->picture()->image())), QColor(Qt::blue));
    // The callback is a coroutine and may be run later, so its count is waited for.
    EXPECT_TRUE(Testing::waitUntil([&] { return selected == 1; }));
}

TEST_F(PartsWidgetTest, TheFormShowsItsHeaderBandOnlyPastTwentyPoints) {
    // The limit itself does not count as scrolled: 20 is still at rest, 20.5 is past it.
    EXPECT_FALSE(settingsFormIsScrolled(20));
    EXPECT_TRUE(settingsFormIsScrolled(20.5));
    // On dark the second argument makes no difference. On light it changes the second number from
    // 1 to 2, while the first stays at 0.08.
    EXPECT_EQ(settingsFormShadow(ColorScheme::dark, true), (SettingsFormShadow{0.15, 1}));
    EXPECT_EQ(settingsFormShadow(ColorScheme::dark, false), (SettingsFormShadow{0.15, 1}));
    EXPECT_EQ(settingsFormShadow(ColorScheme::light, true), (SettingsFormShadow{0.08, 2}));
    EXPECT_EQ(settingsFormShadow(ColorScheme::light, false), (SettingsFormShadow{0.08, 1}));

    SettingsForm form;
    form.resize(400, 300);
    // Thirty rows in a form 300 high give the scroll bar enough range. With too few, Qt would cut
    // the value 21 below down to the bar's maximum.
    for (int index = 0; index < 30; ++index) {
        form.addRow(new SettingsInfoRow(QStringLiteral("Row %1").arg(index), QStringLiteral("value")));
    }
    form.show();
    auto* material = form.findChild<EffectView*>(QStringLiteral("settingsFormMaterial"));
    ASSERT_NE(material, nullptr) << "the header band's material";
    EXPECT_EQ(material->material(), EffectMaterial::menu);
    EXPECT_FALSE(form.isScrolled());
    EXPECT_FALSE(material->isVisible()) << "a fresh form has no band";
    // Exactly at the limit, then one step beyond it, the same border as in the function checks
    // above.
    form.verticalScrollBar()->setValue(20);
    EXPECT_FALSE(form.isScrolled());
    form.verticalScrollBar()->setValue(21);
    EXPECT_TRUE(form.isScrolled());
    // The scrolled flag flips at once, but the band fades in, so its level reaches 1.0 some time
    // later.
    EXPECT_TRUE(Testing::waitUntil([&] { return form.bandLevel() == 1.0; }));
    EXPECT_TRUE(material->isVisible());
    EXPECT_EQ(material->geometry().top(), form.viewport()->geometry().top()) << "at the top of the rows";
    form.verticalScrollBar()->setValue(0);
    EXPECT_FALSE(form.isScrolled());
    // The band stays visible while it fades out, so its disappearance has to be waited for
    // although isScrolled is already false.
    EXPECT_TRUE(Testing::waitUntil([&] { return !material->isVisible(); })) << "it fades out again";
}

} // namespace
