#include "Fixtures.h"

#include "Corvak/Persistence/AppUser.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "Corvak/Persistence/DashboardItem.h"
#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "Corvak/Persistence/ProjectItem.h"
#include "Corvak/Persistence/StraddleBacktestRun.h"
#include "Corvak/Persistence/TaskItem.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace PersistenceTest {

using namespace Corvak;

namespace {

ObjectStore::Uuid uuid(const char* text) { return *ObjectStore::Uuid::fromString(text); }

Clock::Instant day(int dayOfMarch2026) {
    // 2026-03-01 12:00:00 UTC plus whole days.
    return Clock::fromEpochMilliseconds(1'772'366'400'000) + std::chrono::hours(24 * (dayOfMarch2026 - 1));
}

} // namespace

std::vector<BacktestRun> sampleRuns() {
    BacktestRun tuned{.id = uuid("11111111-1111-4111-8111-111111111111"), .symbol = "SPY", .runDate = day(5),
                      .versionLabel = "Tuned", .notes = "Tighter entry zone",
                      .mriConfigData = ObjectStore::Bytes(std::string(R"({"period":14})")),
                      .totalReturn = 0.052, .annualizedReturn = 0.21, .sharpeRatio = 1.42, .maxDrawdown = 0.083,
                      .winRate = 0.57, .totalTrades = 35, .profitFactor = 1.8, .finalEquity = 104250.4};
    BacktestRun base{.id = uuid("22222222-2222-4222-8222-222222222222"), .symbol = "SPY", .runDate = day(3),
                     .versionLabel = "Base", .totalReturn = 0.031, .annualizedReturn = 0.12, .sharpeRatio = 0.9,
                     .maxDrawdown = 0.12, .winRate = 0.5, .totalTrades = 41, .profitFactor = 1.3,
                     .finalEquity = 103100};
    BacktestRun wide{.id = uuid("33333333-3333-4333-8333-333333333333"), .symbol = "QQQ", .runDate = day(1),
                     .versionLabel = "Wide stops", .totalReturn = -0.02, .sharpeRatio = -0.4, .maxDrawdown = 0.15,
                     .winRate = 0.42, .totalTrades = 12, .profitFactor = 0.7, .finalEquity = 98000};
    return {tuned, base, wide};
}

StorageFixture::StorageFixture(CorvakStorage::FileMover mover) {
    CorvakStorage::Options options;
    options.applicationSupport = m_folder.path();
    options.bundleIdentifier = QStringLiteral("com.peloxapps.corvak");
    options.clock = &m_clock;
    options.diagnostics = [this](const QString& line) { m_lines.append(line); };
    options.mover = std::move(mover);
    m_storage = std::make_unique<CorvakStorage>(std::move(options));
}

QString StorageFixture::storeFolder() const { return QDir(m_folder.path()).filePath(QStringLiteral("com.peloxapps.corvak")); }

QString StorageFixture::mainStorePath() const { return QDir(storeFolder()).filePath(QStringLiteral("CorvakData.store")); }

void StorageFixture::writeMainStore(int version) {
    QDir().mkpath(storeFolder());
    const ObjectStore::Schema& schema = version == 2   ? SchemaV2::schema()
                                        : version == 3 ? SchemaV3::schema()
                                                       : SchemaV4::schema();
    ObjectStore::Configuration configuration;
    configuration.name = "CorvakData";
    configuration.url = mainStorePath().toStdString();
    auto container = ObjectStore::Container::open(schema, configuration);
    ASSERT_TRUE(container.has_value()) << container.error().description;
    ObjectStore::Context context(*container);
    for (const BacktestRun& run : sampleRuns()) {
        context.insert(run);
    }
    context.insert(StraddleBacktestRun{.symbol = "SPY", .totalTrades = 9, .resultsData = ObjectStore::Bytes(std::string("{}"))});
    context.insert(PriceActionBacktestRun{.symbol = "IWM", .versionLabel = "15m", .timeframeRaw = "m15"});
    context.insert(ProjectItem{.name = "Alpha", .status = ProjectStatus::onHold, .tags = {"q1", "research"}});
    context.insert(TaskItem{.title = "Review", .status = TaskStatus::review, .estimatedHours = 2.5});
    context.insert(DashboardItem{.title = "Tile"});
    context.insert(AppUser{.email = "user@example.com", .firstName = "Ada"});
    ASSERT_TRUE(context.save().has_value());
}

void StorageFixture::writeCheckedInVersion2Store() {
    QDir().mkpath(storeFolder());
    QFile sql(QStringLiteral(CORVAK_PERSISTENCE_FIXTURES "/CorvakData-2.0.0.sql"));
    ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
    const QByteArray statements = sql.readAll();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(mainStorePath().toUtf8().constData(), &database), SQLITE_OK);
    char* message = nullptr;
    const int code = sqlite3_exec(database, statements.constData(), nullptr, nullptr, &message);
    EXPECT_EQ(code, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(database);
}

void StorageFixture::writeCorruptMainStore() {
    QDir().mkpath(storeFolder());
    QFile file(mainStorePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("This is not a store. ").repeated(200));
}

void StorageFixture::writeTruncatedMainStore() {
    writeMainStore(4);
    {
        ObjectStore::Configuration configuration;
        configuration.name = "CorvakData";
        configuration.url = mainStorePath().toStdString();
        auto container = ObjectStore::Container::open(SchemaV4::schema(), configuration);
        ASSERT_TRUE(container.has_value());
        ObjectStore::Context context(*container);
        for (int i = 0; i < 300; ++i) {
            context.insert(BacktestRun{.versionLabel = std::string(300, 'r'), .notes = std::to_string(i)});
        }
        ASSERT_TRUE(context.save().has_value());
    }
    const QByteArray bytes = readBytes(mainStorePath());
    QFile file(mainStorePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.left(bytes.size() / 2));
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString storedVersion(const QString& path) {
    sqlite3* database = nullptr;
    QString version;
    if (sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, "SELECT value FROM objectstore_metadata WHERE key = 'versionIdentifier'", -1,
                               &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            version = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
    return version;
}

} // namespace PersistenceTest
