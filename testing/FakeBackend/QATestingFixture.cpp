#include "testing/FakeBackend/QATestingFixture.h"

#include "testing/FakeBackend/FakeBackend.h"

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

} // namespace Testing
