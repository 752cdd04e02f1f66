// The developer gallery of the kit's containers and feedback views: the
// container in its presets and disabled, hero headers and popover surfaces;
// message banners, status badges, rating bars and star ratings; timeline rows
// and empty states; and the weather showcase. One tab per section; the
// Settings window's developer page opens it and the screen renderer draws
// each section on its own.
#pragma once

#include <QString>

class QWidget;

namespace PeloxComponents::Kit {

enum class KitFeedbackSection { containers, feedback, timeline, weather };

QString kitFeedbackSectionTitle(KitFeedbackSection section);
QWidget* makeKitFeedbackSection(KitFeedbackSection section, QWidget* parent = nullptr);
QWidget* makeKitFeedbackGallery(QWidget* parent = nullptr);

} // namespace PeloxComponents::Kit
