// The confirmation the saved-run lists ask before deleting runs: a warning
// titled "Delete this saved run?" (or "Delete <n> saved runs?"), the given
// explanation, a destructive "Delete" and "Cancel" (the default). However the
// dialog closes, `finished` learns whether Delete was chosen; the dialog then
// deletes itself. Window-modal; it returns at once.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>

class QMessageBox;
class QWidget;

namespace Corvak {

QString deleteRunsTitle(std::size_t count);

QMessageBox* openDeleteRunsConfirmation(QWidget* parent, std::size_t count, const QString& explanation,
                                        std::function<void(bool confirmed)> finished);

} // namespace Corvak
