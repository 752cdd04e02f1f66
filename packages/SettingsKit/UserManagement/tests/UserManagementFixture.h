// The user administration over a back-end client pointed at a FakeBackend on
// loopback: the four tables it reads and writes, the back end's gateway with a
// known acting administrator, and a service whose log lines are collected.
#pragma once

#include "SettingsKit/UserManagement/SupabaseUserManagementGateway.h"
#include "SettingsKit/UserManagement/UserManagementService.h"

#include "platform/Backend/tests/BackendFixture.h"
#include "platform/Coding/JsonParser.h"

#include <QStringList>

namespace UserManagementTesting {

inline const QUuid adminId = QUuid::fromString(QStringLiteral("a1b2c3d4-0000-4000-8000-00000000000a"));
inline const QUuid annaId = QUuid::fromString(QStringLiteral("0c1d2e3f-1111-4111-8111-111111111111"));
inline const QUuid borisId = QUuid::fromString(QStringLiteral("0c1d2e3f-2222-4222-8222-222222222222"));
inline const QUuid districtId = QUuid::fromString(QStringLiteral("d15d15d1-3333-4333-8333-333333333333"));

inline Coding::Json profileRow(const QUuid& id, const QString& username, const QString& createdAt,
                               const QString& role = QStringLiteral("teacher")) {
    Coding::Json row = Coding::Json::object();
    row["id"] = SettingsKit::uuidText(id).toStdString();
    row["username"] = username.toStdString();
    row["first_name"] = nullptr;
    row["last_name"] = nullptr;
    row["email"] = nullptr;
    row["avatar_url"] = nullptr;
    row["system_role"] = role.toStdString();
    row["district_id"] = nullptr;
    row["is_active"] = true;
    row["created_at"] = createdAt.toStdString();
    row["updated_at"] = createdAt.toStdString();
    return row;
}

inline Coding::Json definitionRow(const QString& key, const QString& section, bool enabled = true) {
    Coding::Json row = Coding::Json::object();
    row["key"] = key.toStdString();
    row["display_name"] = key.toStdString();
    row["section"] = section.toStdString();
    row["description"] = nullptr;
    row["is_enabled"] = enabled;
    row["disabled_by"] = nullptr;
    row["disabled_at"] = nullptr;
    return row;
}

// Runs a task without a value to its end (half a minute at most, far above what a step takes, so a loaded machine slows the test without failing it).
inline void finish(QCoro::Task<> task) {
    using namespace std::chrono_literals;
    if (!Concurrency::waitFor(std::move(task), 30s)) {
        ADD_FAILURE() << "the task did not finish in time";
    }
}

inline Coding::Json bodyOf(const Testing::RecordedRequest& request) {
    auto json = Coding::parseJson(request.body.toStdString());
    return json ? *json : Coding::Json();
}

class UserManagementTest : public BackendTesting::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        fake.createTable(QStringLiteral("profiles"),
                         {profileRow(annaId, QStringLiteral("anna"), QStringLiteral("2026-01-01T09:00:00.000Z")),
                          profileRow(borisId, QStringLiteral("boris"), QStringLiteral("2026-01-02T09:00:00.000Z")),
                          rootRow()});
        fake.createTable(QStringLiteral("role_type_lookup"));
        fake.createTable(QStringLiteral("user_permission_overrides"));
        fake.addUniqueKey(QStringLiteral("user_permission_overrides"),
                          {QStringLiteral("user_id"), QStringLiteral("permission_key")});
        fake.createTable(QStringLiteral("permissions"));
        signInAs(adminId, QStringLiteral("root@example.com"));
        gateway = std::make_shared<SettingsKit::SupabaseUserManagementGateway>(*client, [this] {
            ++actorQuestions;
            return actor;
        });
        service = std::make_unique<SettingsKit::UserManagementService>(
            gateway, [this](const QString& line) { lines << line; });
    }

    // The acting administrator's row: Root, a super administrator, the oldest
    // profile. The back end lets no one else write other users' profiles,
    // pages and overrides, so a test that lays the table anew keeps it.
    static Coding::Json rootRow() {
        auto root = profileRow(adminId, QStringLiteral("root"), QStringLiteral("2025-12-01T09:00:00.000Z"),
                               QStringLiteral("super_admin"));
        root["is_super_admin"] = true;
        return root;
    }

    QList<Testing::RecordedRequest> requestsTo(const QString& table) {
        return fake.http().requestsTo(QStringLiteral("/rest/v1/") + table);
    }
    Testing::RecordedRequest lastRequestTo(const QString& table) {
        const auto requests = requestsTo(table);
        return requests.isEmpty() ? Testing::RecordedRequest{} : requests.last();
    }

    std::optional<QUuid> actor = adminId;
    int actorQuestions = 0;
    QStringList lines;
    std::shared_ptr<SettingsKit::SupabaseUserManagementGateway> gateway;
    std::unique_ptr<SettingsKit::UserManagementService> service;
};

} // namespace UserManagementTesting
