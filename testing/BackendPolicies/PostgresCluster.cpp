/*
 * Builds a throwaway PostgreSQL server by running its own command-line programs. start() finds the
 * binaries, makes the folder, hands it to an unprivileged account under root, then runs initdb and
 * pg_ctl through run(), which forks and waits for each one. The members are filled in that order
 * because run() needs the binaries, the folder and the account, and stop() uses the folder and the
 * running flag to decide what is left to undo. Each failure returns null and lets the destructor
 * clean up through stop().
 */
#include "PostgresCluster.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace BackendPolicies {

namespace {

// The newest server of Debian's packages (/usr/lib/postgresql/<major>/bin),
// else the folder of an initdb on PATH.
std::filesystem::path serverBinaries() {
    std::filesystem::path best;
    int bestMajor = -1;
    std::error_code ignored;
    // With the error_code overload a missing folder gives an empty loop instead of an exception,
    // and the search goes on to PATH.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored)) {
        const auto name = entry.path().filename().string();
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        const int major = std::atoi(name.c_str());
        // Majors are compared as numbers, so 16 beats 9, which text order would put last. A folder
        // without initdb, such as one with only client programs, is passed over.
        if (major > bestMajor && std::filesystem::exists(entry.path() / "bin" / "initdb", ignored)) {
            bestMajor = major;
            best = entry.path() / "bin";
        }
    }
    if (!best.empty()) {
        return best;
    }
    if (const char* path = std::getenv("PATH")) {
        std::stringstream folders(path);
        for (std::string folder; std::getline(folders, folder, ':');) {
            if (!folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / "initdb", ignored)) {
                return folder;
            }
        }
    }
    return {};
}

// Where the cluster's folder goes: the temporary folder, unless the socket's
// path would grow past its limit of about 100 bytes there, or, under root, the
// server's account could not pass through it (a private TMPDIR); then /tmp.
std::filesystem::path folderParent(bool forAnotherAccount) {
    std::error_code failed;
    const auto temporary = std::filesystem::temp_directory_path(failed);
    // At 60 bytes the folder's name adds 17 with its slash and a socket file such as
    // /.s.PGSQL.5432 adds 14, which makes 91 and stays under the limit.
    if (failed || temporary.string().size() > 60) {
        return "/tmp";
    }
    if (forAnotherAccount) {
        // Every folder up to the root needs the execute bit for others, since one closed parent
        // bars the whole path. The root is its own parent, so the loop must stop there.
        for (auto folder = temporary;; folder = folder.parent_path()) {
            struct stat status {};
            if (stat(folder.c_str(), &status) != 0 || !(status.st_mode & S_IXOTH)) {
                return "/tmp";
            }
            if (folder == folder.root_path() || folder.parent_path() == folder) {
                break;
            }
        }
    }
    return temporary;
}

} // namespace

std::unique_ptr<PostgresCluster> PostgresCluster::start(std::string& error) {
    std::unique_ptr<PostgresCluster> cluster(new PostgresCluster);
    cluster->m_binaries = serverBinaries();
    if (cluster->m_binaries.empty()) {
        error = "no PostgreSQL server is installed (initdb was not found; scripts/install-deps installs it)";
        return nullptr;
    }
    std::string pattern = (folderParent(geteuid() == 0) / "corvak-pg-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself and creates the folder with access for its
    // owner only, which is why another account must be made its owner below.
    if (!mkdtemp(pattern.data())) {
        error = "could not create a temporary folder for the cluster";
        return nullptr;
    }
    // From here on an early return also removes the folder: the unique_ptr destroys the cluster,
    // and stop() does nothing only while m_folder is empty.
    cluster->m_folder = pattern;
    if (geteuid() == 0) {
        const passwd* account = getpwnam("postgres");
        if (!account) {
            account = getpwnam("nobody");
        }
        if (!account || chown(pattern.c_str(), account->pw_uid, account->pw_gid) != 0) {
            error = "could not give the cluster's folder to an unprivileged account";
            return nullptr;
        }
        cluster->m_account = account->pw_name;
    }
    const auto data = (cluster->m_folder / "data").string();
    if (!cluster->run("initdb", {"-D", data, "-A", "trust", "-U", "postgres", "-E", "UTF8", "--locale=C", "--no-sync"})) {
        error = "initdb failed: " + cluster->serverLog();
        return nullptr;
    }
    // No TCP listener: the socket in the folder is the only way in. Logical
    // WAL as on the hosted back end, whose realtime reads it.
    const std::string options = "-c listen_addresses= -c unix_socket_directories=" + cluster->m_folder.string() +
                                " -c wal_level=logical -c fsync=off -c lc_messages=C";
    // Set before the start, not after it: pg_ctl can give up waiting after 120 seconds while the
    // server is still coming up, and stop() must then try to end it.
    cluster->m_running = true;
    if (!cluster->run("pg_ctl", {"-D", data, "-l", (cluster->m_folder / "server.log").string(), "-o", options, "-w",
                                 "-t", "120", "start"})) {
        error = "the server did not start: " + cluster->serverLog();
        return nullptr;
    }
    return cluster;
}

PostgresCluster::~PostgresCluster() { stop(); }

void PostgresCluster::stop() {
    if (m_folder.empty()) {
        return;
    }
    const auto data = m_folder / "data";
    // An immediate stop skips the final checkpoint, which costs nothing here because the data is
    // deleted next.
    if (m_running && !run("pg_ctl", {"-D", data.string(), "-m", "immediate", "-w", "-t", "60", "stop"})) {
        // The server this object started, by the id it wrote, and no other.
        std::ifstream pidFile(data / "postmaster.pid");
        long pid = 0;
        // The first line of postmaster.pid is the server's process id. An id of 0 or below would
        // make kill signal a whole process group, and 1 is init, so both are ruled out.
        if (pidFile >> pid && pid > 1) {
            kill(static_cast<pid_t>(pid), SIGKILL);
        }
    }
    m_running = false;
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
    // An empty folder marks the cluster as stopped, so the destructor's call after an explicit
    // stop() returns at once.
    m_folder.clear();
}

std::string PostgresCluster::connectionString(const std::string& database) const {
    // libpq takes a host that starts with a slash as the folder of a unix socket.
    return "host=" + m_folder.string() + " user=postgres dbname=" + database + " connect_timeout=30";
}

std::string PostgresCluster::serverLog() const {
    std::string text;
    for (const char* name : {"programs.log", "server.log"}) {
        std::ifstream file(m_folder / name);
        text += std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return text;
}

bool PostgresCluster::run(const std::string& program, const std::vector<std::string>& arguments) const {
    std::vector<std::string> command;
    if (!m_account.empty()) {
        command = {"runuser", "-u", m_account, "--"};
    }
    command.push_back((m_binaries / program).string());
    command.insert(command.end(), arguments.begin(), arguments.end());
    // argv points into the strings of command, so command must not change between here and the
    // exec.
    std::vector<char*> argv;
    for (auto& part : command) {
        argv.push_back(part.data());
    }
    argv.push_back(nullptr);
    const auto log = (m_folder / "programs.log").string();
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        // The folder is the one place the server's account may enter.
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(out);
        }
        if (chdir(m_folder.c_str()) != 0) {
            // _exit leaves without running the test process's exit handlers or flushing its copied
            // buffers a second time. Both 126 and 127 make run() return false in the parent.
            _exit(126);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait; without the retry the child would be left unreaped and a
    // good run reported as failed.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace BackendPolicies
