// How the pages ask the user for a file: a request (open or save, the message
// line, the accepted types, the proposed name, the confirm button's title) and
// a chooser that answers once, later, with the chosen path or nothing when the
// user cancelled. The application's chooser is the desktop's file dialog,
// shown window-modal over the page so the page stays responsive; tests answer
// for the user. Main thread.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace SettingsKit {

struct FileRequest {
    enum class Mode { open, save };
    Mode mode = Mode::open;
    QString message;
    // Name filters in the dialog's form, in order: "JSON (*.json)".
    QStringList filters;
    QString proposedName;
    QString acceptTitle;
};

using FileChooser = std::function<void(QWidget* parent, const FileRequest& request,
                                       std::function<void(std::optional<QString> path)> done)>;

// The desktop's file dialog.
FileChooser desktopFileChooser();

// The name filters of the file kinds the pages accept.
QString jsonFilter();
QString csvFilter();
QString plainTextFilter();

} // namespace SettingsKit
