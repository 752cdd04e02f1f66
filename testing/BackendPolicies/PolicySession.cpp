/*
 * Wraps one blocking libpq connection: the constructor connects, exec turns each PGresult into a
 * plain Answer and frees it, and the destructor closes the connection. A failed connect does not
 * throw, so connected() has to be asked.
 */
#include "PolicySession.h"

#include <cstdlib>

namespace BackendPolicies {

PolicySession::PolicySession(const std::string& connection) : m_connection(PQconnectdb(connection.c_str())) {}

PolicySession::~PolicySession() {
    if (m_connection) {
        PQfinish(m_connection);
    }
}

bool PolicySession::connected() const { return m_connection && PQstatus(m_connection) == CONNECTION_OK; }

std::string PolicySession::connectionError() const {
    return m_connection ? PQerrorMessage(m_connection) : "out of memory";
}

Answer PolicySession::exec(const std::string& sql) {
    Answer answer;
    PGresult* result = PQexec(m_connection, sql.c_str());
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_TUPLES_OK) {
        answer.ok = true;
        answer.returnedRows = true;
        answer.rows = PQntuples(result);
        // An empty row set and an SQL null both leave first unset, which keeps null apart from an
        // empty string.
        if (answer.rows > 0 && PQnfields(result) > 0 && !PQgetisnull(result, 0, 0)) {
            answer.first = PQgetvalue(result, 0, 0);
        }
    } else if (status == PGRES_COMMAND_OK) {
        answer.ok = true;
        answer.rows = std::atol(PQcmdTuples(result));
    } else {
        const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        answer.sqlState = state ? state : "";
        answer.error = result ? PQresultErrorMessage(result) : PQerrorMessage(m_connection);
    }
    // The result owns the texts read above, so they are copied into the answer before this frees
    // them.
    PQclear(result);
    return answer;
}

} // namespace BackendPolicies
