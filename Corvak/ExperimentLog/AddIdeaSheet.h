// The "New Idea" sheet: an edit sheet over an IdeaDraft with the rows Title,
// "What you expect, and why", "The one change" (section "Idea"), Kind,
// Symbols, "Builds on" and "Entry and exit rules" ("How to test it"), and
// Tags with its hint. Save stays disabled while the draft's own rules give a
// message; saving runs on a worker thread (it waits for the log's lock) while
// the sheet shows its progress, and a failure stays listed under "Please
// check" with the draft kept. Main thread.
#pragma once

#include "ExperimentLogKit/ExperimentLogEntry.h"
#include "ExperimentLogKit/IdeaDraft.h"

#include <PeloxPatternKit/EditSheet.h>

#include <vector>

namespace Corvak {

class AddIdeaSheet : public PeloxPatternKit::EditSheet<ExperimentLogKit::IdeaDraft> {
public:
    // `buildsOn` lists the entries the "Builds on" picker offers, in that order.
    AddIdeaSheet(std::vector<ExperimentLogKit::ExperimentLogEntry> buildsOn, Save save, QWidget* parent = nullptr);

    static QStringList validationMessages(const ExperimentLogKit::IdeaDraft& draft);
};

} // namespace Corvak
