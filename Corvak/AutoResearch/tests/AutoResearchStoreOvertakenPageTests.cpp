// The auto-research store on a scripted source when a "Load more" page is
// overtaken while it is read: a resync that restarts the feed asks for the page
// again at the depth the reader had; a choice of the reader (a filter, another
// night) starts over without it.
#include "Corvak/AutoResearch/tests/AutoResearchStoreFixture.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using namespace AutoResearchStoreTesting;
using namespace Corvak;
using namespace Corvak::AutoResearchTesting;
using Json = Coding::Json;
using Decision = AutoResearchKit::AttemptDecision;

// What overtakes a "Load more" page while it is read, and what the feed holds
// once every read has answered: a resync that restarts the feed keeps the depth
// the reader asked for; a choice of the reader (a filter, another night) does not.
TEST_F(AutoResearchStoreTest, ALoadMorePageOvertakenByAResyncIsAskedForAgain) {
    enum class Overtaken { nothing, fullCatchUp, refresh, decisionFilter, nightSwitch };
    struct Case {
        const char* name;
        Overtaken overtaken;
        // The read the store asks again for (attempt below this number), if any.
        std::optional<std::int64_t> askedAgainBelow;
        std::size_t feedSize;
        std::int64_t newest;
        std::int64_t oldest;
    };
    const Case cases[] = {
        {"no overtaking: the page lands", Overtaken::nothing, std::nullopt, 400, 400, 1},
        {"a full catch-up restarts the feed", Overtaken::fullCatchUp, 451, 400, 650, 251},
        {"a night refresh reads a new first page", Overtaken::refresh, 201, 400, 400, 1},
        {"a filter change starts over", Overtaken::decisionFilter, std::nullopt, 10, 400, 310},
        {"a night switch starts over", Overtaken::nightSwitch, std::nullopt, 3, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source = std::make_shared<ScriptedAutoResearchSource>();
        AutoResearchStore local(source);
        tasks.clear();
        const auto answerRead = [&](const std::shared_ptr<PendingRead>& read, const Json& rows) {
            ASSERT_TRUE(read);
            read->settle(body(rows));
            drain();
        };
        tasks.push_back(local.loadNight(QStringLiteral("a")));
        drain();
        answerRead(source->waitingFor("autoresearch_nights", "tag", "eq", "a"), Json::array({nightRow("a", "running")}));
        answerRead(source->waitingFor("autoresearch_candidates", "tag", "eq", "a"), Json::array());
        answerRead(source->waitingFor("autoresearch_attempts", "tag", "eq", "a"), attemptRows("a", 400, 201));
        answerRead(source->waitingFor("autoresearch_attempts", "tag", "eq", "a"), Json::array()); // keeps
        ASSERT_TRUE(local.hasMoreAttempts());

        tasks.push_back(local.loadMore(QStringLiteral("a")));
        drain();
        const auto asked = source->waitingFor("autoresearch_attempts", "attempt", "lt", "201");
        ASSERT_TRUE(asked);

        switch (c.overtaken) {
        case Overtaken::nothing: break;
        case Overtaken::fullCatchUp: {
            const auto request = local.catchUpRequest(QStringLiteral("a"));
            ASSERT_TRUE(request);
            local.applyCatchUp(*request, AutoResearchKit::decodeRows<AutoResearchKit::AutoResearchAttempt>(
                                             body(attemptRows("a", 650, 451)).toStdString())
                                             .value());
            drain();
            break;
        }
        case Overtaken::refresh:
            tasks.push_back(local.loadNight(QStringLiteral("a")));
            drain();
            answerRead(source->waitingFor("autoresearch_nights", "tag", "eq", "a"), Json::array({nightRow("a", "running")}));
            answerRead(source->waitingFor("autoresearch_candidates", "tag", "eq", "a"), Json::array());
            // The refresh's first page: the oldest waiting attempts read after the asked page.
            for (const auto& read : source->waiting()) {
                if (read->read.table == "autoresearch_attempts" && read != asked && !read->read.orFilter) {
                    answerRead(read, attemptRows("a", 400, 201));
                    break;
                }
            }
            break;
        case Overtaken::decisionFilter:
            tasks.push_back(local.applyDecisionFilter(Decision::keep, QStringLiteral("a")));
            drain();
            answerRead(source->waitingFor("autoresearch_attempts", "decision", "eq", "KEEP"),
                       [] {
                           Json rows = Json::array();
                           for (std::int64_t n = 400; n >= 310; n -= 10) {
                               rows.push_back(attemptRow("a", n, "KEEP"));
                           }
                           return rows;
                       }());
            break;
        case Overtaken::nightSwitch:
            tasks.push_back(local.loadNight(QStringLiteral("b")));
            drain();
            answerRead(source->waitingFor("autoresearch_nights", "tag", "eq", "b"), Json::array({nightRow("b", "done")}));
            answerRead(source->waitingFor("autoresearch_candidates", "tag", "eq", "b"), Json::array());
            answerRead(source->waitingFor("autoresearch_attempts", "tag", "eq", "b"), attemptRows("b", 3, 1));
            break;
        }

        // The page asked for first answers now: late unless nothing overtook it.
        answerRead(asked, attemptRows("a", 200, 1));
        std::shared_ptr<PendingRead> again;
        for (const auto& read : source->waiting()) {
            for (const auto& filter : read->read.filters) {
                if (read->read.table == "autoresearch_attempts" && filter.column == "attempt" && filter.op == "lt") {
                    again = read;
                }
            }
        }
        if (c.askedAgainBelow) {
            ASSERT_TRUE(again) << "the dropped page was not asked for again";
            EXPECT_TRUE(std::any_of(again->read.filters.begin(), again->read.filters.end(), [&](const auto& filter) {
                return filter.column == "attempt" && filter.value == std::to_string(*c.askedAgainBelow);
            }));
            answerRead(again, attemptRows("a", *c.askedAgainBelow - 1, std::max<std::int64_t>(1, *c.askedAgainBelow - 200)));
        } else {
            EXPECT_FALSE(again) << "a page was read that nobody asked for";
        }
        // Whatever else is still waiting (keeps, trades) answers empty.
        for (const auto& read : source->waiting()) {
            answerRead(read, Json::array());
        }
        EXPECT_EQ(local.attempts().size(), c.feedSize);
        ASSERT_FALSE(local.attempts().empty());
        EXPECT_EQ(local.attempts().front().attempt, c.newest);
        EXPECT_EQ(local.attempts().back().attempt, c.oldest);
        EXPECT_FALSE(local.isLoadingAttempts());
        tasks.clear();
    }
}

} // namespace
