// The themed link and share link: which addresses reach the desktop, taps on
// enabled and disabled links, their looks, and what sharing copies and mails.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ThemedLink.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedShareLink.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// Receives what would go to the desktop, for every scheme a link might carry.
class DesktopStandIn : public QObject {
    Q_OBJECT

public:
    // Registers this object for each listed scheme. Qt finds the handler by the slot name "open"
    // at run time, so the method has to stay a slot of a Q_OBJECT class, and renaming it without
    // changing this string would still compile. Schemes that links must refuse are registered too:
    // if one were let through, it would land in the list below instead of starting a real program.
    DesktopStandIn() {
        for (const char* scheme : schemes) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    // URL handlers are registered for the whole process, so they are removed here and a later test
    // starts with none of them. Only one of these objects should be alive at a time, because a
    // second one would take over the schemes and its destruction would leave the first without
    // them.
    ~DesktopStandIn() override {
        for (const char* scheme : schemes) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    // Kept in order of arrival. The tests read it after each tap, and an unchanged size is how
    // they show that nothing was opened.
    QList<QUrl> opened;

public Q_SLOTS:
    // Runs within the call that opens the address, so the tests can look at the list right after a
    // tap without spinning the event loop.
    void open(const QUrl& url) { opened << url; }

private:
    // The first three are the schemes a link may open; the other four are there to catch an
    // address that should have been held back.
    static constexpr const char* schemes[] = {"http", "https", "mailto", "file", "ftp", "javascript", "smb"};
};

// Checks the decision on its own, without a view model or a desktop handler; the tests below cover
// what a tap does with it.
TEST(ThemedLink, OnlyWebAndMailAddressesGoToTheDesktop) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/guide", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:desk@example.com", true},
        {"file:///etc/passwd", false},
        {"ftp://example.com/file", false},
        {"javascript:alert(1)", false},
        {"smb://server/share", false},
        {"https://", false},
        {"relative/path", false},
        {"", false},
    };
    for (const auto& [address, allowed] : cases) {
        // Puts the address into any failure message, since the expectation alone would only show
        // true against false.
        SCOPED_TRACE(address);
        EXPECT_EQ(linkOpensOnDesktop(QUrl(QString::fromLatin1(address))), allowed);
    }
}

// Drives the view model directly, so reporting and opening are settled here without a widget or
// mouse events. Both counters run on through the three taps and are never reset.
TEST(ThemedLink, AnEnabledTapReportsAndOpensOnceAndADisabledOneDoesNeither) {
    DesktopStandIn desktop;
    int taps = 0;
    ThemedLinkViewModel viewModel(QStringLiteral("Guide"), QUrl(QStringLiteral("https://example.com/guide")),
                                  [&] { ++taps; });
    viewModel.activate();
    EXPECT_EQ(taps, 1);
    // Comparing the whole list fixes both the address and the fact that it was opened once.
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/guide"))});

    // A tap on a local file reports but opens nothing.
    viewModel.setModel({QStringLiteral("Guide"), QUrl(QStringLiteral("file:///etc/passwd"))});
    viewModel.activate();
    // The report does not depend on the address being allowed: the tap count goes from 1 to 2
    // while the list of opened addresses stays at 1.
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(desktop.opened.size(), 1);

    // The last value, true, disables the link. The address is an https one that would otherwise be
    // opened, so only the disabled state can hold the counts at 2 and 1.
    viewModel.setModel({QStringLiteral("Guide"), QUrl(QStringLiteral("https://example.com")), std::nullopt, true});
    viewModel.activate();
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST(ThemedLinkWidget, AClickOnAnEnabledLinkReportsAndOpensAndADisabledOneTakesNone) {
    DesktopStandIn desktop;
    ControlWindow host;
    int taps = 0;
    // The view model and the widget are both given the window as parent, which is why neither is
    // deleted here.
    auto* viewModel = new ThemedLinkViewModel(QStringLiteral("Guide"), QUrl(QStringLiteral("https://example.com/guide")),
                                              [&] { ++taps; }, &host.window);
    auto* link = host.add(new ThemedLink(viewModel, ThemedLinkTheme::underlined(), &host.window));
    host.show();
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(desktop.opened.size(), 1);
    // Only the view model is touched. The widget has to follow the changed model by itself, which
    // the next line checks through its enabled state.
    viewModel->setModel({QStringLiteral("Guide"), QUrl(QStringLiteral("https://example.com/guide")), std::nullopt, true});
    EXPECT_FALSE(link->isEnabled());
    // The click goes to the same widget at the same place as before, so unchanged counts come from
    // the link being disabled and not from a missed target.
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(desktop.opened.size(), 1);
}

// Both factories take the address as a string and may turn it down. The model factory answers with
// an empty optional, the view model factory with a null pointer, so a caller has to check the
// result before using it.
TEST(ThemedLink, ExternalLinksNeedAValidAddressAndCarryTheExternalSymbol) {
    const auto external = ThemedLinkModel::external(QStringLiteral("Docs"), QStringLiteral("https://example.com/docs"));
    ASSERT_TRUE(external.has_value());
    EXPECT_EQ(external->icon, QStringLiteral("arrow.up.right.square"));
    EXPECT_FALSE(ThemedLinkModel::external(QStringLiteral("Docs"), QStringLiteral("")).has_value());
    // The space makes the host invalid, so this fails in parsing, unlike the empty string above,
    // which simply holds no address.
    EXPECT_FALSE(ThemedLinkModel::external(QStringLiteral("Docs"), QStringLiteral("http://exa mple.com")).has_value());
    EXPECT_EQ(ThemedLinkViewModel::external(QStringLiteral("Docs"), QStringLiteral("not a url")), nullptr);
}

TEST(ThemedLinkLook, ColoursFontsAndOnlyTheUnderlinedVariantUnderlines) {
    const ResolvedTheme theme = resolvedControlTheme();
    // The address is left empty because the colours, fonts and underline checked here come out
    // without one.
    const ThemedLinkModel model = ThemedLinkModel::withIcon(QStringLiteral("link"), QStringLiteral("Guide"), QUrl());
    const std::tuple<ThemedLinkTheme::Variant, QColor, bool> cases[] = {
        {ThemedLinkTheme::Variant::primary, controlBrand, false},
        {ThemedLinkTheme::Variant::secondary, controlSecondaryText, false},
        {ThemedLinkTheme::Variant::accent, controlBrandSecondary, false},
        {ThemedLinkTheme::Variant::underlined, controlBrand, true},
        {ThemedLinkTheme::Variant::subtle, controlTertiaryText, false},
    };
    for (const auto& [variant, ink, underlined] : cases) {
        // The variant is an enum class, so it is cast to a number to be printable in the trace.
        SCOPED_TRACE(static_cast<int>(variant));
        const KitLabelLook look = themedLinkLook(theme, {variant, ControlSize::medium}, model);
        // A look carries a colour that still depends on the colour scheme; it has to be resolved
        // for one scheme before it can be compared with a plain QColor.
        EXPECT_EQ(look.foreground.resolved(ColorScheme::light), ink);
        EXPECT_EQ(look.underlined, underlined);
    }
    // Each row is control size, symbol points, title points. The symbol is smaller than the title
    // at every size, for example 11 against 14 at medium, so the two fonts must not be merged into
    // one.
    const std::tuple<ControlSize, double, double> sizes[] = {
        {ControlSize::small, 10, 11}, {ControlSize::medium, 11, 14}, {ControlSize::large, 14, 17}};
    for (const auto& [size, icon, title] : sizes) {
        const KitLabelLook look = themedLinkLook(theme, {ThemedLinkTheme::Variant::primary, size}, model);
        EXPECT_EQ(look.symbolFont.pointSize, icon);
        EXPECT_EQ(look.titleFont.pointSize, title);
    }
    // The muted preset is a shorthand for the subtle variant at small size, not a variant of its
    // own.
    EXPECT_EQ(ThemedLinkTheme::muted().variant, ThemedLinkTheme::Variant::subtle);
    EXPECT_EQ(ThemedLinkTheme::muted().size, ControlSize::small);
}

TEST(ThemedShareLink, TheClipboardGetsTheEncodedAddressOrTheTextAsItIs) {
    // Only what an address cannot hold is encoded: the space turns into %20 while the query ?x=1
    // stays readable.
    EXPECT_EQ(shareClipboardText({QUrl(QStringLiteral("https://example.com/a b?x=1"))}),
              QStringLiteral("https://example.com/a%20b?x=1"));
    // Plain text must not go through URL encoding, or the spaces and the ampersand would be pasted
    // as percent codes.
    EXPECT_EQ(shareClipboardText({QStringLiteral("Straddle 1.5 & more")}), QStringLiteral("Straddle 1.5 & more"));
}

TEST(ThemedShareLink, MailCarriesSubjectAndMessageAndNoTextCanStartAnotherField) {
    // An item holding an address, with no subject or message, gives no mail address at all, so
    // callers have to expect an empty optional.
    EXPECT_FALSE(shareMailUrl({QUrl(QStringLiteral("https://example.com"))}).has_value());
    // The values are text, subject and message, in that order. The characters are chosen to break
    // a careless query: & would start another field, = would split a name from a value, # would
    // end the query, and + is read as a space by some mail programs.
    const auto mail = shareMailUrl({QStringLiteral("a&b=c #1 +2"), QStringLiteral("Idea & plan"), QStringLiteral("Look")});
    ASSERT_TRUE(mail.has_value());
    EXPECT_EQ(mail->scheme(), QStringLiteral("mailto"));
    const QUrlQuery query(*mail);
    // Exactly two fields, subject and body. An ampersand left bare in "Idea & plan" or "a&b=c"
    // would raise this count.
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Idea & plan"));
    // The body is the message, an empty line and then the shared text. Line breaks are CRLF, the
    // form mailto addresses use.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Look\r\n\r\na&b=c #1 +2"));
    const auto bare = shareMailUrl({QStringLiteral("only text")});
    ASSERT_TRUE(bare.has_value());
    // With neither subject nor message there is a single field; the absent ones are left out, not
    // sent empty.
    EXPECT_EQ(QUrlQuery(*bare).queryItems().size(), 1);
}

TEST(ThemedShareLinkLook, VariantColoursAndTheSizeFontForTheWholeLabel) {
    const ResolvedTheme theme = resolvedControlTheme();
    const ThemedShareLabel label{QStringLiteral("square.and.arrow.up"), QStringLiteral("Share")};
    const std::pair<ThemedShareLinkTheme::Variant, QColor> variants[] = {
        {ThemedShareLinkTheme::Variant::primary, controlBrand},
        {ThemedShareLinkTheme::Variant::secondary, controlSecondaryText},
        {ThemedShareLinkTheme::Variant::accent, controlBrandSecondary},
    };
    for (const auto& [variant, ink] : variants) {
        EXPECT_EQ(themedShareLinkLook(theme, {variant, ControlSize::medium}, label).foreground.resolved(ColorScheme::light),
                  ink);
    }
    // Small is footnote (11), not caption (10).
    const KitLabelLook small = themedShareLinkLook(theme, ThemedShareLinkTheme::small(), label);
    // Both fonts are 11 here, whereas a small ThemedLink has a symbol of 10 beside a title of 11.
    // The two look functions therefore cannot share one size table.
    EXPECT_EQ(small.titleFont.pointSize, 11);
    EXPECT_EQ(small.symbolFont.pointSize, 11);
}

TEST(ThemedShareLinkWidget, CopyPutsTheItemOnTheClipboardAndMailOpensAMailAddress) {
    DesktopStandIn desktop;
    ControlWindow host;
    // The braces build the shared item: the text first, then its subject. The subject matters for
    // mail only and must not show up on the clipboard.
    auto* share = host.add(new ThemedShareLink(QStringLiteral("Share"), {QStringLiteral("Iron condor"), QStringLiteral("Idea")},
                                               ThemedShareLinkTheme::defaultTheme(), &host.window));
    host.show();
    QTest::mouseClick(share, Qt::LeftButton);
    // The click has already returned while the menu is still open, so the menu must not run a
    // blocking event loop of its own; the test would hang on it.
    EXPECT_TRUE(share->shareMenu()->isVisible());
    // The actions are found by object name and not by their visible text, so these names have to
    // stay in step with the ones the widget sets.
    auto* copy = share->shareMenu()->findChild<QAction*>(QStringLiteral("share-copy"));
    auto* mail = share->shareMenu()->findChild<QAction*>(QStringLiteral("share-mail"));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(mail, nullptr);
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Iron condor"));
    mail->trigger();
    // Copy was triggered before mail, so a size of one also shows that copying opened nothing. The
    // assertion stops the test before front() could be called on an empty list.
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.front().scheme(), QStringLiteral("mailto"));
    // An open popup grabs mouse input, so it is closed before the next link is clicked.
    share->shareMenu()->hide();

    // A disabled share link offers nothing.
    auto* disabled = host.add(new ThemedShareLink({QUrl(QStringLiteral("https://example.com"))},
                                                  ThemedShareLinkTheme::defaultTheme(), true,
                                                  [] { return ThemedShareLabel{std::nullopt, QStringLiteral("Off")}; },
                                                  &host.window));
    QTest::mouseClick(disabled, Qt::LeftButton);
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_FALSE(disabled->shareMenu()->isVisible());
    // The item is a bare address, the kind shareMailUrl gives no value for, and the menu holds no
    // mail action.
    EXPECT_EQ(disabled->shareMenu()->findChild<QAction*>(QStringLiteral("share-mail")), nullptr);
}

} // namespace

#include "LinkAndShareTests.moc"
