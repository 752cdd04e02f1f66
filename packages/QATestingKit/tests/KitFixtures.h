// Small builders the kit's tests share: a fresh folder, plan JSON and rows.
#pragma once

#include "QATestingKit/QATestRows.h"

#include "platform/Clock/Instant.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace QATestingKitTest {

// Gives the tests a private folder on disk, ready-made rows and plan text, so that a test spells
// out just the fields it is about. The folder lives as long as its object and is deleted with its
// contents, so whatever uses it must be gone first. The row builders take their times from t0 and
// not from the system clock, which keeps comparisons exact, while row ids are random.
class TempFolder {
public:
    TempFolder() {
        std::random_device device;
        m_path = std::filesystem::temp_directory_path() / ("qa-kit-" + std::to_string(device()) + std::to_string(device()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code form reports a file system error instead of throwing, which matters in a
        // destructor: a failed removal leaves the folder behind and the test program goes on.
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path write(const std::string& name, const std::string& contents) const {
        const auto file = m_path / name;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the contents are written out
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

private:
    std::filesystem::path m_path;
};

inline const Clock::Instant t0 = Clock::fromEpochMilliseconds(1'767'225'600'000); // 2026-01-01T00:00:00Z

inline QATestingKit::QATestItemResult itemRow(const QATestingKit::Uuid& run, std::string itemId, Clock::Instant updated = t0) {
    QATestingKit::QATestItemResult row;
    row.id = QATestingKit::Uuid::random();
    row.testResultId = run;
    row.itemId = std::move(itemId);
    row.updatedAt = updated;
    row.createdAt = t0;
    return row;
}

inline QATestingKit::QATestResult runRow(std::string planId, const QATestingKit::Uuid& tester, Clock::Instant created = t0) {
    QATestingKit::QATestResult row;
    row.id = QATestingKit::Uuid::random();
    row.appIdentifier = "com.corvak.desktop";
    row.testPlanId = std::move(planId);
    row.testerId = tester;
    row.startedAt = created;
    row.createdAt = created;
    return row;
}

// A plan document with the given sections array text.
inline std::string planJson(const std::string& sections, const std::string& createdAt = "2025-12-01T09:30:00Z") {
    // The text starts with the opening brace, so a caller can insert a further key at position 1.
    return R"({"id":"p","appIdentifier":"com.corvak.desktop","version":"1.0.0","title":"T","description":"D","createdAt":")" +
           createdAt + R"(","sections":)" + sections + "}";
}

} // namespace QATestingKitTest
