/*
 * Runs the tip store's settings work on Qt's global thread pool and hands back a future that
 * finishes once the attempt is over, whether it worked or not. The overloads without a store pass
 * the shared one to the overloads that take one.
 */
#include "Corvak/Glossary/TermTipConfiguration.h"

#include "Corvak/Glossary/TipStore.h"

#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>

namespace Corvak::TermTipConfiguration {

namespace {

// One line on standard output; the error stops here.
void report(const char* prefix, const QString& error) {
    std::fprintf(stdout, "%s%s\n", prefix, error.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

QFuture<void> configure(TipStore& store) {
    // The store is captured by reference, so it must outlive the work behind the returned future.
    return QtConcurrent::run([&store] {
        const auto result = store.configure({.displayFrequency = TipStore::DisplayFrequency::immediate,
                                             .datastoreLocation = TipStore::DatastoreLocation::applicationDefault});
        if (!result) report("Failed to configure TipKit: ", result.error());
    });
}

QFuture<void> configure() {
    return configure(TipStore::shared());
}

QFuture<void> resetTips(TipStore& store) {
    return QtConcurrent::run([&store] {
        if (const auto result = store.resetDatastore(); !result) report("Failed to reset tips: ", result.error());
    });
}

QFuture<void> resetTips() {
    return resetTips(TipStore::shared());
}

} // namespace Corvak::TermTipConfiguration
