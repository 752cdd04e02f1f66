// The preview pages of the themed control wrappers: for each wrapper a page
// of fixed sample views under a headline, the page the component gallery
// shows in that wrapper's block, and further pages that each show one
// aspect of the wrapper (variants, sizes, states, content). Every call
// builds a new page with new view models; the caller owns the widget.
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

// The further pages, wrapper by wrapper.
QWidget* makeThemedButtonVariantsPreview();
QWidget* makeThemedButtonSizesPreview();
QWidget* makeThemedButtonsWithIconsPreview();
QWidget* makeThemedButtonStatesPreview();

QWidget* makeThemedCheckboxSizesPreview();
QWidget* makeThemedCheckboxRichLabelsPreview();

QWidget* makeThemedColorPickerVariantsPreview();
QWidget* makeThemedColorPickerSizesPreview();
QWidget* makeThemedColorPickerOpacitySupportPreview();
QWidget* makeThemedColorPickerStatesPreview();

QWidget* makeThemedControlGroupStylesPreview();
QWidget* makeThemedIconControlGroupsPreview();
QWidget* makeThemedControlGroupUseCasesPreview();
QWidget* makeThemedControlGroupStatesPreview();

// The styles page scrolls: its root is a scroll area around the page.
QWidget* makeThemedDatePickerStylesPreview();
QWidget* makeThemedDatePickerSizesPreview();
QWidget* makeThemedDatePickerDisplayComponentsPreview();

QWidget* makeThemedEditButtonVariantsPreview();
QWidget* makeThemedEditButtonSizesPreview();
QWidget* makeThemedEditButtonStatesPreview();

QWidget* makeThemedLinkVariantsPreview();
QWidget* makeThemedLinkSizesPreview();
QWidget* makeThemedLinksWithIconsPreview();
QWidget* makeThemedLinkStatesPreview();

QWidget* makeThemedMenuVariantsPreview();
QWidget* makeThemedMenuSizesPreview();
QWidget* makeThemedMenusWithIconsPreview();
QWidget* makeThemedMenuStatesPreview();

QWidget* makeThemedPasteButtonVariantsPreview();
QWidget* makeThemedPasteButtonSizesPreview();
QWidget* makeThemedPasteButtonContentTypesPreview();
QWidget* makeThemedPasteButtonStatesPreview();

QWidget* makeThemedPickerStylesPreview();
QWidget* makeThemedPickerSizesPreview();

QWidget* makeThemedRadioGroupSizeGroupPreview();
QWidget* makeThemedRadioGroupAppearanceGroupPreview();

QWidget* makeThemedRenameButtonVariantsPreview();
QWidget* makeThemedRenameButtonSizesPreview();
QWidget* makeThemedRenameButtonStatesPreview();

QWidget* makeThemedShareLinkVariantsPreview();
QWidget* makeThemedShareLinkSizesPreview();
QWidget* makeThemedShareLinkContentTypesPreview();
QWidget* makeThemedShareLinkIconVariationsPreview();
QWidget* makeThemedShareLinkStatesPreview();

QWidget* makeThemedSliderVariantsPreview();
QWidget* makeThemedSliderSizesPreview();
QWidget* makeThemedSlidersWithValuesPreview();

QWidget* makeThemedStepperVariantsPreview();
QWidget* makeThemedStepperSizesPreview();
QWidget* makeThemedStepperRangesPreview();
QWidget* makeThemedStepperStatesPreview();

// The settings list has no headline: two sections ("General", "Privacy")
// whose headers are "preview-section-header" texts.
QWidget* makeThemedToggleSettingsListPreview();
QWidget* makeThemedToggleSizesPreview();
QWidget* makeThemedToggleStatesPreview();

// Every further page above, in that order: ids "<wrapper id>.<page>"
// ("themed-button.button-variants"), titles the pages' headlines.
ThemedPreviewList themedControlPreviewPages();

} // namespace PeloxComponents::Kit
