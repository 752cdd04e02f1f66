// Runs a script of testing/Conformance with Node.js, the peers' reference
// implementations being npm packages installed there (scripts/install-deps
// runs `npm ci` in that folder). The script prints one JSON object a line;
// a line with "ask" is a question that `answer` replies to on the script's
// standard input. The calling thread's event loop runs while the script does,
// so servers of the test keep answering it.
#pragma once

#include "platform/Coding/Json.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace ConformanceTesting {

// testing/Conformance in this checkout.
QString conformanceFolder();

// Why scripts of `folder` cannot run on this computer, in one sentence naming
// what is missing (node on PATH, Node.js 20 or later, the installed packages);
// nothing when they can.
std::optional<QString> nodeProblem(const QString& folder);

struct NodeRun {
    bool finished = false;
    int exitCode = -1;
    QList<Coding::Json> lines;
    // Lines that are not JSON, and the standard error, for the failure message.
    QString otherOutput;

    // The first line whose "step" is `name`, or null.
    Coding::Json step(const QString& name) const;
    // Everything the script said, for a failure message.
    std::string transcript() const;
};

using Answerer = std::function<QString(const Coding::Json& question)>;

NodeRun runNodeScript(const QString& folder, const QString& script, const QStringList& arguments,
                      const Answerer& answer, std::chrono::milliseconds timeout = std::chrono::seconds(90));

} // namespace ConformanceTesting
