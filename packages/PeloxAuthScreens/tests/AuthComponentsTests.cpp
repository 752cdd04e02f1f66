// The auth package's own controls and backdrop: the fixed greys and the social
// row by table, the backdrop mesh at its control points, and the controls'
// wiring (the eye of a secure field, the loading primary button, the social
// row's actions, the footer's links, the header's entrance and logo lookup),
// plus the compact flow's notice against the fake back end.
#include "PeloxAuth/ProfileService.h"
#include "PeloxAuth/tests/AuthFixture.h"
#include "PeloxAuthScreens/AuthBackdrop.h"
#include "PeloxAuthScreens/AuthComponentLook.h"
#include "PeloxAuthScreens/AuthComponents.h"
#include "PeloxAuthScreens/iOSAuthenticationView.h"
#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/Tokens/DesignContrast.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"

#include "testing/TemporaryFolder.h"

#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using namespace PeloxAuth;
using PeloxComponents::ColorScheme;

namespace {

bool near(const QColor& a, const QColor& b, double tolerance = 0.004) {
    return std::abs(a.redF() - b.redF()) <= tolerance && std::abs(a.greenF() - b.greenF()) <= tolerance &&
           std::abs(a.blueF() - b.blueF()) <= tolerance && std::abs(a.alphaF() - b.alphaF()) <= tolerance;
}

std::string describe(const QColor& color) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.redF())
        .arg(color.greenF())
        .arg(color.blueF())
        .arg(color.alphaF())
        .toStdString();
}

TEST(AuthLook, GreysFollowTheColourScheme) {
    const struct {
        const char* name;
        QColor (*look)(ColorScheme);
        QColor light;
        QColor dark;
    } cases[] = {
        {"field fill", AuthLook::fieldFill, AuthLook::grey(0.96), AuthLook::grey(0.15)},
        {"secondary button fill", AuthLook::secondaryButtonFill, AuthLook::grey(0.94), AuthLook::grey(0.18)},
        {"social button outline", AuthLook::socialButtonOutline, AuthLook::grey(0.88), AuthLook::grey(0.25)},
        {"card", AuthLook::containerFill, QColor::fromRgbF(1, 1, 1, 0.95F), AuthLook::grey(0.12, 0.9)},
        {"card shadow", AuthLook::containerShadow, QColor::fromRgbF(0, 0, 0, 0.08F), QColor::fromRgbF(0, 0, 0, 0.4F)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(near(c.look(ColorScheme::light), c.light)) << c.name << " light " << describe(c.look(ColorScheme::light));
        EXPECT_TRUE(near(c.look(ColorScheme::dark), c.dark)) << c.name << " dark " << describe(c.look(ColorScheme::dark));
    }
    EXPECT_EQ(AuthLook::passwordToggleSymbol(true), QStringLiteral("eye.fill"));
    EXPECT_EQ(AuthLook::passwordToggleSymbol(false), QStringLiteral("eye.slash.fill"));
}

TEST(AuthLook, TheSocialRowOffersOneButtonPerAction) {
    using P = AuthLook::SocialProvider;
    const struct {
        bool apple, google, github;
        QList<P> providers;
    } cases[] = {
        {false, false, false, {}},
        {false, true, false, {P::google}},
        {true, true, true, {P::apple, P::google, P::github}},
        {true, false, true, {P::apple, P::github}},
    };
    for (const auto& c : cases) {
        QList<P> providers;
        for (const auto& look : AuthLook::socialRow(c.apple, c.google, c.github)) {
            providers.append(look.provider);
        }
        EXPECT_EQ(providers, c.providers) << c.apple << c.google << c.github;
    }
    const auto row = AuthLook::socialRow(true, true, true);
    EXPECT_EQ(row[0].symbol, QStringLiteral("apple.logo"));
    EXPECT_TRUE(near(row[0].color.resolved(ColorScheme::dark), Qt::white));
    EXPECT_TRUE(near(row[0].color.resolved(ColorScheme::light), Qt::black));
    EXPECT_EQ(row[1].symbol, QStringLiteral("g.circle.fill"));
    EXPECT_TRUE(near(row[1].color.resolved(ColorScheme::dark), QColor::fromRgbF(0.91F, 0.27F, 0.21F)));
    EXPECT_TRUE(near(row[1].color.resolved(ColorScheme::light), QColor::fromRgbF(0.91F, 0.27F, 0.21F)));
    EXPECT_EQ(row[2].symbol, QStringLiteral("arrow.triangle.branch"));
}

TEST(AuthLook, TheBackdropShowsEachControlPointsColourAtItsPoint) {
    PeloxComponents::BrandConfiguration brand;
    brand.primary = QColor(200, 40, 60);
    brand.secondary = QColor(30, 90, 220);
    const auto at = [](QColor color, double opacity) {
        color.setAlphaF(static_cast<float>(opacity));
        return color;
    };
    const QPointF points[9] = {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {0.8, 0.3}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}};
    const QColor dark[9] = {AuthLook::grey(0.06),          AuthLook::grey(0.08),         AuthLook::grey(0.06),
                            at(brand.primary.light(), 0.4), at(brand.secondary.light(), 0.3),
                            at(brand.primary.light(), 0.35), AuthLook::grey(0.04), at(brand.secondary.light(), 0.15),
                            AuthLook::grey(0.05)};
    const QColor light[9] = {AuthLook::grey(0.98),           at(brand.primary.light(), 0.08),
                             AuthLook::grey(0.97),           at(brand.secondary.light(), 0.12),
                             at(brand.primary.light(), 0.15), at(brand.secondary.light(), 0.1),
                             AuthLook::grey(0.96),           at(brand.primary.light(), 0.06),
                             AuthLook::grey(0.97)};
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        const auto mesh = AuthLook::backdropMesh(brand, scheme);
        for (int i = 0; i < 9; ++i) {
            const QColor expected = scheme == ColorScheme::dark ? dark[i] : light[i];
            const QColor actual = mesh.colorAt(points[i], scheme);
            EXPECT_TRUE(near(actual, expected))
                << "point " << i << (scheme == ColorScheme::dark ? " dark " : " light ") << describe(actual);
        }
    }
    // The centre vertex moved up and right, so the middle of the window is a
    // blend, not the centre vertex's colour.
    const auto mesh = AuthLook::backdropMesh(brand, ColorScheme::dark);
    EXPECT_FALSE(near(mesh.colorAt({0.5, 0.5}, ColorScheme::dark), dark[4]));
}

class ComponentsTest : public ::testing::Test {};

TEST_F(ComponentsTest, TheFieldsEyeTogglesMaskingAndKeepsTheText) {
    const struct {
        const char* name;
        bool secure;
        bool email;
        bool hasToggle;
        AutocorrectionSetting autocorrection;
    } cases[] = {
        {"plain address", false, true, false, AutocorrectionSetting::disabled},
        {"plain name", false, false, false, AutocorrectionSetting::allowed},
        {"secure", true, false, true, AutocorrectionSetting::unset},
    };
    for (const auto& c : cases) {
        ModernAuthTextField field({QStringLiteral("Value"), std::nullopt, c.secure, c.email, false, std::nullopt,
                                   QStringLiteral("auth.value")});
        EXPECT_EQ(field.passwordToggle() != nullptr, c.hasToggle) << c.name;
        EXPECT_EQ(field.isMasked(), c.secure) << c.name;
        EXPECT_EQ(field.autocorrection(), c.autocorrection) << c.name;
        EXPECT_EQ(field.findChild<QLineEdit*>(QStringLiteral("auth.value")), field.input()) << c.name;
    }

    ModernAuthTextField secure({QStringLiteral("Password"), QStringLiteral("lock.fill"), true, false, false,
                                AuthTextContentType::password, QStringLiteral("auth.password")});
    secure.setText(QStringLiteral("s3cret"));
    secure.passwordToggle()->click();
    EXPECT_FALSE(secure.isMasked());
    EXPECT_TRUE(secure.isPasswordShown());
    EXPECT_EQ(secure.text(), QStringLiteral("s3cret"));
    EXPECT_EQ(secure.findChild<QLineEdit*>(QStringLiteral("auth.password")), secure.input()) << "identifier stays";
    EXPECT_EQ(secure.autocorrection(), AutocorrectionSetting::allowed);
    secure.passwordToggle()->click();
    EXPECT_TRUE(secure.isMasked());
    EXPECT_EQ(secure.text(), QStringLiteral("s3cret"));

    ModernAuthTextField unnamed({QStringLiteral("Anything"), std::nullopt, false, false, false, std::nullopt, std::nullopt});
    EXPECT_TRUE(unnamed.input()->objectName().isEmpty()) << "no identifier given, none set";
}

TEST_F(ComponentsTest, ALoadingPrimaryButtonIgnoresClicksUntilItStops) {
    int calls = 0;
    ModernPrimaryButton button(QStringLiteral("Sign In"));
    QObject::connect(&button, &QPushButton::clicked, [&] { ++calls; });
    button.setLoading(true);
    EXPECT_FALSE(button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(calls, 0);
    button.setLoading(false);
    EXPECT_TRUE(button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    button.setActionEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(calls, 1) << "the caller's disabling holds";
}

TEST_F(ComponentsTest, ThePrimaryButtonsWhiteTitleReadsOnALightBrand) {
    QWidget root;
    auto definition = PeloxComponentsTests::oneColorDefinition(QStringLiteral("periwinkle"), QColor(40, 40, 40));
    definition.colors.brandPrimary = PeloxComponents::ThemeColor(QColor(0x8f, 0x9c, 0xf2));
    PeloxComponents::setTheme(&root, PeloxComponents::BasicTheme::make(definition));
    auto* button = new ModernPrimaryButton(QString(), &root);
    button->resize(300, 50);
    const QImage image = button->grab().toImage();
    const QColor fill = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_GE(PeloxDesignSystem::DesignContrast::contrastRatio(PeloxDesignSystem::toRgb(Qt::white),
                                                               PeloxDesignSystem::toRgb(fill)),
              4.5)
        << fill.name().toStdString();
}

TEST_F(ComponentsTest, PressingShrinksTheButtonsAndReleasingRestoresThem) {
    QWidget root;
    SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(&root, true);
    auto* primary = new ModernPrimaryButton(QStringLiteral("Go"), &root);
    auto* social = new ModernSocialButton(QStringLiteral("apple.logo"), Qt::black, &root);
    const struct {
        QPushButton* button;
        std::function<double()> scale;
        double pressed;
    } cases[] = {{primary, [&] { return primary->pressScale(); }, 0.98},
                 {social, [&] { return social->pressScale(); }, 0.95}};
    for (const auto& c : cases) {
        QTest::mousePress(c.button, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(c.scale(), c.pressed);
        QTest::mouseRelease(c.button, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(c.scale(), 1.0);
    }
}

TEST_F(ComponentsTest, TheSocialRowRunsTheActionOfEachButton) {
    QStringList pressed;
    ModernSocialAuthRow all([&] { pressed << QStringLiteral("apple"); }, [&] { pressed << QStringLiteral("google"); },
                            [&] { pressed << QStringLiteral("github"); });
    ASSERT_EQ(all.buttons().size(), 3);
    for (auto* button : all.buttons()) {
        button->click();
    }
    EXPECT_EQ(pressed, (QStringList{"apple", "google", "github"}));

    ModernSocialAuthRow onlyGoogle({}, [] {}, {});
    ASSERT_EQ(onlyGoogle.buttons().size(), 1);
    EXPECT_EQ(onlyGoogle.buttons()[0]->objectName(), QStringLiteral("auth.social.google"));
    EXPECT_EQ(onlyGoogle.buttons()[0]->icon(), QStringLiteral("g.circle.fill"));
    EXPECT_TRUE(ModernSocialAuthRow({}, {}, {}).buttons().isEmpty());
}

TEST_F(ComponentsTest, TheFooterLinksRunTheirActions) {
    int privacy = 0;
    int terms = 0;
    AuthFooter footer([&] { ++privacy; }, [&] { ++terms; });
    footer.findChild<QPushButton*>(QStringLiteral("auth.privacy"))->click();
    footer.findChild<QPushButton*>(QStringLiteral("auth.terms"))->click();
    footer.findChild<QPushButton*>(QStringLiteral("auth.terms"))->click();
    EXPECT_EQ(privacy, 1);
    EXPECT_EQ(terms, 2);
    AuthFooter inert({}, {});
    inert.findChild<QPushButton*>(QStringLiteral("auth.privacy"))->click(); // does nothing, safely
}

TEST(AuthFooterColour, TheLinksUseTheTertiaryTextOnlyWhereItReads) {
    using PeloxComponents::ColorRole;
    using PeloxComponents::ResolvedTheme;
    const auto contrast = [](const ResolvedTheme& theme, ColorRole role) { return authFooterContrast(theme, role); };
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        const ResolvedTheme theme(PeloxComponents::ThemeLibrary::defaultTheme(), scheme);
        const auto role = authFooterColorRole(theme);
        // Whichever role is chosen reads as small text does, in both schemes.
        EXPECT_GE(contrast(theme, role), 4.5) << (scheme == ColorScheme::dark ? "dark" : "light");
        EXPECT_EQ(role == ColorRole::tertiaryText, contrast(theme, ColorRole::tertiaryText) >= 4.5);
    }
    AuthFooter footer({}, {});
    const auto role = authFooterColorRole(PeloxComponents::resolvedTheme(&footer));
    EXPECT_EQ(footer.findChild<AuthTextButton*>(QStringLiteral("auth.privacy"))->colorRole(), role);
    EXPECT_EQ(footer.findChild<AuthTextButton*>(QStringLiteral("auth.terms"))->colorRole(), role);
}

TEST_F(ComponentsTest, TheHeaderAppearsOnceAndFallsBackToTheTile) {
    EXPECT_TRUE(AuthHeader::logoImagePath(QStringLiteral("NoSuchLogoImage")).isEmpty());
    EXPECT_TRUE(AuthHeader::logoImagePath(QString()).isEmpty());

    AuthHeader animated(QStringLiteral("Corvak"), QStringLiteral("Research desk"), QStringLiteral("NoSuchLogoImage"));
    EXPECT_FALSE(animated.showsLogoImage());
    EXPECT_EQ(animated.appearance(), 0.0) << "invisible before it is shown";
    animated.show();
    EXPECT_EQ(animated.appearance(), 0.0) << "the entrance waits 0.1 seconds";
    EXPECT_TRUE(Testing::waitUntil([&] { return animated.appearance() == 1.0; }));

    QWidget still;
    SharedInterfaces::setEnvironment<PeloxDesignSystem::DesignSystemReduceMotionKey>(&still, true);
    auto* header = new AuthHeader(QStringLiteral("Corvak"), QStringLiteral("Research desk"), QString(), &still);
    still.show();
    EXPECT_EQ(header->appearance(), 1.0) << "reduced motion: in place at once";
}

class CompactFlowTest : public AuthTesting::AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        makeManager();
        ASSERT_TRUE(settle());
    }
};

TEST_F(CompactFlowTest, TheCompactFlowShowsOnlyItsNoticeAndCallsNothing) {
    Testing::TemporaryFolder folder;
    QSettings settingsFile(folder.path() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    ProfileService profile(*client, *config, config->profileTableName, config->profileSchema.selectFields(), clock,
                           &settingsFile);
    const auto before = fake.http().requests().size();
    for (ProfileService* given : {static_cast<ProfileService*>(nullptr), &profile}) {
        iOSAuthenticationView view(*manager, given);
        EXPECT_EQ(view.profile(), given);
        auto* notice = view.findChild<PeloxComponents::ThemedText*>(QStringLiteral("auth.compactNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), QStringLiteral("On the desktop, Corvak signs you in from its sign-in window."));
        EXPECT_TRUE(view.findChildren<QAbstractButton*>().isEmpty()) << "no controls";
        EXPECT_TRUE(view.findChildren<QLineEdit*>().isEmpty());
        EXPECT_EQ(view.authMode(), iOSAuthenticationView::AuthMode::signIn);
        EXPECT_TRUE(view.email().isEmpty());
        EXPECT_TRUE(view.password().isEmpty());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(fake.http().requests().size(), before) << "no back-end call";
}

} // namespace
