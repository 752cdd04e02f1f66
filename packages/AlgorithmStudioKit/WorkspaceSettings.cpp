/*
 * Supplies the workspace settings, either built from the home and data folders or decoded from
 * stored text. Loading falls back to the full defaults when nothing usable is stored, and
 * otherwise changes only the interpreter, using the same probe as the defaults. The file system is
 * consulted only through the caller's executable check, so the outcome depends on the arguments
 * alone.
 */
#include "AlgorithmStudioKit/WorkspaceSettings.h"

#include "AlgorithmStudioKit/RunArguments.h"
#include "AlgorithmStudioKit/TextLines.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <array>

namespace AlgorithmStudioKit {

namespace {
constexpr std::string_view checkoutFolderName = "Corvak-Research";
constexpr std::string_view pyenvEnvironment = "corvak-research";
// Names a folder in two of the pyenv candidates, so changing it moves both.
constexpr std::string_view pythonVersion = "3.11.9";
} // namespace

std::optional<std::string> AlgorithmWorkspaceSettings::environmentFile() const {
    const auto path = trimmed(environmentFilePath);
    if (path.empty()) return std::nullopt;
    return std::string(path);
}

std::string defaultRepositoryPath(std::string_view home) { return joinPath(home, checkoutFolderName); }

std::string probeInterpreter(std::string_view home, const ExecutableCheck& isExecutable) {
    const std::string pyenv = joinPath(home, ".pyenv/versions");
    const std::array<std::string, 5> candidates = {
        joinPath(defaultRepositoryPath(home), ".venv/bin/python"),
        joinPath(pyenv, std::string(pyenvEnvironment) + "/bin/python3"),
        joinPath(pyenv, std::string(pythonVersion) + "/envs/" + std::string(pyenvEnvironment) + "/bin/python3"),
        joinPath(pyenv, std::string(pythonVersion) + "/bin/python3"),
        "python3",
    };
    for (const auto& candidate : candidates) {
        // A name without a slash is accepted without asking the check, so the order of the list
        // decides and the bare name must come last.
        if (candidate.find('/') == std::string::npos || isExecutable(candidate)) return candidate;
    }
    return "python3";
}

std::string defaultArtifactRootPath(std::string_view dataFolder) { return joinPath(dataFolder, "Corvak/AlgorithmStudio"); }

AlgorithmWorkspaceSettings defaultWorkspaceSettings(std::string_view home, std::string_view dataFolder,
                                                    const ExecutableCheck& isExecutable) {
    AlgorithmWorkspaceSettings settings;
    settings.algorithmsRepositoryPath = defaultRepositoryPath(home);
    // Copied from the line above, so the repository path has to be set first.
    settings.defaultWorkingDirectoryPath = settings.algorithmsRepositoryPath;
    settings.pythonExecutablePath = probeInterpreter(home, isExecutable);
    settings.claudeExecutablePath = "claude";
    settings.artifactRootPath = defaultArtifactRootPath(dataFolder);
    settings.environmentFilePath = "";
    return settings;
}

AlgorithmWorkspaceSettings loadedWorkspaceSettings(const std::optional<std::string>& stored, std::string_view home,
                                                   std::string_view dataFolder, const ExecutableCheck& isExecutable) {
    if (!stored) return defaultWorkspaceSettings(home, dataFolder, isExecutable);
    auto decoded = Coding::decode<AlgorithmWorkspaceSettings>(*stored);
    if (!decoded) return defaultWorkspaceSettings(home, dataFolder, isExecutable);
    auto settings = std::move(*decoded);
    // A bare name such as "python3" is kept unchecked; only a path with a slash is tested. The
    // other stored paths are left as they are, even when they differ from the defaults.
    if (settings.pythonExecutablePath.find('/') != std::string::npos && !isExecutable(settings.pythonExecutablePath))
        settings.pythonExecutablePath = probeInterpreter(home, isExecutable);
    return settings;
}

std::string encodeWorkspaceSettings(const AlgorithmWorkspaceSettings& settings) {
    Coding::WriteOptions write;
    // Keeps the slashes in the stored paths readable, as "/" and not "\/".
    write.escapeSlashes = false;
    auto text = Coding::encode(settings, Coding::EncoderOptions{}, write);
    // A failed encoding gives an empty text, so the caller gets no separate error.
    return text ? std::move(*text) : std::string();
}

} // namespace AlgorithmStudioKit
