// The account page: the header's name and initials with and without a host
// configuration, the four areas and their pages, the avatar's picture chain
// (ready picture, data, then the download from a loopback server), a picked
// photo shown and handed on, and Sign Out through the environment's profile
// state with its disabled states and its error text.
#include "SettingsKit/ProfilePages/ProfileSettingsPage.h"

#include "SettingsKit/Parts/AvatarImageCache.h"
#include "SettingsKit/Parts/ProfileHeaderEnvironment.h"
#include "SettingsKit/Parts/ProfileState.h"
#include "SettingsKit/Parts/SidebarProfileHeader.h"

#include "ProfilePagesTestSupport.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QBuffer>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace SettingsKit;
using namespace ProfilePagesTests;
using Testing::HttpResponse;

// Tests the account page on two levels: its plain text functions through tables, and the real
// widget inside a host. The widget tests put a configuration or a profile state on the host, act
// through clicks, keys or public calls, and read the result from child widgets found by object
// name. Results that may arrive later, such as a download, the host's photo callback or a
// sign-out, are waited for before they are checked. Pictures are filled with a single colour, so
// one pixel tells which source won.
QImage filledPicture(QColor colour) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// PNG is lossless, so a colour survives encoding and decoding exactly and can be compared for
// equality.
QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QColor centreColour(const QImage& image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

ProfileHeaderConfiguration configurationNamed(const QString& name) {
    ProfileHeaderConfiguration configuration;
    configuration.name = name;
    return configuration;
}

// A single word gives its first two letters here, so "ada" becomes AD, where the editor's header
// gives just A. Without a configuration the name is "User" but the initials stay a question mark,
// and a configured empty name is kept empty instead of turning into "User". The double space in
// the fourth name stays in the name but yields no initial of its own.
TEST(ProfileSettingsText, NameAndInitialsFollowTheConfiguration) {
    const struct {
        std::optional<ProfileHeaderConfiguration> configuration;
        const char* name;
        const char* initials;
    } cases[] = {
        {std::nullopt, "User", "?"},
        {configurationNamed(QStringLiteral("Grace Hopper")), "Grace Hopper", "GH"},
        {configurationNamed(QStringLiteral("ada")), "ada", "AD"},
        {configurationNamed(QStringLiteral("Émile  de la Tour")), "Émile  de la Tour", "ÉD"},
        {configurationNamed(QString()), "", "?"},
    };
    for (const auto& c : cases) {
        // The expected texts hold accented letters of several bytes each, so they must be read as
        // UTF-8; Latin-1 would break É in two.
        EXPECT_EQ(profileSettingsName(c.configuration), QString::fromUtf8(c.name));
        EXPECT_EQ(profileSettingsInitials(c.configuration), QString::fromUtf8(c.initials)) << c.name;
    }
}

TEST(ProfileSettingsText, TheFourAreasOpenPagesOfTheirOwnText) {
    const auto areas = profileSettingsAreas();
    // Stops the test here, because the loop below indexes four entries.
    ASSERT_EQ(areas.size(), 4);
    // Each row holds the label, the icon name and the text of the opened page. Only the first area
    // uses a shorter text on its page than in its row.
    const std::array<std::array<const char*, 3>, 4> expected{{
        {"Personal Information", "person.text.rectangle", "Personal Info"},
        {"Sign-In & Security", "key", "Sign-In & Security"},
        {"Subscription", "creditcard", "Subscription"},
        {"Devices", "desktopcomputer", "Devices"},
    }};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(areas[i], (ProfileSettingsArea{QString::fromLatin1(expected[i][0]), QString::fromLatin1(expected[i][1]),
                                                 QString::fromLatin1(expected[i][2])}));
    }
}

// The facts of a fixed computer, signed in (the values given) or local.
ProfileAreaFacts factsOf(bool hasBackEnd, ProfileValues values = {}) {
    ProfileAreaFacts facts;
    facts.hasBackEnd = hasBackEnd;
    facts.values = std::move(values);
    // The local user and computer are filled in for signed-in facts too, so the table also shows
    // which pages leave them out: a signed-in personal page never lists "grace".
    facts.localUserName = QStringLiteral("grace");
    facts.computerName = QStringLiteral("workstation");
    facts.system = QStringLiteral("Debian GNU/Linux 12");
    return facts;
}

TEST(ProfileSettingsText, EachAreaPageSaysWhatTheAppKnowsOrThatItIsNotAvailableHere) {
    ProfileValues signedIn;
    signedIn.displayName = QStringLiteral("Grace Hopper");
    signedIn.username = QStringLiteral("ghopper");
    signedIn.email = QStringLiteral("grace@example.com");
    signedIn.emailVerified = true;
    // Username, e-mail and dates are left empty, to show that a missing value drops its line
    // instead of leaving a blank one.
    ProfileValues noEmail;
    noEmail.displayName = QStringLiteral("Ada");
    auto withDates = factsOf(true, signedIn);
    withDates.memberSince = QStringLiteral("Jun 13, 2025");
    withDates.lastSignIn = QStringLiteral("Jun 14, 2025 at 9:30");
    // Signed out is combined with no back end, and the signed-out wording has to win: the security
    // page says "Signed out", not "None (local user)".
    auto signedOut = factsOf(false);
    signedOut.signedOut = true;
    using Lines = QList<ProfileAreaLine>;
    const QString profileNote = QStringLiteral("Change your name and photo on the Profile page.");
    const QString securityNote = QStringLiteral("Change your e-mail address or password on the Profile page.");
    // The index follows the order of profileSettingsAreas(). In the security rows "Signed in as"
    // prefers the e-mail address and falls back to the display name, and without an address the
    // "E-mail verified" line goes as well. The last row asks for index 4, one past the end, and
    // expects an entirely empty detail.
    const struct {
        const char* name;
        int index;
        ProfileAreaFacts facts;
        ProfileAreaDetail expected;
    } cases[] = {
        {"personal, local", 0, factsOf(false),
         {"Personal Info", Lines{{"Local user", "grace"}},
          "Without a back end there is no profile to keep: the app works for this computer's local user."}},
        {"personal, signed in", 0, withDates,
         {"Personal Info",
          Lines{{"Name", "Grace Hopper"}, {"Username", "ghopper"}, {"E-mail", "grace@example.com"},
                {"Member since", "Jun 13, 2025"}},
          profileNote}},
        {"personal, signed in without e-mail or dates", 0, factsOf(true, noEmail),
         {"Personal Info", Lines{{"Name", "Ada"}}, profileNote}},
        {"security, local", 1, factsOf(false),
         {"Sign-In & Security", Lines{{"Sign-in", "None (local user)"}},
          "Without a back end there is no sign-in: your data and keys stay on this computer."}},
        {"security, signed in", 1, withDates,
         {"Sign-In & Security",
          Lines{{"Signed in as", "grace@example.com"}, {"E-mail verified", "Yes"}, {"Last sign-in", "Jun 14, 2025 at 9:30"}},
          securityNote}},
        {"security, signed in without e-mail", 1, factsOf(true, noEmail),
         {"Sign-In & Security", Lines{{"Signed in as", "Ada"}}, securityNote}},
        {"subscription, local", 2, factsOf(false),
         {"Subscription", {}, "Subscriptions are not available without a back end."}},
        {"subscription, signed in", 2, withDates,
         {"Subscription", {}, "Subscription details are not available in this app."}},
        {"devices, local", 3, factsOf(false),
         {"Devices", Lines{{"This computer", "workstation"}, {"System", "Debian GNU/Linux 12"}},
          "Without a back end the app runs on this computer alone."}},
        {"devices, signed in", 3, withDates,
         {"Devices", Lines{{"This computer", "workstation"}, {"System", "Debian GNU/Linux 12"}},
          "Other devices signed in to this account are not listed here."}},
        {"personal, signed out", 0, signedOut,
         {"Personal Info", {}, "You are signed out: sign in again to see your name and e-mail address."}},
        {"security, signed out", 1, signedOut,
         {"Sign-In & Security", Lines{{"Sign-in", "Signed out"}},
          "Sign in again to use your account on this computer."}},
        {"subscription, signed out", 2, signedOut,
         {"Subscription", {}, "Subscription details are not available in this app."}},
        {"devices, signed out", 3, signedOut,
         {"Devices", Lines{{"This computer", "workstation"}, {"System", "Debian GNU/Linux 12"}},
          "You are signed out: no account is in use on this computer."}},
        {"no such area", 4, withDates, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto detail = profileAreaDetail(c.index, c.facts);
        // Title, lines and note are compared one by one, so a failure names the part that differs.
        EXPECT_EQ(detail.title, c.expected.title);
        EXPECT_EQ(detail.lines, c.expected.lines);
        EXPECT_EQ(detail.note, c.expected.note);
    }
}

// Gives each test a fresh page inside a host, with a local server that serves one red picture. The
// host is left hidden and without environment values, so each test decides what the page can see
// before it calls show().
struct ProfileSettingsFixture : ::testing::Test {
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so no test goes on to
        // wait for a server that never started.
        ASSERT_TRUE(server.isListening());
        server.route("GET", "/red.png").respond(HttpResponse{}.withBody(pngBytes(filledPicture(Qt::red)), "image/png"));
        host.resize(600, 900);
        // The page inside a host that sets the environment's values.
        m_page = new ProfileSettingsPage(network, &host);
        host.setLayout(new QVBoxLayout);
        host.layout()->addWidget(m_page);
    }

    ProfileSettingsPage& page() { return *m_page; }
    // Searches all descendants and returns null unless both object name and type match. The
    // callers use the result directly, so the names in these tests are a contract with the page.
    template <typename T = QWidget>
    T* find(const char* name) {
        return page().findChild<T*>(QString::fromLatin1(name));
    }

    // The order matters on destruction, which runs from the bottom up: the host goes first and
    // deletes the page with it, while the network manager, folder and server the page may use
    // still exist. The page pointer itself owns nothing.
    Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
    Testing::TemporaryFolder folder;
    AvatarImageCache cache{folder.filePath(QStringLiteral("avatars"))};
    QWidget host;
    ProfileSettingsPage* m_page = nullptr;
};

TEST_F(ProfileSettingsFixture, WithoutConfigurationOrStateItShowsUserAndOffersNoSignOut) {
    // isVisible() is true only when all parents are shown too, so the host has to be shown before
    // visibility means anything.
    host.show();
    EXPECT_EQ(find<QLabel>("profileSettingsName")->text(), "User");
    EXPECT_FALSE(find("profileSettingsEmail")->isVisible());
    EXPECT_EQ(page().picture()->initials(), "?");
    EXPECT_FALSE(find<QPushButton>("signOut")->isEnabled());
    EXPECT_EQ(page().picture()->toolTip(), "Click to change profile photo");

    // Called anyway: the fixed sentence under the button.
    page().signOut();
    EXPECT_EQ(page().signOutErrorMessage(), signOutUnavailableMessage());
    EXPECT_TRUE(find("signOutError")->isVisible());

    // A picked photo still shows, and nothing is called.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("photo.png"), pngBytes(filledPicture(Qt::blue))));
    // Replaces the file dialog, which would otherwise wait for a user, with a function that
    // returns the path at once.
    page().setFileChooser([this](QWidget*) { return std::optional<QString>(folder.filePath(QStringLiteral("photo.png"))); });
    QTest::mouseClick(page().picture(), Qt::LeftButton);
    // Checked right after the click with no waiting: the picture is expected to be set before the
    // click returns.
    ASSERT_TRUE(page().profileImage());
    EXPECT_EQ(centreColour(*page().profileImage()), QColor(Qt::blue));
}

TEST_F(ProfileSettingsFixture, ThePictureChainEndsInTheDownloadWhenTheDataDoesNotDecode) {
    auto configuration = configurationNamed(QStringLiteral("Grace Hopper"));
    configuration.email = QStringLiteral("grace@example.com");
    // Data is present but cannot be decoded, so the chain must move on to the address instead of
    // stopping at the first source that is set.
    configuration.profileImageData = QByteArray("not a picture");
    configuration.profileImageURL = server.url("/red.png");
    SharedInterfaces::setEnvironment<ProfileHeaderConfigurationKey>(&host, configuration);
    host.show();
    EXPECT_EQ(find<QLabel>("profileSettingsName")->text(), "Grace Hopper");
    EXPECT_EQ(find<QLabel>("profileSettingsEmail")->text(), "grace@example.com");
    EXPECT_EQ(page().picture()->initials(), "GH");
    // The download needs the event loop, so the picture is waited for; reading it straight away
    // would find none.
    ASSERT_TRUE(Testing::waitUntil([&] { return page().profileImage().has_value(); }));
    EXPECT_EQ(centreColour(*page().picture()->image()), QColor(Qt::red));

    // A ready picture wins and needs no request.
    const auto requests = server.requestCount();
    // The bad data and the address stay in the configuration, so green shows that the ready
    // picture comes before both.
    configuration.profileImage = filledPicture(Qt::green);
    SharedInterfaces::setEnvironment<ProfileHeaderConfigurationKey>(&host, configuration);
    page().loadProfileImage();
    EXPECT_EQ(centreColour(*page().profileImage()), QColor(Qt::green));
    EXPECT_EQ(server.requestCount(), requests);
}

TEST_F(ProfileSettingsFixture, APickedPhotoShowsAtOnceAndReachesTheHostWhileANonPictureChangesNothing) {
    // Counts the calls to the host. The callback holds it by reference, so it must live as long as
    // the configuration can be called.
    int selected = 0;
    auto configuration = configurationNamed(QStringLiteral("Grace Hopper"));
    configuration.onImageSelected = [&selected](QImage) -> QCoro::Task<> {
        ++selected;
        co_return;
    };
    SharedInterfaces::setEnvironment<ProfileHeaderConfigurationKey>(&host, configuration);
    ASSERT_TRUE(folder.writeFile(QStringLiteral("notes.txt"), "hello"));
    ASSERT_TRUE(folder.writeFile(QStringLiteral("photo.png"), pngBytes(filledPicture(Qt::blue))));
    host.show();
    page().handlePhotoImport(folder.filePath(QStringLiteral("notes.txt")));
    // A text file leaves the page without a picture and must not reach the host either.
    EXPECT_FALSE(page().profileImage());
    EXPECT_EQ(selected, 0);
    page().handlePhotoImport(folder.filePath(QStringLiteral("photo.png")));
    ASSERT_TRUE(page().profileImage());
    EXPECT_EQ(centreColour(*page().picture()->image()), QColor(Qt::blue));
    // The picture is checked without waiting, but the host's callback is a coroutine the page
    // starts itself, so its effect is waited for.
    ASSERT_TRUE(Testing::waitUntil([&] { return selected == 1; }));
}

TEST_F(ProfileSettingsFixture, SignOutGoesThroughTheStateAndShowsAFailureUntilTheNextAttempt) {
    // Shared with the state, so the test can still change the script and read the counts after the
    // state has let go of the provider.
    auto provider = std::make_shared<RecordingProvider>();
    provider->signOutFailure = SharedInterfaces::ProfileProviderError::networkError(QStringLiteral("offline"));
    ProfileState state(cache, network, std::chrono::hours(1));
    state.setProvider(provider);
    // The state is a local that dies before the host does. The guarded pointer then turns null, so
    // the environment is not left with a dangling address.
    SharedInterfaces::setEnvironment<ProfileStateKey>(&host, QPointer<ProfileState>(&state));
    host.show();
    auto* button = find<QPushButton>("signOut");
    ASSERT_TRUE(button->isEnabled());
    button->click();
    // The sign-out runs as a coroutine, so its failure text is waited for rather than expected
    // straight after the click.
    ASSERT_TRUE(Testing::waitUntil([&] { return page().signOutErrorMessage().has_value(); }));
    EXPECT_EQ(provider->signOuts, 1);
    EXPECT_EQ(find<QLabel>("signOutError")->text(),
              SharedInterfaces::ProfileProviderError::networkError(QStringLiteral("offline")).errorDescription());
    // A failed attempt must leave the button usable, or the user could not try again.
    EXPECT_TRUE(button->isEnabled());

    // The next attempt clears the text first, and succeeds.
    provider->signOutFailure.reset();
    button->click();
    EXPECT_FALSE(page().signOutErrorMessage());
    // The count alone is not enough: the provider raises it at the start of the call, before the
    // state has dropped the provider.
    ASSERT_TRUE(Testing::waitUntil([&] { return provider->signOuts == 2 && !state.hasProvider(); }));
    EXPECT_FALSE(page().signOutErrorMessage());
    EXPECT_FALSE(find("signOutError")->isVisible());
    // Signed out is not "no back end": the page says the user signed out.
    EXPECT_TRUE(state.hasSignedOut());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(find("signOutReason")->isVisible());
    EXPECT_EQ(find<QLabel>("signOutReason")->text(), signedOutReason());
    // Signed in again, the provider comes back.
    provider->signedIn = true;
    // The successful sign-out turned signedIn off in the provider, so it has to be on again before
    // the provider is handed back; otherwise the state would see a signed-out user.
    state.setProvider(provider);
    EXPECT_FALSE(state.hasSignedOut());
    EXPECT_TRUE(button->isEnabled());

    // Signed out elsewhere (another page, the Account menu): the provider
    // stays, and the page says the user signed out once the state has read it.
    provider->signedIn = false;
    // The flag was changed directly in the provider, which tells nobody, so the state learns of it
    // only through this call.
    state.syncFromProvider();
    // Unlike a sign-out through the state, this one leaves the provider in place, so whether a
    // provider exists does not answer whether the user is signed in.
    EXPECT_TRUE(state.hasProvider());
    EXPECT_TRUE(state.hasSignedOut());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(find<QLabel>("signOutReason")->text(), signedOutReason());
    EXPECT_TRUE(find("signOutReason")->isVisible());
}

TEST(ProfileSettingsText, SignOutIsExplainedWhenItIsOff) {
    // The first two rows differ in both flags because signing out through the state also drops the
    // provider. When the back end is absent, the signedOut flag alone chooses between the two
    // reasons; no reason means the button is on.
    const struct {
        const char* name;
        bool hasBackEnd;
        bool signedOut;
        std::optional<QString> reason;
    } cases[] = {
        {"signed in", true, false, std::nullopt},
        {"signed out here", false, true, signedOutReason()},
        {"no back end", false, false, signOutLocalReason()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto facts = factsOf(c.hasBackEnd);
        facts.signedOut = c.signedOut;
        EXPECT_EQ(signOutReason(facts), c.reason);
    }
}

TEST_F(ProfileSettingsFixture, WithoutABackEndSignOutIsOffWithItsReasonAndTheAreasShowTheLocalFacts) {
    // The state exists but has no provider, which is how the page recognises use without a back
    // end.
    ProfileState state(cache, network, std::chrono::hours(1));
    SharedInterfaces::setEnvironment<ProfileStateKey>(&host, QPointer<ProfileState>(&state));
    host.show();
    EXPECT_FALSE(find<QPushButton>("signOut")->isEnabled());
    EXPECT_TRUE(find("signOutReason")->isVisible());
    EXPECT_EQ(find<QLabel>("signOutReason")->text(), signOutLocalReason());

    // The expected texts come from the same function the page is meant to use, so the loop checks
    // that they reach the widgets; the wording itself is covered by the table test above.
    const auto facts = ProfileAreaFacts::of(&state);
    EXPECT_FALSE(facts.hasBackEnd);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        page().openArea(i);
        const auto expected = profileAreaDetail(i, facts);
        EXPECT_EQ(find<QLabel>("profileAreaNote")->text(), expected.note);
        // Without a back end the Subscription page has no lines, so the whole block must be hidden
        // there and visible for the other three areas.
        EXPECT_EQ(find("profileAreaLines")->isVisible(), !expected.lines.isEmpty());
        for (const auto& line : expected.lines) {
            // Looked up anew for each line, since opening another area may replace the labels.
            // Only the presence of each value is checked, not its order or its label.
            const auto labels = find("profileAreaLines")->findChildren<QLabel*>();
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == line.value; }))
                << line.label.toStdString();
        }
    }

    // Signed in, Sign Out is on and the reason goes.
    const auto provider = std::make_shared<RecordingProvider>();
    state.setProvider(provider);
    // The area is closed first because any widget inside a hidden parent reports itself invisible,
    // and the check on the reason would then prove nothing.
    page().closeArea();
    page().refreshView();
    EXPECT_TRUE(find<QPushButton>("signOut")->isEnabled());
    EXPECT_FALSE(find("signOutReason")->isVisible());
}

TEST_F(ProfileSettingsFixture, EachAreaRowOpensItsPageAndBackReturns) {
    host.show();
    const char* texts[] = {"Personal Info", "Sign-In & Security", "Subscription", "Devices"};
    for (int i = 0; i < 4; ++i) {
        // Rows are named after their index, so "profileArea.2" is Subscription. The lookup is
        // asserted because the key press needs a real widget.
        auto* row = page().findChild<QWidget*>(QStringLiteral("profileArea.%1").arg(i));
        ASSERT_NE(row, nullptr);
        // The Return key is used instead of a click, so this also covers opening the areas from
        // the keyboard.
        QTest::keyClick(row, Qt::Key_Return);
        EXPECT_EQ(page().openedArea(), i);
        EXPECT_EQ(find<QLabel>("profileAreaText")->text(), QString::fromLatin1(texts[i]));
        EXPECT_TRUE(find("profileAreaText")->isVisible());
        find<QPushButton>("profileAreaBack")->click();
        // No open area is an empty optional, not a number, because 0 is a valid index: it stands
        // for Personal Information.
        EXPECT_FALSE(page().openedArea());
        EXPECT_TRUE(find("signOut")->isVisible());
    }
}

} // namespace
