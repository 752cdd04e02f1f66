// The admin console over a real back-end client and the fake back end on
// loopback: a signed-in user with a profile row, the console's seeded tables
// and a view model whose refresh timer is off (tests call refreshTick()).
#pragma once

#include "PeloxAdminKit/Console/AdminPanelViewModel.h"

#include "platform/Backend/tests/BackendFixture.h"
#include "testing/FakeBackend/AdminConsoleFixture.h"

#include <QStringList>

#include <memory>

namespace AdminConsoleTesting {

using namespace BackendTesting;
using namespace PeloxAdminKit;

inline QString upperId(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }

class AdminConsoleTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        fake.createTable(QStringLiteral("profiles"));
    }

    // Signs a user in whose profile row carries the flag (or none).
    QUuid signInWithProfile(std::optional<bool> isSuperAdmin, const QString& email = QStringLiteral("ada@example.com")) {
        const auto id = signIn(email);
        auto row = Testing::adminProfileRow(id, email, QStringLiteral("ada"), QStringLiteral("Ada"), QStringLiteral("Byron"),
                                            clock.now(), isSuperAdmin.value_or(false));
        if (!isSuperAdmin) {
            row["is_super_admin"] = nullptr;
        }
        auto rows = fake.rows(QStringLiteral("profiles"));
        rows.append(row);
        fake.createTable(QStringLiteral("profiles"), rows);
        return id;
    }

    void seed(Testing::AdminConsoleSeed seed = {}) { Testing::seedAdminConsole(fake, clock.now(), seed); }

    std::unique_ptr<AdminPanelViewModel> makeViewModel(AdminPanelConfiguration configuration = {}) {
        AdminPanelOptions options;
        options.configuration = std::move(configuration);
        options.refreshInterval = std::chrono::milliseconds(0);
        options.console = [this](const QString& line) { console << line; };
        return std::make_unique<AdminPanelViewModel>(*client, std::move(options), clock);
    }

    void finish(QCoro::Task<> task) { ASSERT_TRUE(Concurrency::waitFor(std::move(task), 30s)); }

    // Requests to a table, by method ("" for any).
    QList<Testing::RecordedRequest> requestsTo(const QString& table, const QByteArray& method = {}) {
        QList<Testing::RecordedRequest> found;
        for (const auto& request : fake.http().requests()) {
            if (request.path.endsWith(u'/' + table) && (method.isEmpty() || request.method == method)) {
                found << request;
            }
        }
        return found;
    }

    QStringList console;
};

} // namespace AdminConsoleTesting
