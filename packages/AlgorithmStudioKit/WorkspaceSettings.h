// Where the research checkout lies, which interpreter runs its scripts, where
// run artifacts go, which environment file feeds the children and where they
// run. Stored as one JSON document of six texts; a document lacking any of
// them is not used at all. Nothing is trimmed, expanded or checked when
// stored; the interpreter is repaired on loading when a stored path no longer
// names an executable file (see loadedWorkspaceSettings).
#pragma once

#include "platform/Coding/Field.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace AlgorithmStudioKit {

struct AlgorithmWorkspaceSettings {
    std::string algorithmsRepositoryPath;
    std::string pythonExecutablePath;
    std::string claudeExecutablePath = "claude";
    std::string artifactRootPath;
    std::string environmentFilePath;
    std::string defaultWorkingDirectoryPath;

    bool operator==(const AlgorithmWorkspaceSettings&) const = default;

    // The environment file's trimmed path, or none when it is blank.
    std::optional<std::string> environmentFile() const;

    using Self = AlgorithmWorkspaceSettings;
    static constexpr std::string_view codingTypeName = "AlgorithmWorkspaceSettings";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("algorithmsRepositoryPath", &Self::algorithmsRepositoryPath),
        Coding::field("pythonExecutablePath", &Self::pythonExecutablePath),
        Coding::field("claudeExecutablePath", &Self::claudeExecutablePath),
        Coding::field("artifactRootPath", &Self::artifactRootPath),
        Coding::field("environmentFilePath", &Self::environmentFilePath),
        Coding::field("defaultWorkingDirectoryPath", &Self::defaultWorkingDirectoryPath));
};

// Answers whether a path names an executable file.
using ExecutableCheck = std::function<bool(const std::string& path)>;

// The default checkout folder under a home directory.
std::string defaultRepositoryPath(std::string_view home);

// The first interpreter candidate that can run: the default checkout's own
// virtual environment, a pyenv virtual environment (two layouts), the pyenv
// Python 3.11, then the bare "python3", which is always accepted.
std::string probeInterpreter(std::string_view home, const ExecutableCheck& isExecutable);

// The default artifact root: "Corvak/AlgorithmStudio" in the user's data
// folder (the XDG data folder, ~/.local/share), beside the app's other files.
std::string defaultArtifactRootPath(std::string_view dataFolder);

// The defaults: the checkout and working folder under `home`, the probed
// interpreter, "claude", the artifact root in `dataFolder`, no environment file.
AlgorithmWorkspaceSettings defaultWorkspaceSettings(std::string_view home, std::string_view dataFolder,
                                                    const ExecutableCheck& isExecutable);

// The settings a stored document gives: the defaults when there is none or it
// does not decode; otherwise the stored values, with an interpreter path that
// holds "/" and is no longer executable replaced by the probe's result.
AlgorithmWorkspaceSettings loadedWorkspaceSettings(const std::optional<std::string>& stored, std::string_view home,
                                                   std::string_view dataFolder, const ExecutableCheck& isExecutable);

std::string encodeWorkspaceSettings(const AlgorithmWorkspaceSettings& settings);

} // namespace AlgorithmStudioKit
