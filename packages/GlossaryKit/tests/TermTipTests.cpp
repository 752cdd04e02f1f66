#include "GlossaryKit/TermLibrary.h"
#include "GlossaryKit/TermTip.h"

#include <gtest/gtest.h>

namespace {

using namespace GlossaryKit;

TEST(TermTip, TakesItsTextsAndImageFromTheGlossary) {
    struct Case {
        TermTip tip;
        std::string title;
        std::optional<std::string> message;
        std::optional<std::string> image;
    };
    const std::vector<Case> cases{
        {TermTips::delta, "Delta", "How much an option moves when the stock moves $1", "textformat.abc"},
        {TermTips::zeroDTE, "0DTE (Zero Days to Expiration)", "Options expiring the same day they're traded", "clock"},
        {TermTips::itm, "In the Money (ITM)", "An option with intrinsic value", "doc.text"},
        {TermTip{"foo"}, "foo", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tip.title(), c.title) << c.tip.termKey;
        EXPECT_EQ(c.tip.message(), c.message) << c.tip.termKey;
        EXPECT_EQ(c.tip.image(), c.image) << c.tip.termKey;
        EXPECT_EQ(c.tip.actions(), (std::vector<TipAction>{{0, "learn-more", "Learn More"}})) << c.tip.termKey;
    }
}

TEST(TermTips, CatalogueNamesTermsOfTheGlossaryInOrder) {
    std::vector<std::string> keys;
    for (const auto& tip : TermTips::all()) {
        keys.push_back(tip.termKey);
        const auto term = TermLibrary::termForKey(tip.termKey);
        ASSERT_TRUE(term) << tip.termKey;
        EXPECT_EQ(tip.title(), term->displayName);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"delta", "dte", "0dte", "spread", "volume", "open-interest", "strike",
                                              "premium", "theta", "gamma", "itm", "otm", "atm"}));
}

} // namespace
