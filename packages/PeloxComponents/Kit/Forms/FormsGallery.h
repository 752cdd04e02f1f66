// The gallery pages of the forms and the help kit: every form control in its
// states (with errors and helper notes), and the help button, title row and
// an open popover, and the icon and image views in their states. The kit's developer gallery shows them as sections.
#pragma once

class QWidget;

namespace PeloxComponents::Kit {

// Each fills `page` (which owns what it makes) with its controls.
void fillFormsGalleryPage(QWidget* page);
void fillHelpGalleryPage(QWidget* page);
void fillImagesGalleryPage(QWidget* page);

} // namespace PeloxComponents::Kit
