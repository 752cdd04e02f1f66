// The developer surface "Themed Wrappers: Presentations and Text": the text
// fields, secure fields and text editors in their states; the labels and
// texts in their styles; a button for each presentation with the last
// answer; and the toasts, with triggers that fire through the shared toast
// centre. Each section can also be built alone, a presentation already
// open, for the screens.
#pragma once

class QWidget;

namespace PeloxComponents::Kit {

class ToastCenter;

enum class ThemedPresentationsSection { fields, text, presentations, toasts };
enum class ThemedPresentationKind { alert, confirmationDialog, sheet, fullScreenCover, popover, inspector };

QWidget* makeThemedPresentationsGallery(QWidget* parent = nullptr);
// `centre` drives the toasts section (the shared centre when none).
QWidget* makeThemedPresentationsSection(ThemedPresentationsSection section, QWidget* parent = nullptr,
                                        ToastCenter* centre = nullptr);
// The presentations section with `kind` opened once it is on screen.
QWidget* makeThemedPresentationOpen(ThemedPresentationKind kind, QWidget* parent = nullptr);

} // namespace PeloxComponents::Kit
