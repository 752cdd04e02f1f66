// A smoke test of the real Secret Service through QtKeychain: it stores, reads
// back and deletes a password. It needs a D-Bus session bus with an unlocked
// Secret Service (scripts/test provides a private one with gnome-keyring) and
// fails, rather than skips, without one, so a broken test environment shows.
#include "testing/WaitUntil.h"

#include <qt6keychain/keychain.h>

#include <QUuid>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Runs a job to its end; the job reports through `finished`.
bool run(QKeychain::Job& job) {
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, [&] { finished = true; });
    job.start();
    return Testing::waitUntil([&] { return finished; }, 20s);
}

TEST(Keychain, StoresReadsAndDeletesAPasswordInTheSecretService) {
    const QString service = QStringLiteral("CorvakTests-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString key = QStringLiteral("refresh-token");
    const QString secret = QStringLiteral("r3fr3sh-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    QKeychain::WritePasswordJob write(service);
    write.setAutoDelete(false);
    write.setKey(key);
    write.setTextData(secret);
    ASSERT_TRUE(run(write));
    ASSERT_EQ(write.error(), QKeychain::NoError) << write.errorString().toStdString();

    QKeychain::ReadPasswordJob read(service);
    read.setAutoDelete(false);
    read.setKey(key);
    ASSERT_TRUE(run(read));
    ASSERT_EQ(read.error(), QKeychain::NoError) << read.errorString().toStdString();
    EXPECT_EQ(read.textData(), secret);

    QKeychain::DeletePasswordJob remove(service);
    remove.setAutoDelete(false);
    remove.setKey(key);
    ASSERT_TRUE(run(remove));
    ASSERT_EQ(remove.error(), QKeychain::NoError) << remove.errorString().toStdString();

    QKeychain::ReadPasswordJob readAgain(service);
    readAgain.setAutoDelete(false);
    readAgain.setKey(key);
    ASSERT_TRUE(run(readAgain));
    EXPECT_EQ(readAgain.error(), QKeychain::EntryNotFound) << readAgain.errorString().toStdString();
}

} // namespace
