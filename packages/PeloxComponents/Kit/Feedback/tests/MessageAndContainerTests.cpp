// The message banner and its overlay, and the container views.
#include "FeedbackTestSupport.h"

#include "PeloxComponents/Kit/Containers/Container.h"
#include "PeloxComponents/Kit/Containers/HeroHeader.h"
#include "PeloxComponents/Kit/Containers/Popover.h"
#include "PeloxComponents/Kit/Feedback/MessageView.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include "testing/WaitUntil.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace FeedbackTests;
using namespace PeloxComponents::Kit;

// Error and warning share a symbol, so only the tint tells them apart. Fill and stroke are that
// same tint at 0.1 and 0.2.
TEST(MessageView, EachTypeHasItsSymbolAndThemeColour) {
    const ThemePointer theme = feedbackTheme();
    struct Case {
        MessageType type;
        const char* symbol;
        QColor tint;
    };
    const Case cases[] = {{MessageType::success, "checkmark.circle.fill", feedbackSuccess},
                          {MessageType::error, "exclamationmark.triangle.fill", feedbackError},
                          {MessageType::warning, "exclamationmark.triangle.fill", feedbackWarning},
                          {MessageType::info, "info.circle.fill", feedbackInfo}};
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.symbol);
        const MessageLook look = messageLook(*theme, sample.type, false);
        EXPECT_EQ(look.symbol, QString::fromLatin1(sample.symbol));
        EXPECT_EQ(look.tint, ThemeColor(sample.tint));
        EXPECT_EQ(look.fill, ThemeColor(sample.tint).opacity(0.1));
        EXPECT_EQ(look.stroke, ThemeColor(sample.tint).opacity(0.2));
        EXPECT_EQ(look.cornerRadius, 8);
    }
    // Both looks have the same type, so any difference comes from the compact flag, which halves
    // the gap from 8 to 4 and shrinks the symbol.
    const MessageLook full = messageLook(*theme, MessageType::info, false);
    const MessageLook compact = messageLook(*theme, MessageType::info, true);
    EXPECT_EQ(full.gap, 8);
    EXPECT_EQ(compact.gap, 4);
    EXPECT_GT(full.symbolFont.pointSize, compact.symbolFont.pointSize);
}

TEST(MessageView, ALongMessageWrapsAndAClickReportsATap) {
    QWidget window;
    setTheme(&window, feedbackTheme());
    auto* shortOne = new MessageView(QStringLiteral("Saved"), MessageType::success, false, &window);
    // Replaces each of 40 letters with "word ", giving 200 characters, too long for one line at a
    // width of 240.
    auto* longOne = new MessageView(QString(40, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word ")),
                                    MessageType::error, false, &window);
    auto* empty = new MessageView(QString(), MessageType::info, false, &window);
    EXPECT_GT(longOne->heightForWidth(240), shortOne->heightForWidth(240)) << "wraps instead of cutting";
    // A banner without text must still take up some height.
    EXPECT_GT(empty->heightForWidth(240), 0);
    QSignalSpy taps(shortOne, &MessageView::tapped);
    // Gives the banner a real size first, because mouseClick aims at the widget's centre by
    // default.
    shortOne->resize(240, shortOne->heightForWidth(240));
    window.show();
    QTest::mouseClick(shortOne, Qt::LeftButton);
    EXPECT_EQ(taps.count(), 1);
}

// Follows one overlay through its whole course: shown, asked for again, fully in, then dismissed
// through the same function with false.
TEST(MessageOverlay, SlidesInFromTheTopAndOutAgain) {
    QWidget host;
    host.resize(400, 300);
    // A child counts as visible only while its ancestors are shown, so the host must be up before
    // the banner's visibility is checked.
    host.show();
    MessageOverlay* overlay = errorMessage(&host, QStringLiteral("Connection lost"), true);
    // Repeating the request returns the existing overlay instead of stacking a second one on the
    // host.
    EXPECT_EQ(errorMessage(&host, QStringLiteral("Connection lost"), true), overlay) << "one overlay per type";
    EXPECT_TRUE(overlay->banner()->isVisible());
    // Positions are checked only after the slide has ended, as the banner is still moving before
    // that.
    EXPECT_TRUE(Testing::waitUntil([&] { return overlay->progress() == 1.0; }));
    EXPECT_EQ(overlay->banner()->geometry().top(), 0);
    EXPECT_EQ(overlay->banner()->geometry().left(), 16);
    // The margin of 16 on both sides leaves 368 of the host's 400.
    EXPECT_EQ(overlay->banner()->geometry().width(), 400 - 32);
    errorMessage(&host, {}, false);
    EXPECT_TRUE(Testing::waitUntil([&] { return !overlay->banner()->isVisible(); }));
    // QRect's bottom is top + height - 1, so a value below 1 means the hidden banner reaches no
    // further than the host's first pixel row.
    EXPECT_LT(overlay->banner()->geometry().bottom(), 1);
}

// A header part appears when its optional holds a value, even an empty string, as the last case
// shows. The spacing of 8 applies once there is a title or a subtitle and drops to 0 when there is
// neither.
TEST(Container, HeaderRowsFollowTheModel) {
    struct Case {
        ContainerModel model;
        bool title;
        bool subtitle;
        double spacing;
    };
    const ContainerTheme theme = ContainerTheme::fromTheme(*feedbackTheme());
    const Case cases[] = {{{}, false, false, 0},
                          {{QStringLiteral("Positions"), std::nullopt, std::nullopt}, true, false, 8},
                          {{std::nullopt, QStringLiteral("This week"), std::nullopt}, false, true, 8},
                          {{QString(), std::nullopt, std::nullopt}, true, false, 8}};
    for (const Case& sample : cases) {
        const ContainerLook look = containerLook(theme, sample.model, false);
        EXPECT_EQ(look.title.has_value(), sample.title);
        EXPECT_EQ(look.subtitle.has_value(), sample.subtitle);
        EXPECT_EQ(look.spacing, sample.spacing);
        EXPECT_EQ(look.titleFont.weight, FontWeight::semibold);
    }
    EXPECT_EQ(theme.cornerRadius, 12);
    EXPECT_EQ(theme.padding, EdgeInsets::all(12));
    // Disabling changes the look through opacity: 0.6 against 1.0.
    EXPECT_EQ(containerLook(theme, {}, true).opacity, 0.6);
    EXPECT_EQ(containerLook(theme, {}, false).opacity, 1.0);
}

// Dimming is done with a graphics effect that exists only while the container is disabled.
TEST(Container, DimsWhenDisabledAndKeepsAnExplicitTheme) {
    QWidget window;
    setTheme(&window, feedbackTheme());
    auto* viewModel = ContainerViewModel::withTitle(QStringLiteral("Positions"), QStringLiteral("This week"), &window);
    auto* box = new Container(viewModel, new QLabel(QStringLiteral("content")), ContainerTheme::flat(), &window);
    EXPECT_EQ(box->effective(), ContainerTheme::flat());
    QSignalSpy changes(viewModel, &KitViewModel::changed);
    // Already the current value, so it must not signal.
    viewModel->setDisabled(false);
    EXPECT_EQ(changes.count(), 0);
    viewModel->setDisabled(true);
    auto* dimming = qobject_cast<QGraphicsOpacityEffect*>(box->graphicsEffect());
    // Fatal on failure, because the next line dereferences the pointer.
    ASSERT_NE(dimming, nullptr);
    EXPECT_DOUBLE_EQ(dimming->opacity(), 0.6);
    // Disabling the container dims its content but leaves that widget enabled.
    EXPECT_TRUE(box->content()->isEnabled());
    viewModel->setDisabled(false);
    // Enabling removes the effect altogether instead of setting it to full opacity. QWidget
    // deletes an effect it replaces, so the pointer taken above must not be used from here on.
    EXPECT_EQ(box->graphicsEffect(), nullptr);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("container.title"))->text(), QStringLiteral("Positions"));
}

TEST(Container, CaptionsReadOnTheShadowUnderAClearFace) {
    // A clear face without blur lays its shadow straight under the words.
    for (const ContainerTheme& preset : {ContainerTheme::flat(), ContainerTheme::hardShadow()}) {
        // Each preset gets its own window, so the lookup by object name finds that preset's
        // labels.
        QWidget window;
        setTheme(&window, feedbackTheme());
        new Container(ContainerViewModel::withTitle(QStringLiteral("Positions"), QStringLiteral("Three expire this week"),
                                                    &window),
                      new QLabel(QStringLiteral("content")), preset, &window);
        const ResolvedTheme theme(feedbackTheme(), ColorScheme::light);
        const QColor shadow = preset.shadowColor.resolved(theme.colorScheme());
        for (const char* name : {"container.title", "container.subtitle"}) {
            // Reads the colour the label really carries, after any adjustment the container made
            // for legibility.
            const QColor ink = window.findChild<QLabel*>(QLatin1String(name))->palette().color(QPalette::WindowText);
            for (const ColorRole role : {ColorRole::primaryBackground, ColorRole::secondaryBackground,
                                         ColorRole::tertiaryBackground}) {
                // Contrast needs opaque colours, so the layers are flattened from the bottom up:
                // white, the theme's background, then the shadow.
                const QColor ground = opaqueOver(shadow, opaqueOver(theme.color(role), Qt::white));
                // The ink may be translucent too, so it is laid over the same ground before
                // measuring. The ratio of 4.5 is the usual accessibility minimum for normal text.
                EXPECT_GE(contrastRatio(opaqueOver(ink, ground), ground), 4.5) << name << " on " << qPrintable(ground.name());
            }
        }
    }
}

TEST(HeroHeaderAndPopover, IdentifiersHeightAndDerivedThemes) {
    EXPECT_EQ(heroHeaderIdentifier(HeroHeaderModel::compact()), QStringLiteral("heroheader"));
    EXPECT_EQ(popoverIdentifier(PopoverModel::bottom()), QStringLiteral("popover"));
    EXPECT_EQ(popoverIdentifier({Qt::TopEdge, QString()}), QString()) << "an empty identifier is kept";
    EXPECT_NE(HeroHeaderModel::standard(), (HeroHeaderModel{300, true, QStringLiteral("other")}));
    const HeroHeaderTheme hero = HeroHeaderTheme::fromTheme(*feedbackTheme());
    // Fatal on failure, because the lines below index the list.
    ASSERT_EQ(hero.gradientColors.size(), 3);
    EXPECT_EQ(hero.gradientColors[0], ThemeColor(KitTests::kitBrand).opacity(0.3));
    EXPECT_EQ(hero.gradientColors[1], ThemeColor(KitTests::kitBrandSecondary).opacity(0.2));
    // The last stop is fully transparent, so the gradient fades out after the two brand colours.
    EXPECT_TRUE(hero.gradientColors[2].isClear());
    const PopoverTheme popover = PopoverTheme::fromTheme(*feedbackTheme());
    EXPECT_EQ(popover.padding, 12);
    EXPECT_EQ(popover.cornerRadius, 8);
    EXPECT_EQ(popover.shadow.radius, 16);
    // This window is neither shown nor given a theme or layout, so the header must have its height
    // and object name from the model as soon as it is constructed.
    QWidget window;
    auto* header = new HeroHeader(new HeroHeaderViewModel(HeroHeaderModel::compact(), &window), new QLabel(QStringLiteral("x")),
                                  std::nullopt, &window);
    EXPECT_EQ(header->height(), 200);
    EXPECT_EQ(header->objectName(), QStringLiteral("heroheader"));
}

} // namespace
