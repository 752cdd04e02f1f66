// What the Account section tests share: the fake broker with two accounts (a
// margin account with positions and a cash account), the account service on
// the wire to it, and the section's state holder over a pair of stores in a
// temporary folder, on the tests' manual clock.
//
// The account service is made in AccountTestBroker.cpp, the one file that
// compiles the generated broker client behind it; the rest of the fixture in
// AccountTestSupport.cpp. A test includes the store headers it reads.
#pragma once

#include "SchwabTestSupport.h"

#include "Corvak/Account/AccountViewModel.h"

#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"

#include <QLocale>

#include <memory>
#include <optional>

namespace Corvak {
class AccountDataScope;
class AccountHistoryStore;
class AccountHistorySyncProjectionStore;
class SchwabAccountService;
class SchwabAuthService;
struct SchwabAccountHistoryCacheRecord;
} // namespace Corvak

namespace AccountTesting {

using namespace SchwabTesting;
using Json = Coding::Json;

inline const QString marginHash = QStringLiteral("HASHM");
inline const QString cashHash = QStringLiteral("HASHC");
inline const std::string user = "0A1B2C3D-0000-4000-8000-000000000001";

Json order(std::int64_t id, const std::string& enteredTime, const char* symbol = "SPY");
Json transaction(std::int64_t id, const std::string& time);

class AccountTest : public SchwabTest {
protected:
    AccountTest();
    ~AccountTest() override;

    void SetUp() override;
    void TearDown() override;

    // The account service on the wire to the fake broker, over `auth`.
    void makeAccountService();

    void serveTwoAccounts();

    std::optional<Corvak::SchwabAccountHistoryCacheRecord> cacheRecord(const QString& hash);

    std::unique_ptr<Corvak::AccountViewModel> makeViewModel(Corvak::AccountHistoryStore& use);

    Testing::TemporarySettings settings;
    Testing::TemporaryFolder folder;
    std::unique_ptr<Corvak::AccountHistoryStore> stores;
    std::unique_ptr<Corvak::AccountDataScope> scope;
    std::unique_ptr<Corvak::AccountHistorySyncProjectionStore> projection;
    std::unique_ptr<Corvak::AccountDataScope> useScope;
    std::unique_ptr<Corvak::AccountHistorySyncProjectionStore> useProjection;
    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabAccountService> service;
    std::unique_ptr<Corvak::AccountViewModel> model;
};

} // namespace AccountTesting
