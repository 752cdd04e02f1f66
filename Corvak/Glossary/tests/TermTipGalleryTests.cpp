// The term tips' preview: each tip's card carries what the glossary answers
// for its key, and "Learn More" opens the term's page on the preview's stack.
#include "Corvak/Glossary/TermNavigationStack.h"
#include "Corvak/Glossary/TermTipGallery.h"
#include "GlossaryKit/TermLibrary.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Corvak;

// Runs the same checks for known and unknown keys, then splits on what only a known term can
// supply.
TEST(TermTipPreview, CarriesTheGlossarysAnswerForEachKey) {
    const struct {
        const char* key;
        bool known;
    } cases[] = {{"delta", true}, {"0dte", true}, {"open-interest", true}, {"atm", true}, {"no-such-term", false}};
    for (const auto& c : cases) {
        // Adds the key to each failure message, since the loop repeats the same checks.
        SCOPED_TRACE(c.key);
        const std::vector<TermTipPreview> previews = termTipPreviews({GlossaryKit::TermTip{c.key}});
        ASSERT_EQ(previews.size(), 1u);
        const TermTipPreview& preview = previews.front();
        EXPECT_EQ(preview.termKey, QString::fromLatin1(c.key));
        // The action is offered for an unknown key as well; whether it leads to a page depends on
        // termID.
        EXPECT_EQ(preview.actions, (QList<TermTipPreview::Action>{{QStringLiteral("learn-more"), QStringLiteral("Learn More")}}));
        const auto term = GlossaryKit::TermLibrary::termForKey(c.key);
        // Checks the table against the library first, so that term can be dereferenced below
        // wherever known is true.
        ASSERT_EQ(term.has_value(), c.known);
        if (c.known) {
            EXPECT_EQ(preview.title, QString::fromStdString(term->displayName));
            // Comparing an optional with a plain string also fails when the optional is empty, so
            // presence needs no check of its own.
            EXPECT_EQ(preview.message, QString::fromStdString(term->definitionShort));
            EXPECT_EQ(preview.image, QString::fromUtf8(GlossaryKit::icon(term->category).data(), static_cast<qsizetype>(GlossaryKit::icon(term->category).size())));
            EXPECT_EQ(preview.termID, QString::fromStdString(term->id));
        } else {
            EXPECT_EQ(preview.title, QStringLiteral("no-such-term")) << "an unknown key is its own title";
            EXPECT_FALSE(preview.message);
            EXPECT_FALSE(preview.image);
            EXPECT_FALSE(preview.termID);
        }
    }
}

TEST(TermTipGallery, ShowsEveryTipAndLearnMoreOpensTheTermsPage) {
    std::unique_ptr<TermNavigationStack> stack(TermTipGallery::section());
    const std::vector<GlossaryKit::TermTip> tips = GlossaryKit::TermTips::all();
    // A fixed count, which has to be changed along with the catalogue when a tip is added or
    // removed.
    ASSERT_EQ(tips.size(), 13u);
    for (const GlossaryKit::TermTip& tip : tips) {
        SCOPED_TRACE(tip.termKey);
        // Cards are found by the term key in their object name, at any depth below the stack.
        auto* card = stack->findChild<QWidget*>(QStringLiteral("termTip-") + QString::fromStdString(tip.termKey));
        ASSERT_NE(card, nullptr);
        auto* title = card->findChild<QLabel*>(QStringLiteral("termTipTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QString::fromStdString(tip.title()));
        EXPECT_NE(card->findChild<QAbstractButton*>(QStringLiteral("termTipAction-learn-more")), nullptr);
    }
    auto* gamma = stack->findChild<QWidget*>(QStringLiteral("termTip-gamma"));
    ASSERT_NE(gamma, nullptr);
    gamma->findChild<QAbstractButton*>(QStringLiteral("termTipAction-learn-more"))->click();
    const auto term = GlossaryKit::TermLibrary::termForKey("gamma");
    ASSERT_TRUE(term);
    // The path must hold the id the glossary gives for the key, as the route does not carry the
    // key itself.
    EXPECT_EQ(stack->path(), (QList<TermLibraryRoute>{{QString::fromStdString(term->id)}}));
}

} // namespace
