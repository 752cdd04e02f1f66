// Pieces the page management screen and the user permissions editor share:
// the red error box under a screen, and a scrolling page of the theme's
// background. Main thread.
#pragma once

#include <QLabel>

class QScrollArea;
class QVBoxLayout;

namespace PeloxAdminKit {

// A label with the warning symbol and the text, red on a light red rounded box.
QLabel* makePermissionErrorBox(const QString& objectName, QWidget* parent);
void showPermissionError(QLabel* box, const std::optional<QString>& message);

// A scroll area filling `host`, whose content column is returned (20 points
// of margin, `spacing` between blocks).
QVBoxLayout* makePermissionPage(QWidget* host, int spacing);

} // namespace PeloxAdminKit
