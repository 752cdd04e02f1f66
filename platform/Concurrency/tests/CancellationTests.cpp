/*
 * Checks how cancellation travels from a CancellationSource through its tokens to registered
 * callbacks and linked sources. Callbacks run inside the call to cancel(), on the thread that
 * makes it, so the tests can check their effects as soon as it returns. A registration keeps its
 * callback attached only while it is alive, which is why the tests hold on to registrations they
 * never use again.
 */
#include "platform/Concurrency/CancellationSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Concurrency::CancellationRegistration;
using Concurrency::CancellationSource;
using Concurrency::CancellationToken;

TEST(Cancellation, ADefaultTokenIsNeverCancelled) {
    const CancellationToken token;
    EXPECT_FALSE(token.isCancelled());
    EXPECT_FALSE(token.canBeCancelled());
    bool called = false;
    // A token without a source has nothing that could ever call back, so the registration comes
    // back inactive.
    const auto registration = token.onCancelled([&called] { called = true; });
    EXPECT_FALSE(registration.isActive());
    EXPECT_FALSE(called);
}

TEST(Cancellation, CancelIsIdempotentAndReachesEveryToken) {
    CancellationSource source;
    const auto before = source.token();
    EXPECT_TRUE(before.canBeCancelled());
    EXPECT_FALSE(before.isCancelled());

    // The result tells the call that did the cancelling from later ones that found it done. Tokens
    // handed out before and after must both see it.
    EXPECT_TRUE(source.cancel());
    EXPECT_FALSE(source.cancel());

    EXPECT_TRUE(source.isCancelled());
    EXPECT_TRUE(before.isCancelled());
    EXPECT_TRUE(source.token().isCancelled());
}

TEST(Cancellation, CallbacksRunOnceInsideTheFirstCancel) {
    CancellationSource source;
    std::vector<int> calls;
    const auto first = source.token().onCancelled([&calls] { calls.push_back(1); });
    const auto second = source.token().onCancelled([&calls] { calls.push_back(2); });
    EXPECT_TRUE(first.isActive());
    EXPECT_TRUE(calls.empty());

    source.cancel();
    // Sorted so that the test does not depend on the order in which callbacks run.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    source.cancel();
    EXPECT_EQ(calls.size(), 2u);
}

TEST(Cancellation, ACallbackRegisteredAfterCancellationRunsAtOnce) {
    CancellationSource source;
    source.cancel();
    int calls = 0;
    const auto registration = source.token().onCancelled([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(Cancellation, DroppingTheRegistrationUnregisters) {
    CancellationSource source;
    int kept = 0;
    int dropped = 0;
    const auto keep = source.token().onCancelled([&kept] { ++kept; });
    // Two ways to let go of a registration: this one is moved into a local that dies at the
    // closing brace, the next is reset explicitly. Neither may disturb `keep`.
    auto drop = source.token().onCancelled([&dropped] { ++dropped; });
    auto reset = source.token().onCancelled([&dropped] { ++dropped; });

    { const auto gone = std::move(drop); }
    reset.reset();
    EXPECT_FALSE(reset.isActive());
    source.cancel();

    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

TEST(Cancellation, ACallbackMayDropItsOwnRegistrationAndOthersStillRun) {
    CancellationSource source;
    // The optional exists before the callback does, so the lambda can refer to it and later
    // destroy the registration stored in it, while cancel() is still running that very callback.
    std::optional<CancellationRegistration> self;
    int others = 0;
    const auto before = source.token().onCancelled([&others] { ++others; });
    self = source.token().onCancelled([&self] { self.reset(); });
    // One callback is registered before the self-removing one and one after, so whichever way
    // cancel() walks the list, at least one still has to run after the removal.
    const auto after = source.token().onCancelled([&others] { ++others; });

    source.cancel();

    EXPECT_FALSE(self.has_value());
    EXPECT_EQ(others, 2);
}

TEST(Cancellation, CallbacksRunOnTheCancellingThread) {
    CancellationSource source;
    std::promise<std::thread::id> ranOn;
    const auto registration =
        source.token().onCancelled([&ranOn] { ranOn.set_value(std::this_thread::get_id()); });

    std::thread canceller([&source] { source.cancel(); });
    // Read before join(), because a joined thread no longer has an id to compare with.
    const auto cancellerId = canceller.get_id();
    canceller.join();

    EXPECT_EQ(ranOn.get_future().get(), cancellerId);
    EXPECT_TRUE(source.token().isCancelled());
}

TEST(Cancellation, ALinkedSourceFollowsItsParentButNotTheOtherWayRound) {
    CancellationSource parent;
    CancellationSource child(parent.token());
    CancellationSource sibling(parent.token());

    // Cancelling a child stays local: neither the parent nor a sibling on the same parent token is
    // affected.
    EXPECT_TRUE(child.cancel());
    EXPECT_FALSE(parent.isCancelled());
    EXPECT_FALSE(sibling.isCancelled());

    parent.cancel();
    EXPECT_TRUE(sibling.isCancelled());

    // Linking to a parent that is already cancelled gives a source that starts out cancelled.
    CancellationSource late(parent.token());
    EXPECT_TRUE(late.isCancelled());

    // A parent token that can never be cancelled adds nothing, but the source still has a
    // cancellation of its own.
    CancellationSource unlinked{CancellationToken{}};
    EXPECT_FALSE(unlinked.isCancelled());
    EXPECT_TRUE(unlinked.token().canBeCancelled());
}

TEST(Cancellation, AMovedLinkedSourceStillFollowsItsParent) {
    CancellationSource parent;
    CancellationSource original(parent.token());
    // Taken before the move, so the test also shows that existing tokens stay tied to the state
    // that moved, not to the emptied object.
    const auto token = original.token();
    CancellationSource moved(std::move(original));

    parent.cancel();

    EXPECT_TRUE(moved.isCancelled());
    EXPECT_TRUE(token.isCancelled());
}

} // namespace
