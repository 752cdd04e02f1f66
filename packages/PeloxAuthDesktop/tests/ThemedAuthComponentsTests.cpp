// The themed sign-in controls: which presses run a button's action and which
// fill it shows, the reveal toggle of the secure field, the focus state of
// the fields, and the error banner's two-line cut and dismiss button. Colours
// are read back from rendered pixels under a theme whose brand and neutral
// button colours differ.
#include "PeloxAuthDesktop/ThemedAuthComponents.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/Tokens/DesignContrast.h"
#include "testing/WaitUntil.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace PeloxAuthDesktop;

// Red and blue sit at opposite ends of the two channels isReddish() and isBluish() look at, so a
// fill cannot count as both.
const QColor brand(200, 30, 30);
const QColor neutral(30, 30, 200);

// A window whose theme paints the brand red and the neutral button blue.
class ThemedWindow {
public:
    // The three colours must be replaced before BasicTheme::make() takes the definition, and the
    // theme is on the window before a test adds its control.
    ThemedWindow() {
        auto definition = PeloxComponentsTests::oneColorDefinition(QStringLiteral("controls"), QColor(240, 240, 240));
        definition.colors.brandPrimary = PeloxComponents::ThemeColor(brand);
        definition.colors.buttonSecondary = PeloxComponents::ThemeColor(neutral);
        definition.colors.error = PeloxComponents::ThemeColor(QColor(220, 0, 0));
        PeloxComponents::setTheme(&window, PeloxComponents::BasicTheme::make(definition));
        layout = new QVBoxLayout(&window);
        window.resize(380, 400);
    }

    // addWidget() makes the window the widget's parent, so tests create controls with new and
    // never delete them. The pointer comes back with its own type, ready for the control's own
    // methods.
    template<typename T>
    T* add(T* widget) {
        layout->addWidget(widget);
        return widget;
    }

    // Owns the layout and the added controls, which are deleted with it at the end of a test.
    QWidget window;
    QVBoxLayout* layout;
};

// The colour near the bottom edge of the button, where its gradient ends in its base colour.
QColor fillOf(QWidget* widget) {
    // The tests never show the window, so the size is set by hand before grabbing.
    widget->resize(300, 44);
    const QImage image = widget->grab().toImage();
    // Coordinates are image pixels. At a device pixel ratio of 1 this reads column 12, row 41 of
    // 44, close to the left end and so away from the middle of the button.
    return image.pixelColor(12, image.height() - 3);
}

// The brand (200, 30, 30) passes. The window's light grey (240, 240, 240) does not, because its
// blue is not below 100, so a button that paints nothing fails both checks.
bool isReddish(const QColor& colour) {
    return colour.red() > 150 && colour.blue() < 100;
}

bool isBluish(const QColor& colour) {
    return colour.blue() > 150 && colour.red() < 100;
}

// One row of the table: three inputs, then the expected outcome of a single press and of the fill.
struct PrimaryCase {
    const char* name;
    bool buttonEnabled;
    bool loading;
    // Qt's own enabled state of the widget, separate from the button's flag above.
    bool widgetEnabled;
    bool runs;
    // True expects the red brand fill, false the blue neutral one.
    bool brandFill;
};

TEST(MacPrimaryButton, PressesRunTheActionOnlyWhenEnabledAndIdleAndTheFillFollowsTheOwnFlagOnly) {
    // The runs column is true only where the first three read true, false, true. The brandFill
    // column repeats buttonEnabled in each row, so neither loading nor the widget's own state may
    // change the fill.
    const PrimaryCase cases[] = {
        {"enabled and idle", true, false, true, true, true},
        {"loading keeps the brand fill", true, true, true, false, true},
        {"own flag off greys the fill", false, false, true, false, false},
        {"own flag off and loading", false, true, true, false, false},
        {"blocked from outside keeps the brand fill", true, false, false, false, true},
    };
    for (const auto& c : cases) {
        // A new window and counter for each row keep one row's state out of the next.
        ThemedWindow themed;
        int runs = 0;
        auto* button = themed.add(new MacPrimaryButton(QStringLiteral("Sign In"), [&] { ++runs; }));
        button->setButtonEnabled(c.buttonEnabled);
        button->setLoading(c.loading);
        // Rows three and four enable the widget here after the button's own flag was turned off,
        // so that flag alone has to stop the press.
        button->setEnabled(c.widgetEnabled);
        button->click();
        EXPECT_EQ(runs, c.runs ? 1 : 0) << c.name;
        const QColor fill = fillOf(button);
        EXPECT_TRUE(c.brandFill ? isReddish(fill) : isBluish(fill)) << c.name << " " << fill.name().toStdString();
    }
}

TEST(MacPrimaryButton, AWhiteTitleReadsOnALightBrandFromTopToBottom) {
    ThemedWindow themed;
    // This theme replaces the fixture's before the button exists. White on the plain brand colour
    // (143, 156, 242) reaches only about 2.6 to 1, so the test passes only if the button paints
    // something darker than the brand.
    auto definition = PeloxComponentsTests::oneColorDefinition(QStringLiteral("periwinkle"), QColor(40, 40, 40));
    definition.colors.brandPrimary = PeloxComponents::ThemeColor(QColor(0x8f, 0x9c, 0xf2));
    PeloxComponents::setTheme(&themed.window, PeloxComponents::BasicTheme::make(definition));
    // With an empty title the samples at the centre column read the fill and not a letter.
    auto* button = themed.add(new MacPrimaryButton(QString(), {}));
    button->resize(300, 44);
    const QImage image = button->grab().toImage();
    // At a ratio of 1 these are rows 3, 22 and 41: both ends of the gradient and its middle.
    for (const int y : {3, image.height() / 2, image.height() - 3}) {
        const QColor fill = image.pixelColor(image.width() / 2, y);
        EXPECT_GE(PeloxDesignSystem::DesignContrast::contrastRatio(PeloxDesignSystem::toRgb(Qt::white),
                                                                   PeloxDesignSystem::toRgb(fill)),
                  4.5)
            << "row " << y << " " << fill.name().toStdString();
    }
}

TEST(MacPrimaryButton, ALoadingButtonDrawsNoTitle) {
    ThemedWindow themed;
    auto* button = themed.add(new MacPrimaryButton(QStringLiteral("Create Account"), {}));
    // Counts near-white pixels, those with all three channels above 235; each comparison adds 0 or
    // 1. The red fill does not count.
    const auto whitePixels = [&] {
        const QImage image = button->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                count += pixel.red() > 235 && pixel.green() > 235 && pixel.blue() > 235;
            }
        }
        return count;
    };
    // Both counts are taken at this one size, so they can be compared.
    button->resize(300, 44);
    const int withTitle = whitePixels();
    button->setLoading(true);
    const int withSpinner = whitePixels();
    // The floor of 40 shows that a title was drawn at all; without it the comparison below could
    // rest on an almost empty picture.
    EXPECT_GT(withTitle, 40);
    EXPECT_LT(withSpinner, withTitle / 2) << "only the small spinner is white";
}

TEST(MacSecondaryButton, LoadingIgnoresPressesAndKeepsTheNeutralFill) {
    ThemedWindow themed;
    int runs = 0;
    auto* button = themed.add(new MacSecondaryButton(QStringLiteral("Resend Email"), QStringLiteral("arrow.clockwise"),
                                                     [&] { ++runs; }));
    button->click();
    EXPECT_EQ(runs, 1);
    // The press before this one ran the action and the press after loading ends must run it again,
    // so the unchanged count in between is due to loading alone.
    button->setLoading(true);
    button->click();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(isBluish(fillOf(button)));
    button->setLoading(false);
    button->click();
    EXPECT_EQ(runs, 2);

    // Both buttons carry the same title, which leaves the symbol as the reason for a difference in
    // width.
    auto* plain = themed.add(new MacSecondaryButton(QStringLiteral("Resend Email"), {}, {}));
    EXPECT_LT(plain->sizeHint().width(), button->sizeHint().width()) << "no room for a symbol without one";
}

TEST(MacSecureField, TheRevealButtonFlipsTheMaskAndSymbolButKeepsTheText) {
    ThemedWindow themed;
    auto* field = themed.add(new MacSecureField(QStringLiteral("lock.fill"), QStringLiteral("Password")));
    QList<bool> announced;
    // Collects each announced value in order, so the test can check the number of signals as well
    // as the last state.
    QObject::connect(field, &MacSecureField::showPasswordChanged, [&](bool shown) { announced << shown; });
    field->setText(QStringLiteral("s3cret pass"));

    struct Step {
        bool shown;
        QLineEdit::EchoMode echo;
        const char* symbol;
    };
    // The field starts masked, so the first press reveals the text and the second hides it again.
    const Step steps[] = {{true, QLineEdit::Normal, "eye.fill"}, {false, QLineEdit::Password, "eye.slash.fill"}};
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(field->revealSymbol(), QStringLiteral("eye.slash.fill"));
    for (const auto& step : steps) {
        field->revealButton()->click();
        EXPECT_EQ(field->showPassword(), step.shown);
        EXPECT_EQ(field->lineEdit()->echoMode(), step.echo);
        EXPECT_EQ(field->revealSymbol(), QString::fromLatin1(step.symbol));
        EXPECT_EQ(field->text(), QStringLiteral("s3cret pass"));
    }
    // Exactly one signal per press: setText() and the checks between the presses must not add any.
    EXPECT_EQ(announced, (QList<bool>{true, false}));

    // A flag set by the caller shows at once and is announced like a press.
    field->setShowPassword(true);
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(announced.size(), 3);
}

TEST(MacTextField, FocusFollowsTheEntryAndTheTextPassesThrough) {
    ThemedWindow themed;
    auto* field = themed.add(new MacTextField(QStringLiteral("envelope.fill"), QStringLiteral("Email")));
    QStringList typed;
    QObject::connect(field, &MacTextField::textChanged, [&](const QString& text) { typed << text; });
    // insert() edits the inner line edit directly, so the text has to travel from there to the
    // field and its signal.
    field->lineEdit()->insert(QStringLiteral("ada@example.com"));
    EXPECT_EQ(field->text(), QStringLiteral("ada@example.com"));
    field->setText(QStringLiteral("ada@example.com"));
    EXPECT_EQ(typed.size(), 1) << "setting the same text again changes nothing";
    EXPECT_EQ(field->placeholder(), QStringLiteral("Email"));

    QFocusEvent focusIn(QEvent::FocusIn);
    // Sending the event directly spares the test a shown and active window, which real focus would
    // need.
    QCoreApplication::sendEvent(field->lineEdit(), &focusIn);
    EXPECT_TRUE(field->isFocused());
    // isFocused() changes at once while the progress gets there over time. Waiting for exactly 1.0
    // makes the way back start from the full state.
    ASSERT_TRUE(Testing::waitUntil([&] { return field->focusProgress() == 1.0; }));
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(field->lineEdit(), &focusOut);
    EXPECT_FALSE(field->isFocused());
    ASSERT_TRUE(Testing::waitUntil([&] { return field->focusProgress() == 0.0; }));
}

TEST(MacErrorBanner, ALongMessageIsCutAfterTwoLinesAndTheDismissButtonRunsTheCallersAction) {
    ThemedWindow themed;
    int dismissed = 0;
    const QString longMessage = QStringLiteral(
        "The back end refused the request because the address has been used too often in the last hour; wait a "
        "while before trying again, or write to support if this keeps happening to you.");
    auto* banner = themed.add(new MacErrorBanner(longMessage, [&] { ++dismissed; }));
    // The banner gets the height it asks for at this width before its lines are read.
    banner->resize(320, banner->heightForWidth(320));
    const auto lines = banner->visibleLines();
    ASSERT_EQ(lines.size(), 2);
    // U+2026 is the ellipsis that marks the cut; the accessible name below must still hold the
    // whole message.
    EXPECT_TRUE(lines.last().endsWith(QChar(0x2026)));
    EXPECT_EQ(banner->accessibleName(), longMessage);
    // x() is the button's left edge, so it has to start within the last 60 of the 320 points.
    EXPECT_GT(banner->dismissButton()->x(), 320 - 60) << "the dismiss button stays at the trailing edge";

    banner->setMessage(QStringLiteral("Invalid login credentials"));
    // A message that fits comes back as one line without an ellipsis.
    EXPECT_EQ(banner->visibleLines(), QStringList{QStringLiteral("Invalid login credentials")});
    // At 120 points the same message needs more lines than at 320, so the banner must ask for more
    // height.
    EXPECT_LT(banner->heightForWidth(320), banner->heightForWidth(120));
    banner->dismissButton()->click();
    EXPECT_EQ(dismissed, 1);
}

} // namespace
