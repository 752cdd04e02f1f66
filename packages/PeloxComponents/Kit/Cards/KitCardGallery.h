// The developer gallery of the kit's calendars and cards: the month date
// picker and the weekly calendar, and every card in its states (derived
// and preset themes, disabled, busy, selected, with and without image, text
// and header; remote pictures loading, refused and shown), one tab per
// section. Settings → Developer opens it; the
// screen renderer draws each section on its own, with a fixed clock.
#pragma once

#include <QString>

class QWidget;

namespace Clock {
class TimeSource;
}

namespace PeloxComponents::Kit {

enum class KitCardGallerySection { calendars, cards, detailCards, feedbackCards };

QString kitCardGallerySectionTitle(KitCardGallerySection section);
// One section, scrollable; `clock` (the system clock when none) is "now".
// `still` shows the cards that animate in already in their end state (for
// screenshots).
QWidget* makeKitCardGallerySection(KitCardGallerySection section, QWidget* parent = nullptr,
                                   const Clock::TimeSource* clock = nullptr, bool still = false);
QWidget* makeKitCardGallery(QWidget* parent = nullptr);

} // namespace PeloxComponents::Kit
