// The preview builders of the built-in catalogue. A builder makes a new view
// on every call: the real kit component with a sample view model, its first
// preset theme and sample content ("popover", "hero-header", "card"), the
// help kit's sample title row ("pelox-helpkit"), or a static drawing
// (PreviewMockups.h) for the components shown as a picture of themselves.
//
// Ids whose component is not in the kit yet have no builder here ("sheet",
// "sidebar", "themed-picker", "themed-slider", "themed-progressview",
// "themed-datepicker"); ComponentRegistry::registerPreviewBuilder gives them
// one once their views exist.
#pragma once

#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"

#include <QString>
#include <QStringList>

namespace PeloxComponents {

// The builder for a catalogue id; empty when the kit has none for it.
ComponentPreviewBuilder componentPreviewBuilder(const QString& id);


} // namespace PeloxComponents
