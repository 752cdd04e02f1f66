// The preview pages of the themed presentations, texts, text inputs and
// toasts. Each wrapper has one builder, named after it; the six
// presentations (alert, confirmation dialog, sheet, full-screen cover,
// popover, inspector) build an interactive demo instead of a static page:
// trigger buttons open each form of the presentation, and the alert and
// dialog demos show the chosen answer with a "Clear Result" button. Every
// call builds a fresh page (or demo) in its initial state; the caller owns
// the widget. themedPresentationPreviews() lists the gallery pages in one
// table for the component gallery and the registry.
//
// The label, text and text-input previews have further sample pages
// (variants, sizes, states, limits), built by page number; page 1 is the
// gallery page.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedPreview.h"

class QWidget;

namespace PeloxComponents::Kit {

QWidget* makeThemedToastPreview();
// The further toast page: one toast with a "View" action.
QWidget* makeThemedToastActionPreview();
QWidget* makeThemedAlertPreview();
QWidget* makeThemedConfirmationDialogPreview();
QWidget* makeThemedSheetPreview();
QWidget* makeThemedFullScreenCoverPreview();
QWidget* makeThemedPopoverPreview();
QWidget* makeThemedInspectorPreview();
QWidget* makeThemedLabelPreview();
QWidget* makeThemedTextPreview();
QWidget* makeThemedSecureFieldPreview();
QWidget* makeThemedTextEditorPreview();
QWidget* makeThemedTextFieldPreview();

// Pages 1 to 5 of the label and text previews, 1 to 6 of the text inputs;
// page 1 is the gallery page. Out of range: page 1.
QWidget* makeThemedLabelPreviewPage(int page);
QWidget* makeThemedTextPreviewPage(int page);
QWidget* makeThemedSecureFieldPreviewPage(int page);
QWidget* makeThemedTextEditorPreviewPage(int page);
QWidget* makeThemedTextFieldPreviewPage(int page);

// The heading pages of the six presentations ("Alert Variants" ...), which
// nothing in the gallery shows.
QWidget* makeThemedPresentationHeadingPage(const QString& heading, const QString& note);

// The gallery pages, in the gallery's order; ids "themed-toast" ...
const ThemedPreviewList& themedPresentationPreviews();

} // namespace PeloxComponents::Kit
