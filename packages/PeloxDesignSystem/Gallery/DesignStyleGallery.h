// The design system's style gallery pages, drawn in the current design
// theme: card buttons and group boxes, lists and tables, fields and pickers,
// progress and disclosure styles, and the design kit's five standard
// controls, each in its states and in the compact density too. The
// developer pages show them (F12) and the screens program renders them.
#pragma once

class QWidget;

namespace PeloxDesignSystem {

QWidget* makeDesignCardsGallery(QWidget* parent);
QWidget* makeDesignListsGallery(QWidget* parent);
QWidget* makeDesignFieldsGallery(QWidget* parent);
QWidget* makeDesignProgressGallery(QWidget* parent);
QWidget* makeDesignKitControlsGallery(QWidget* parent);

} // namespace PeloxDesignSystem
