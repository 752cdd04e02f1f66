#include "testing/FakeBackend/QATestingFixture.h"

#include "testing/FakeBackend/FakeBackend.h"

#include <cstdio>

namespace Testing {

namespace {

// The fake gives every new row the same creation time; the database would use now().
constexpr const char* createdDefault = "2026-01-01T00:00:00.000Z";

} // namespace

void serveQATesting(FakeBackend& backend) {
    backend.createTable(QStringLiteral("qa_test_results"));
    backend.setColumnDefaults(QStringLiteral("qa_test_results"),
                              Coding::Json{{"status", "in_progress"}, {"created_at", createdDefault}});
    backend.createTable(QStringLiteral("qa_test_item_results"));
    backend.setColumnDefaults(QStringLiteral("qa_test_item_results"),
                              Coding::Json{{"status", "pending"},
                                           {"screenshot_urls", Coding::Json::array()},
                                           {"is_flagged", false},
                                           {"is_resolved", false},
                                           {"created_at", createdDefault}});
    backend.addUniqueKey(QStringLiteral("qa_test_item_results"), {QStringLiteral("test_result_id"), QStringLiteral("item_id")});
    backend.createTable(QStringLiteral("qa_messages"));
    backend.setColumnDefaults(QStringLiteral("qa_messages"),
                              Coding::Json{{"attachments", Coding::Json::array()}, {"created_at", createdDefault}});
    backend.createBucket(QStringLiteral("qa-testing"));
    backend.setBucketFileSizeLimit(QStringLiteral("qa-testing"), qaTestingBucketLimit);
}

void answerQAItemResult(FakeBackend& backend, const QString& itemResultId, const QString& response, bool flagged,
                        bool resolved) {
    const auto table = QStringLiteral("qa_test_item_results");
    for (auto row : backend.rows(table)) {
        if (QString::fromStdString(row.value("id", std::string())).compare(itemResultId, Qt::CaseInsensitive) == 0) {
            row["admin_response"] = response.toStdString();
            row["admin_responded_at"] = "2026-01-02T09:00:00.250Z";
            row["is_flagged"] = flagged;
            row["is_resolved"] = resolved;
            backend.upsertRow(table, row, {QStringLiteral("id")});
            return;
        }
    }
}

void seedQATestingDemo(FakeBackend& backend, const QString& testerId, const QString& now) {
    const auto tester = testerId.toUpper().toStdString();
    const auto at = now.toStdString();
    const auto run = [&](const char* id, const char* plan) {
        return Coding::Json{{"id", id},
                            {"app_identifier", "com.peloxapps.Corvak"},
                            {"test_plan_id", plan},
                            {"tester_id", tester},
                            {"app_version", "0.1.0"},
                            {"started_at", at},
                            {"status", "in_progress"},
                            {"created_at", at}};
    };
    constexpr const char* researchRun = "6A1F0C3E-2B4D-4E5F-8A9B-0C1D2E3F4A01";
    constexpr const char* settingsRun = "6A1F0C3E-2B4D-4E5F-8A9B-0C1D2E3F4A02";
    backend.upsertRow(QStringLiteral("qa_test_results"), run(researchRun, "corvak-0.1.0-research"), {QStringLiteral("id")});
    backend.upsertRow(QStringLiteral("qa_test_results"), run(settingsRun, "corvak-0.1.0-settings"), {QStringLiteral("id")});

    int serial = 0;
    const auto item = [&](const char* runId, const char* itemId, const char* status) {
        char id[40];
        std::snprintf(id, sizeof id, "7B2E1D4F-3C5A-4F60-9B8C-%012d", ++serial);
        return Coding::Json{{"id", id},
                            {"test_result_id", runId},
                            {"item_id", itemId},
                            {"status", status},
                            {"screenshot_urls", Coding::Json::array()},
                            {"is_flagged", false},
                            {"is_resolved", false},
                            {"updated_at", at},
                            {"created_at", at}};
    };
    const auto table = QStringLiteral("qa_test_item_results");
    const QStringList keys{QStringLiteral("id")};
    for (const char* id : {"picker-chain-loads", "picker-expiry-switch", "picker-score-value", "picker-score-breakeven",
                           "sim-starts", "sim-never-orders", "terms-search"}) {
        backend.upsertRow(table, item(researchRun, id, "passed"), keys);
    }
    backend.upsertRow(table, item(researchRun, "straddle-history", "skipped"), keys);
    auto failed = item(researchRun, "sim-fills", "failed");
    const auto failedId = failed["id"].get<std::string>();
    failed["section_id"] = "live-simulation";
    failed["section_title"] = "Live Simulation";
    failed["item_description"] = "Simulated fills appear in the blotter at the quoted price";
    failed["notes"] = "Two fills showed at the previous minute's price after the market jumped.";
    failed["screenshot_urls"] = Coding::Json::array({std::string("demo/") + failedId + "/blotter.png"});
    failed["is_flagged"] = true;
    failed["flagged_reason"] = "Seen by two testers";
    failed["admin_response"] = "Thanks, we can reproduce it: fills used the last bar's close. A fix is in the next build.";
    failed["admin_responded_at"] = at;
    backend.upsertRow(table, failed, keys);
    for (const char* id : {"appearance-dark", "appearance-text-size", "account-profile", "account-sign-out"}) {
        backend.upsertRow(table, item(settingsRun, id, "passed"), keys);
    }

    const auto message = [&](const char* id, const std::string& sender, const char* role, const char* name,
                             const char* text, bool read) {
        Coding::Json row{{"id", id},          {"item_result_id", failedId}, {"sender_id", sender},
                         {"sender_role", role}, {"message", text},           {"attachments", Coding::Json::array()},
                         {"created_at", at}};
        if (name) {
            row["sender_name"] = name;
        }
        if (read) {
            row["read_at"] = at;
        }
        return row;
    };
    const auto messages = QStringLiteral("qa_messages");
    const std::string admin = "0D9C8B7A-6F5E-4D3C-2B1A-09F8E7D6C5B4";
    backend.upsertRow(messages,
                      message("8C3F2E50-4D6B-4071-AC9D-000000000001", admin, "admin", "Priya (QA lead)",
                              "Which symbol and expiry were you simulating when it happened?", true),
                      keys);
    backend.upsertRow(messages,
                      message("8C3F2E50-4D6B-4071-AC9D-000000000002", tester, "tester", "Tester",
                              "SPY, the Friday weekly, right after the 10 AM data release.", true),
                      keys);
    backend.upsertRow(messages,
                      message("8C3F2E50-4D6B-4071-AC9D-000000000003", admin, "admin", "Priya (QA lead)",
                              "Thanks, that matches what we found. The next build has the fix.", false),
                      keys);
}

} // namespace Testing
