// The developer gallery of the kit's navigation, search and document views:
// sheets and sidebars in their presets and disabled; the swipeable tab view
// in its bar layouts and the vertical pager; the search bar and the styled
// search field, empty, with text and running a search; and the PDF document
// viewer on a generated sample document and in its error states. One tab per
// section; the Settings window's developer page opens it and the screen
// renderer draws each section on its own.
#pragma once

#include <QString>

class QWidget;

namespace PeloxComponents::Kit {

enum class KitNavigationSection { sheets, tabs, search, document };

QString kitNavigationSectionTitle(KitNavigationSection section);
QWidget* makeKitNavigationSection(KitNavigationSection section, QWidget* parent = nullptr);
QWidget* makeKitNavigationGallery(QWidget* parent = nullptr);

} // namespace PeloxComponents::Kit
