// The testing cards: when a plan card counts as complete, the section card's
// bubble, the item card's status button reporting the next status without
// changing its own, the quick test card's dots and mark, and the banner's
// button only with somewhere to go.
#include "QATestingKit/Views/QATestingCards.h"
#include "QATestingKit/Views/QAThemedParts.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace QATestingKit;

// A status colour written on a surface tinted with a status colour (the
// flagged banner's red at 10 %), on a plain one, and on two nested ones reads
// at 4.5 : 1 on what shows under it.
TEST(QAThemedText, AStatusColourReadsOnTheSurfacesItLiesOn) {
    using PeloxComponents::ColorRole;
    // Builds a colour function in the form a surface takes: the red is looked up when a theme is
    // given, not when the row is made.
    const auto tint = [](double opacity) -> QAColor {
        return [opacity](const ResolvedTheme& theme) {
            QColor red = theme.resolve(PeloxComponents::SystemColors::red());
            // The opacity scales the alpha the red already has. With 0.1, an opaque red ends at
            // 0.1, and one at 0.5 would end at 0.05.
            red.setAlphaF(red.alphaF() * opacity);
            return red;
        };
    };
    // A null inner colour means the text lies directly on the outer surface. Otherwise a second
    // surface is nested between them.
    const struct {
        const char* name;
        QATestStatus status;
        QAColor outer;
        QAColor inner;
    } rows[] = {{"failed on the red tint", QATestStatus::failed, roleColor(ColorRole::secondaryBackground), tint(0.1)},
                {"failed on a plain card", QATestStatus::failed, roleColor(ColorRole::primaryBackground), nullptr},
                {"skipped on a plain card", QATestStatus::skipped, roleColor(ColorRole::secondaryBackground), nullptr},
                {"blocked on the red tint", QATestStatus::blocked, roleColor(ColorRole::primaryBackground), tint(0.1)},
                {"passed on the red tint", QATestStatus::passed, roleColor(ColorRole::primaryBackground), tint(0.1)}};
    for (const auto& row : rows) {
        QASurface outer(row.outer, QACorner::medium);
        // The inner surface and the text are children of the outer one, which lives on the stack
        // and deletes them at the end of each round.
        QASurface* inner = row.inner ? new QASurface(row.inner, QACorner::medium, &outer) : nullptr;
        auto* text = new QAText(QStringLiteral("Flagged for Review"), PeloxComponents::FontRole::caption,
                                statusColorOf(row.status), inner != nullptr ? inner : &outer);
        outer.show();
        const ResolvedTheme& theme = PeloxComponents::resolvedTheme(&outer);
        // The ground is rebuilt in the order it is painted: page background, outer surface, then
        // inner surface. Changing that order would give a different colour wherever a layer lets
        // the one below show through.
        QColor ground = theme.color(ColorRole::primaryBackground);
        // The lowest layer is made opaque, since a contrast ratio has no meaning while something
        // unknown still shines through.
        ground.setAlpha(255);
        ground = PeloxComponents::opaqueOver(row.outer(theme), ground);
        if (row.inner) {
            ground = PeloxComponents::opaqueOver(row.inner(theme), ground);
        }
        // The text colour may be translucent too, so it is laid over the ground before the
        // comparison. The palette is read from the label itself, which tests the colour in use and
        // not the one asked for.
        const QColor ink = PeloxComponents::opaqueOver(text->palette().color(QPalette::WindowText), ground);
        // The ratio of 4.5 is the WCAG AA minimum for text of normal size. The row's name and the
        // final ink colour go into the failure message.
        EXPECT_GE(PeloxComponents::contrastRatio(ink, ground), 4.5) << row.name << ": " << ink.name().toStdString();
    }
}

TEST(QATestingCards, APlanCardIsCompleteOnlyWithItemsAllDone) {
    const struct {
        int completed;
        int total;
        bool complete;
    } rows[] = {{0, 0, false}, {3, 0, false}, {4, 5, false}, {5, 5, true}, {7, 5, true}};
    for (const auto& row : rows) {
        QATestPlanCard card(QStringLiteral("Plan"), QStringLiteral("1.0"), QStringLiteral("About"), row.completed, row.total);
        EXPECT_EQ(card.isComplete(), row.complete) << row.completed << "/" << row.total;
        // An incomplete card does not contain the seal at all, so looking for the widget is enough
        // and its visibility need not be checked.
        EXPECT_EQ(card.findChild<QWidget*>(QStringLiteral("qaPlanCardSeal")) != nullptr, row.complete);
    }
}

TEST(QATestingCards, TheSectionCardsBubbleFollowsProgressOrTheCallersSymbol) {
    QATestSectionCard empty(QStringLiteral("Empty"), 0, 0);
    // For 0 of 0 the bubble stays empty. Comparing the two figures alone would call this section
    // done, as they are equal.
    EXPECT_EQ(empty.bubbleSymbol(), QStringLiteral("circle"));
    EXPECT_EQ(empty.findChild<QLabel*>(QStringLiteral("qaSectionCardCount"))->text(), QStringLiteral("0/0"));
    QATestSectionCard half(QStringLiteral("Half"), 4, 8);
    EXPECT_EQ(half.bubbleSymbol(), QStringLiteral("circle.lefthalf.filled"));
    QATestSectionCard done(QStringLiteral("Done"), 8, 8);
    EXPECT_EQ(done.bubbleSymbol(), QStringLiteral("checkmark.circle.fill"));
    QATestSectionCard own(QStringLiteral("Own"), 4, 8, QStringLiteral("bolt.fill"));
    // The caller's symbol wins over progress: the same 4 of 8 gave the half-filled circle above.
    EXPECT_EQ(own.bubbleSymbol(), QStringLiteral("bolt.fill"));
}

TEST(QATestingCards, TheItemCardReportsTheNextStatusAndKeepsItsOwn) {
    const struct {
        QATestStatus status;
        QATestStatus next;
    } rows[] = {{QATestStatus::pending, QATestStatus::passed},
                {QATestStatus::passed, QATestStatus::failed},
                {QATestStatus::failed, QATestStatus::pending},
                {QATestStatus::skipped, QATestStatus::pending},
                {QATestStatus::blocked, QATestStatus::pending}};
    for (const auto& row : rows) {
        // Empty until the callback runs, so a press that reports nothing is told apart from one
        // that reports pending.
        std::optional<QATestStatus> reported;
        int feedback = 0;
        QATestItemCard card(QStringLiteral("Item"), row.status, false, true, false,
                            [&](QATestStatus next) { reported = next; }, [&] { ++feedback; });
        card.findChild<QToolButton*>(QStringLiteral("qaItemCardStatus"))->click();
        EXPECT_EQ(reported, row.next) << int(row.status);
        card.findChild<QToolButton*>(QStringLiteral("qaItemCardFeedback"))->click();
        EXPECT_EQ(feedback, 1);
        auto* symbol = card.findChild<QASymbolButton*>(QStringLiteral("qaItemCardStatus"));
        // After the press the symbol is still that of the status the card was built with. The
        // owner has to act on the report for anything to change on screen.
        EXPECT_EQ(symbol->symbol(), QString::fromLatin1(statusSymbol(row.status)));
        // Only a passed item is struck through. Skipped, failed and blocked ones keep plain text.
        EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("qaItemCardText"))->property("struckThrough").toBool(),
                  row.status == QATestStatus::passed);
    }
}

TEST(QATestingCards, TheQuickTestCardShowsADotPerStepAndItsMark) {
    const struct {
        int steps;
        int done;
        const char* mark;
    } rows[] = {{0, 0, "checkmark.circle.fill"}, {5, 2, "bolt.fill"}, {5, 5, "checkmark.circle.fill"}, {3, 4, "checkmark.circle.fill"}};
    for (const auto& row : rows) {
        QAQuickTestCard card(QStringLiteral("Smoke"), QStringLiteral("Quick"), row.steps, row.done);
        // The dots follow the number of steps and not the number done, so 4 done of 3 still draws
        // three.
        EXPECT_EQ(card.findChildren<QWidget*>(QStringLiteral("qaQuickTestDot")).size(), row.steps);
        EXPECT_EQ(card.findChild<QASymbol*>(QStringLiteral("qaQuickTestCardMark"))->symbol(), QString::fromLatin1(row.mark));
    }
}

TEST(QATestingCards, TheBannerOffersGoToFeatureOnlyWithSomewhereToGo) {
    // A feature name is given here but no callback, and the name alone brings no button.
    QAHowToAccessBanner plain(QStringLiteral("Open the chain"), QStringLiteral("optionsPicker"), {});
    EXPECT_EQ(plain.findChild<QToolButton*>(QStringLiteral("qaBannerGoToFeature")), nullptr);
    int opened = 0;
    // The reverse case: no feature name but a callback. The button appears, so the callback is
    // what decides.
    QAHowToAccessBanner linked(QStringLiteral("Open the chain"), std::nullopt, [&] { ++opened; });
    linked.findChild<QToolButton*>(QStringLiteral("qaBannerGoToFeature"))->click();
    EXPECT_EQ(opened, 1);
}

} // namespace
