// A private PostgreSQL cluster for one test process: initdb into a fresh
// temporary folder, a server that listens only on a unix socket in that
// folder (no TCP port, so nothing is shared with another test), and on
// destruction an immediate stop and the folder's removal, whether the tests
// passed or not. PostgreSQL refuses to run as root, so under root the
// programs run as the unprivileged account the postgresql package creates
// ("postgres", else "nobody"), which is given the folder; the folder is then
// made in /tmp when that account could not pass through the temporary folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace BackendPolicies {

class PostgresCluster {
public:
    // A started cluster, or nothing with the reason in `error`.
    static std::unique_ptr<PostgresCluster> start(std::string& error);

    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // A libpq connection string for the database owner on `database`.
    std::string connectionString(const std::string& database) const;
    const std::filesystem::path& folder() const { return m_folder; }
    // What the server wrote to its log so far, for a failure message.
    std::string serverLog() const;
    // Stops the server and removes the folder; the destructor does it too.
    void stop();

private:
    PostgresCluster() = default;
    // Runs a PostgreSQL program from the server's binary folder, as the
    // server's account, with its output appended to the folder's log;
    // true when it exited with status 0.
    bool run(const std::string& program, const std::vector<std::string>& arguments) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_binaries;
    std::string m_account; // empty: the current user
    bool m_running = false;
};

} // namespace BackendPolicies
