// One libpq connection to the policy test's database, and what a statement
// answered: whether it ran, the error's SQLSTATE and text, the first value of
// its first row and how many rows it returned or changed.
#pragma once

#include <libpq-fe.h>

#include <optional>
#include <string>

namespace BackendPolicies {

struct Answer {
    bool ok = false;
    std::string sqlState;
    std::string error;
    bool returnedRows = false;   // a row set (a select, or returning), even an empty one
    long rows = 0;               // rows returned, or changed by a command
    std::optional<std::string> first; // the first row's first value, in PostgreSQL's text form

    bool firstIsTrue() const { return ok && first == "t"; }
};

class PolicySession {
public:
    explicit PolicySession(const std::string& connection);
    ~PolicySession();
    PolicySession(const PolicySession&) = delete;
    PolicySession& operator=(const PolicySession&) = delete;

    bool connected() const;
    std::string connectionError() const;
    // Runs one or more statements; the answer is the last statement's, or the failing one's.
    Answer exec(const std::string& sql);

private:
    PGconn* m_connection = nullptr;
};

} // namespace BackendPolicies
