#include "Corvak/Robinhood/RobinhoodReadArchive.h"

#include "Corvak/Robinhood/SyncedRobinhoodReadRecord.h"

#include "RobinhoodKit/RobinhoodToolGuards.h"
#include "platform/Clock/SystemClock.h"
#include "platform/ObjectStore/Context.h"
#include "platform/ObjectStore/Schema.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace Corvak {

namespace fs = std::filesystem;
using RobinhoodKit::RobinhoodReadRecord;
using RobinhoodKit::RobinhoodValue;

namespace {

ObjectStore::Schema archiveSchema() {
    return ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<SyncedRobinhoodReadRecord>());
}

// JSON text of a value, top-level scalars allowed.
std::optional<ObjectStore::Bytes> jsonBytes(const RobinhoodValue& value) {
    try {
        return ObjectStore::Bytes(value.toJson().dump());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<RobinhoodValue> parsedValue(const std::optional<ObjectStore::Bytes>& bytes) {
    if (!bytes) return std::nullopt;
    const auto json = Coding::Json::parse(bytes->view(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return RobinhoodValue::fromJson(json);
}

void makeOwnerOnly(const fs::path& path, fs::perms perms) {
    std::error_code ignored;
    if (fs::exists(path, ignored)) fs::permissions(path, perms, fs::perm_options::replace, ignored);
}

} // namespace

RobinhoodReadArchive::RobinhoodReadArchive(Options options) : m_options(std::move(options)), m_container(open()) {}

void RobinhoodReadArchive::print(const QString& line) const {
    if (m_options.diagnostics) {
        m_options.diagnostics(line);
        return;
    }
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

ObjectStore::Container RobinhoodReadArchive::open() {
    std::error_code error;
    fs::create_directories(m_options.folder, error);
    // The folder keeps others out of the store and of SQLite's side files alike.
    makeOwnerOnly(m_options.folder, fs::perms::owner_all);
    const auto schema = archiveSchema();
    // This computer has no cloud database to sync with: the store is local.
    const ObjectStore::Configuration configuration{storeName, storeFile(), false, true,
                                                   ObjectStore::CloudDatabase::none()};
    auto opened = ObjectStore::Container::open(schema, configuration);
    if (opened) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            makeOwnerOnly(fs::path(storeFile().string() + suffix), fs::perms::owner_read | fs::perms::owner_write);
        }
        return std::move(*opened);
    }
    print(QStringLiteral("[RobinhoodSavedData] Saved Robinhood data could not be opened: ") +
          QString::fromStdString(opened.error().description));
    m_problem = QString::fromUtf8(problemText);
    ObjectStore::Configuration memory{storeName, {}, true, true, ObjectStore::CloudDatabase::none()};
    auto inMemory = ObjectStore::Container::open(schema, memory);
    if (!inMemory) {
        // A store in memory needs no file; failing it means SQLite itself is unusable.
        std::fputs("[RobinhoodSavedData] The in-memory store could not be created.\n", stderr);
        std::abort();
    }
    return std::move(*inMemory);
}

bool RobinhoodReadArchive::keyPrecedes(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            auto endA = i;
            auto endB = j;
            while (endA < a.size() && digit(a[endA])) ++endA;
            while (endB < b.size() && digit(b[endB])) ++endB;
            // Compare by value: without leading zeros, the longer run is larger.
            auto startA = i;
            auto startB = j;
            while (startA + 1 < endA && a[startA] == '0') ++startA;
            while (startB + 1 < endB && b[startB] == '0') ++startB;
            const auto runA = a.substr(startA, endA - startA);
            const auto runB = b.substr(startB, endB - startB);
            if (runA.size() != runB.size()) return runA.size() < runB.size();
            if (runA != runB) return runA < runB;
            i = endA;
            j = endB;
            continue;
        }
        const auto ca = std::tolower(static_cast<unsigned char>(a[i]));
        const auto cb = std::tolower(static_cast<unsigned char>(b[j]));
        if (ca != cb) return ca < cb;
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

std::vector<RobinhoodReadRecord> RobinhoodReadArchive::records(const QString& ownerUserID) const {
    using ObjectStore::key;
    ObjectStore::Context context(m_container);
    auto rows = context.fetch(ObjectStore::FetchDescriptor<SyncedRobinhoodReadRecord>().where(
        key(&SyncedRobinhoodReadRecord::ownerUserID) == ownerUserID.toStdString()));
    if (!rows) return {};
    std::stable_sort(rows->begin(), rows->end(),
                     [](const auto& a, const auto& b) { return keyPrecedes(a->recordKey, b->recordKey); });
    std::vector<RobinhoodReadRecord> records;
    for (const auto& row : *rows) {
        if (!RobinhoodKit::archivedReadTools().count(row->toolName)) continue;
        auto value = parsedValue(row->payloadJSON);
        if (!value) continue;
        RobinhoodReadRecord record;
        record.key = row->recordKey;
        record.name = row->toolName;
        record.value = std::move(value);
        record.nextCursor = row->nextCursor;
        if (const auto arguments = parsedValue(row->argumentsJSON); arguments && arguments->isObject()) {
            record.arguments = *arguments->asObject();
        }
        record.savedAt = row->fetchedAt;
        records.push_back(std::move(record));
    }
    return records;
}

void RobinhoodReadArchive::save(const RobinhoodReadRecord& record, const QString& ownerUserID) {
    using ObjectStore::key;
    if (!RobinhoodKit::archivedReadTools().count(record.name) || !record.value) return;
    const auto owner = ownerUserID.toStdString();
    const auto now = (m_options.clock ? *m_options.clock : Clock::SystemClock::shared()).now();
    ObjectStore::Context context(m_container);
    auto found = context.fetchFirst(ObjectStore::FetchDescriptor<SyncedRobinhoodReadRecord>().where(
        key(&SyncedRobinhoodReadRecord::recordKey) == record.key && key(&SyncedRobinhoodReadRecord::ownerUserID) == owner));
    ObjectStore::Ref<SyncedRobinhoodReadRecord> row;
    if (found && *found) {
        row = **found;
    } else {
        SyncedRobinhoodReadRecord fresh;
        fresh.ownerUserID = owner;
        fresh.recordKey = record.key;
        fresh.toolName = record.name;
        fresh.createdAt = now;
        row = context.insert(std::move(fresh));
    }
    auto& edited = row.edit();
    edited.argumentsJSON = jsonBytes(RobinhoodValue(record.arguments));
    edited.payloadJSON = jsonBytes(*record.value);
    edited.nextCursor = record.nextCursor;
    edited.fetchedAt = now;
    if (auto saved = context.save(); !saved) {
        print(QStringLiteral("[RobinhoodSavedData] Could not save %1: %2")
                  .arg(QString::fromStdString(record.name), QString::fromStdString(saved.error().description)));
        context.rollback();
    }
}

} // namespace Corvak
