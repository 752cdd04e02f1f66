// The read archive on a real SQLite file in a temporary folder, its fallback
// to memory, and the connection filling its reads from it.
#include "RobinhoodTestSupport.h"

#include "Corvak/Robinhood/RobinhoodReadArchive.h"
#include "Corvak/Robinhood/SyncedRobinhoodReadRecord.h"
#include "platform/ObjectStore/Context.h"
#include "testing/TemporaryFolder.h"

#include <filesystem>

namespace {

using namespace RobinhoodTesting;
using Corvak::RobinhoodReadArchive;
using RobinhoodKit::RobinhoodReadRecord;
using RobinhoodKit::RobinhoodValue;
namespace fs = std::filesystem;

const QString owner = QStringLiteral("6F1C1A52-8F6E-4D7B-9A43-2F0C0E7D1A11");
const QString otherOwner = QStringLiteral("0B7E9B3E-52A4-4C1F-8F1D-9C3A2E6D4B22");

RobinhoodReadRecord finished(const std::string& tool, RobinhoodKit::RobinhoodArguments arguments,
                             std::optional<RobinhoodValue> value, std::optional<std::string> cursor = {}) {
    RobinhoodReadRecord record;
    record.key = RobinhoodReadRecord::keyFor(tool, arguments);
    record.name = tool;
    record.arguments = std::move(arguments);
    record.value = std::move(value);
    record.nextCursor = std::move(cursor);
    return record;
}

class RobinhoodReadArchiveTest : public RobinhoodTest {
protected:
    std::unique_ptr<RobinhoodReadArchive> openArchive(fs::path folder) {
        return std::make_unique<RobinhoodReadArchive>(RobinhoodReadArchive::Options{
            std::move(folder), &clock, [this](const QString& line) { printed << line; }});
    }

    fs::path archiveFolder() const { return fs::path(temporary.path().toStdString()) / "Robinhood"; }

    Testing::TemporaryFolder temporary;
    QStringList printed;
};

TEST_F(RobinhoodReadArchiveTest, KeepsEachOwnersReadsInKeyOrderAcrossReopening) {
    {
        auto archive = openArchive(archiveFolder());
        EXPECT_FALSE(archive->problem().has_value());
        EXPECT_FALSE(archive->isInMemory());
        const auto account = [](const char* number) { return RobinhoodKit::RobinhoodArguments{{"account_number", RobinhoodValue(number)}}; };
        archive->save(finished("get_equity_orders", account("acct|9"), RobinhoodValue(5), "c-1"), owner);
        archive->save(finished("get_equity_orders", account("acct|10"), RobinhoodValue("five")), owner);
        archive->save(finished("get_accounts", {}, RobinhoodValue(RobinhoodValue::Object{{"n", RobinhoodValue(1.5)}})), owner);
        archive->save(finished("get_accounts", {}, RobinhoodValue(true)), otherOwner);
        // Market data and reads without a value are never kept.
        archive->save(finished("get_equity_quotes", {}, RobinhoodValue(1)), owner);
        archive->save(finished("get_portfolio", {}, std::nullopt), owner);
    }
    // A local store: nothing to say about a cloud that is not here.
    EXPECT_TRUE(printed.isEmpty()) << printed.join(QLatin1Char('\n')).toStdString();

    auto archive = openArchive(archiveFolder());
    const auto records = archive->records(owner);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].key, "get_accounts|{}");
    EXPECT_EQ(records[1].key, "get_equity_orders|{account_number:acct|9}");
    EXPECT_EQ(records[2].key, "get_equity_orders|{account_number:acct|10}");
    EXPECT_EQ(records[1].value, RobinhoodValue(5));
    EXPECT_EQ(records[1].nextCursor, "c-1");
    EXPECT_EQ(records[1].arguments, (RobinhoodKit::RobinhoodArguments{{"account_number", RobinhoodValue("acct|9")}}));
    EXPECT_EQ(records[2].value, RobinhoodValue("five"));
    EXPECT_EQ(records[0].savedAt, testStart);
    EXPECT_FALSE(records[0].isLoading);
    EXPECT_FALSE(records[0].error.has_value());
    EXPECT_EQ(archive->records(otherOwner).size(), 1u);
    EXPECT_TRUE(archive->records(QStringLiteral("NOBODY")).empty());
}

TEST_F(RobinhoodReadArchiveTest, TheStoreIsOwnerOnly) {
    auto archive = openArchive(archiveFolder());
    archive->save(finished("get_accounts", {}, RobinhoodValue(1)), owner);
    EXPECT_EQ(fs::status(archiveFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(archive->storeFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RobinhoodReadArchiveTest, SavingAgainUpdatesTheOneRowAndKeepsItsCreationTime) {
    auto archive = openArchive(archiveFolder());
    archive->save(finished("get_accounts", {}, RobinhoodValue(1)), owner);
    clock.advance(60s);
    archive->save(finished("get_accounts", {}, RobinhoodValue(2)), owner);

    auto container = ObjectStore::Container::open(
        ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<Corvak::SyncedRobinhoodReadRecord>()),
        ObjectStore::Configuration{RobinhoodReadArchive::storeName, archive->storeFile()});
    ASSERT_TRUE(container.has_value());
    ObjectStore::Context context(*container);
    auto rows = context.fetch(ObjectStore::FetchDescriptor<Corvak::SyncedRobinhoodReadRecord>());
    ASSERT_TRUE(rows && rows->size() == 1u);
    EXPECT_EQ((*rows)[0]->createdAt, testStart);
    EXPECT_EQ((*rows)[0]->fetchedAt, testStart + 60s);
    EXPECT_EQ((*rows)[0]->payloadJSON->string(), "2");

    // Rows a newer build or another machine wrote that this one cannot use are skipped, and kept.
    Corvak::SyncedRobinhoodReadRecord unreadable;
    unreadable.ownerUserID = owner.toStdString();
    unreadable.recordKey = "get_alerts|{}";
    unreadable.toolName = "get_alerts";
    unreadable.payloadJSON = ObjectStore::Bytes(std::string("{not json"));
    context.insert(unreadable);
    Corvak::SyncedRobinhoodReadRecord retired = unreadable;
    retired.id = ObjectStore::Uuid::random();
    retired.recordKey = retired.toolName = "get_retired_tool";
    retired.payloadJSON = ObjectStore::Bytes(std::string("1"));
    context.insert(retired);
    ASSERT_TRUE(context.save().has_value());
    const auto records = archive->records(owner);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].value, RobinhoodValue(2));
}

TEST_F(RobinhoodReadArchiveTest, FallsBackToMemoryWithTheProblemText) {
    ASSERT_TRUE(temporary.writeFile(QStringLiteral("blocker"), "a file, not a folder"));
    auto archive = openArchive(fs::path(temporary.filePath(QStringLiteral("blocker")).toStdString()) / "Robinhood");
    EXPECT_TRUE(archive->isInMemory());
    EXPECT_EQ(archive->problem(), QString::fromUtf8(RobinhoodReadArchive::problemText));
    EXPECT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.value(0).startsWith(QStringLiteral("[RobinhoodSavedData] Saved Robinhood data could not be opened: ")));
    archive->save(finished("get_accounts", {}, RobinhoodValue(7)), owner);
    const auto records = archive->records(owner);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].value, RobinhoodValue(7));
}

TEST(RobinhoodReadArchiveKeyOrder, ComparesDigitRunsByValueAndIgnoresCase) {
    EXPECT_TRUE(RobinhoodReadArchive::keyPrecedes("a|9", "a|10"));
    EXPECT_FALSE(RobinhoodReadArchive::keyPrecedes("a|10", "a|9"));
    EXPECT_TRUE(RobinhoodReadArchive::keyPrecedes("Get_A", "get_b"));
    EXPECT_FALSE(RobinhoodReadArchive::keyPrecedes("get_a", "GET_A"));
    EXPECT_TRUE(RobinhoodReadArchive::keyPrecedes("a|007", "a|8"));
    EXPECT_TRUE(RobinhoodReadArchive::keyPrecedes("a", "a|1"));
}

TEST_F(RobinhoodReadArchiveTest, TheConnectionShowsArchivedReadsUntilFreshOnesArrive) {
    auto archive = openArchive(archiveFolder());
    {
        auto service = makeService(archive.get());
        signIn(*service, ada);
        run(service->loadSection(RobinhoodKit::RobinhoodReadSection::overview));
    }
    const auto saved = archive->records(Corvak::RobinhoodCredentialStore::accountName(ada));
    ASSERT_EQ(saved.size(), 2u);

    clock.advance(3600s);
    auto service = makeService(archive.get());
    run(service->setUser(ada));
    ASSERT_TRUE(service->state().isConnected());
    ASSERT_EQ(service->reads().size(), 2u);
    EXPECT_EQ(service->reads()[0].savedAt, testStart);
    EXPECT_EQ(service->readFacts().accountNumbers, std::vector<std::string>{"5XY12345"});
    EXPECT_EQ(service->readFacts().equityHoldings, std::vector<std::string>{"AAPL"});
}

} // namespace
