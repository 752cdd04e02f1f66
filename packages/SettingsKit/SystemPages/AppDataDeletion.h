// The part of "Delete All Data" that cannot happen while the app runs: its
// data folders hold the stores it has open (the main store with its runs and
// account history, the Robinhood cache, the quote capture, the settings), and
// a store deleted under an open connection is half deleted. So the page notes
// the deletion in a marker file outside those folders and the app ends; once
// its stores are closed, on its way out and again at the next start before
// anything opens, every data folder is removed whole. The marker stays until
// a start has removed them all, so a deletion that was cut short is finished
// then. A link among the folders or inside them is removed, never followed.
// Main thread.
#pragma once

#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

namespace SettingsKit {

// Writes the marker (its folder made when missing); the error says why not.
tl::expected<void, QString> noteDataDeletion(const QString& marker);
bool isDataDeletionNoted(const QString& marker);

struct NotedDeletionResult {
    bool ran = false;   // a deletion was noted
    QStringList kept;   // what could not be removed
};

// When a deletion is noted: removes each folder whole, then, with
// `finished` and nothing kept, the marker.
NotedDeletionResult deleteNotedData(const QString& marker, const QStringList& folders, bool finished);

} // namespace SettingsKit
