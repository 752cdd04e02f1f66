// The preview pages of the themed control wrappers: for each wrapper a page
// of fixed sample views under a headline, the page the component gallery
// shows in that wrapper's block. Every call builds a new page with new view
// models; the caller owns the widget.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedPreview.h"

class QWidget;

namespace PeloxComponents::Kit {

QWidget* makeThemedButtonPreview();
QWidget* makeThemedCheckboxPreview();
QWidget* makeThemedColorPickerPreview();
QWidget* makeThemedControlGroupPreview();
QWidget* makeThemedDatePickerPreview();
QWidget* makeThemedEditButtonPreview();
QWidget* makeThemedLinkPreview();
QWidget* makeThemedMenuPreview();
QWidget* makeThemedPasteButtonPreview();
QWidget* makeThemedPickerPreview();
QWidget* makeThemedRadioGroupPreview();
QWidget* makeThemedRenameButtonPreview();
QWidget* makeThemedShareLinkPreview();
QWidget* makeThemedSliderPreview();
QWidget* makeThemedStepperPreview();
QWidget* makeThemedTogglePreview();

// Every page above, in that order.
ThemedPreviewList themedControlPreviews();

} // namespace PeloxComponents::Kit
