// Where and how a container keeps its store: a name, a file (or memory only),
// whether saving is allowed, and which cloud database it syncs with.
//
// This platform has no cloud sync. A configuration that asks for a private
// cloud database fails to open with StoreError::Kind::syncUnavailable, so every
// caller takes its own "open without sync" path, as it would where the cloud is
// out of reach. CloudDatabase::automatic (the platform's choice) opens locally.
//
// A file store is one SQLite file in WAL mode; beside it SQLite keeps
// "<file>-wal" and "<file>-shm" while it is open. The three belong together:
// move or back them up as one unit, never one without the others.
#pragma once

#include <filesystem>
#include <string>

namespace ObjectStore {

struct CloudDatabase {
    enum class Kind { none, automatic, privateDatabase };

    Kind kind = Kind::none;
    std::string containerIdentifier;

    static CloudDatabase none() { return {}; }
    static CloudDatabase automatic() { return {Kind::automatic, {}}; }
    static CloudDatabase privateDatabase(std::string identifier) { return {Kind::privateDatabase, std::move(identifier)}; }
};

struct Configuration {
    std::string name;
    // The store's file; its folder must exist. Ignored for a store in memory.
    std::filesystem::path url;
    // Kept in memory only: nothing outlives the container and its contexts.
    bool isStoredInMemoryOnly = false;
    bool allowsSave = true;
    CloudDatabase cloudDatabase;
};

} // namespace ObjectStore
