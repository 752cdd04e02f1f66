// A back-end client pointed at a FakeBackend on loopback serving the user and
// permission tables, with a permission gateway over it and helpers to read
// what the client sent.
#pragma once

#include "PeloxAdminKit/Users/SupabasePermissionGateway.h"

#include "platform/Backend/tests/BackendFixture.h"
#include "platform/Coding/JsonParser.h"
#include "testing/FakeBackend/AdminUsersFixture.h"

#include <QStringList>

namespace AdminUsersTesting {

using BackendTesting::run;

inline const QUuid adminId = QUuid::fromString(QStringLiteral("a1b2c3d4-0000-4000-8000-00000000000a"));
inline const QUuid annaId = QUuid::fromString(QStringLiteral("0c1d2e3f-1111-4111-8111-111111111111"));
inline const QUuid borisId = QUuid::fromString(QStringLiteral("0c1d2e3f-2222-4222-8222-222222222222"));

// Runs a task without a value to its end (half a minute at most, far above what a step takes, so a loaded machine slows the test without failing it).
inline void finish(QCoro::Task<> task) {
    using namespace std::chrono_literals;
    if (!Concurrency::waitFor(std::move(task), 30s)) {
        ADD_FAILURE() << "the task did not finish in time";
    }
}

inline QString upper(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

inline Coding::Json bodyOf(const Testing::RecordedRequest& request) {
    auto json = Coding::parseJson(request.body.toStdString());
    return json ? *json : Coding::Json();
}

inline Coding::Json overrideRow(const QUuid& user, const QString& key, const QString& mode,
                                const QString& grantedAt = QStringLiteral("2026-01-01T10:00:00.000Z")) {
    return Coding::Json{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                        {"user_id", upper(user).toStdString()},
                        {"permission_key", key.toStdString()},
                        {"mode", mode.toStdString()},
                        {"granted_by", nullptr},
                        {"granted_at", grantedAt.toStdString()},
                        {"expires_at", nullptr}};
}

class AdminUsersTest : public BackendTesting::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Testing::AdminProfileSeed anna{annaId, QStringLiteral("anna"), QStringLiteral("Anna"), QStringLiteral("Berg"),
                                       QStringLiteral("anna@example.com")};
        anna.systemRole = QStringLiteral("admin");
        anna.isAdmin = true;
        Testing::AdminProfileSeed boris{borisId, QStringLiteral("boris")};
        // The tests act as Root, a super administrator: the back end lets no
        // one else write the profiles, pages and overrides of other users.
        Testing::AdminProfileSeed root{adminId, QStringLiteral("Root"), {}, {}, QStringLiteral("root@example.com")};
        root.isSuperAdmin = true;
        root.createdAt = QStringLiteral("2026-02-01T09:00:00.000Z");
        Testing::serveAdminUsers(
            fake, {Testing::adminProfileRow(anna), Testing::adminProfileRow(boris), Testing::adminProfileRow(root)},
            {Testing::permissionDefinitionRow(QStringLiteral("reports"), QStringLiteral("Reports"),
                                              QStringLiteral("Research")),
             Testing::permissionDefinitionRow(QStringLiteral("billing"), QStringLiteral("Billing"),
                                              QStringLiteral("Administration"), false)});
        signInAs(adminId, QStringLiteral("root@example.com"));
        gateway = std::make_unique<PeloxAdminKit::SupabasePermissionGateway>(
            *client, PeloxAdminKit::SupabasePermissionGateway::TableNames::standard());
    }

    QList<Testing::RecordedRequest> requestsTo(const QString& table) {
        return fake.http().requestsTo(QStringLiteral("/rest/v1/") + table);
    }
    Testing::RecordedRequest lastRequestTo(const QString& table) {
        const auto requests = requestsTo(table);
        return requests.isEmpty() ? Testing::RecordedRequest{} : requests.last();
    }
    std::optional<Coding::Json> storedRow(const QString& table, const char* column, const QString& value) {
        for (const auto& row : fake.rows(table)) {
            if (row.contains(column) && row[column].is_string() &&
                QString::fromStdString(row[column].get<std::string>()) == value) {
                return row;
            }
        }
        return std::nullopt;
    }

    std::unique_ptr<PeloxAdminKit::SupabasePermissionGateway> gateway;
};

} // namespace AdminUsersTesting
