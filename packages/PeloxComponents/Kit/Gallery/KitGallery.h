// The developer gallery of the component kit: every button kind in its idle,
// pressed, busy and disabled states, the chips, tags and rating control, the
// background view's modes and every artwork, the form controls and the help kit, one tab per section. The
// Settings window's developer page opens it; the screen renderer draws each
// section on its own.
#pragma once

#include <QString>

class QWidget;

namespace PeloxComponents::Kit {

enum class KitGallerySection { buttons, chips, backgrounds, artwork, browserArtwork, forms, help, images };

QString kitGallerySectionTitle(KitGallerySection section);
// One section, scrollable, owned by `parent`.
QWidget* makeKitGallerySection(KitGallerySection section, QWidget* parent = nullptr);
// The whole gallery: a tab per section.
QWidget* makeKitGallery(QWidget* parent = nullptr);

} // namespace PeloxComponents::Kit
