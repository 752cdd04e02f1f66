/*
 * Makes the scrolling page and the error box that permission screens are built from. A screen
 * calls makePermissionPage() once on a host without a layout and fills the returned column, then
 * passes its error box to showPermissionError() whenever its error state changes.
 */
#include "PeloxAdminKit/Users/PermissionAdminWidgets.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include <optional>

namespace PeloxAdminKit {

QLabel* makePermissionErrorBox(const QString& objectName, QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setObjectName(objectName);
    box->setWordWrap(true);
    // QLabel would otherwise detect rich text by itself; a message containing tags is shown
    // literally.
    box->setTextFormat(Qt::PlainText);
    box->setStyleSheet(QStringLiteral("QLabel { color: #ff3b30; background: rgba(255, 59, 48, 26); "
                                      "border-radius: 8px; padding: 10px; }"));
    box->hide();
    return box;
}

void showPermissionError(QLabel* box, const std::optional<QString>& message) {
    box->setText(message ? QStringLiteral("⚠  ") + *message : QString());
    // Presence decides, not content: an empty message still shows the box, with the symbol alone.
    box->setVisible(message.has_value());
}

QVBoxLayout* makePermissionPage(QWidget* host, int spacing) {
    auto* outer = new QVBoxLayout(host);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(host);
    // The content follows the viewport's width, which lets long texts wrap, and scrolls once it
    // needs more height than there is.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new PeloxComponents::ThemedSurface(PeloxComponents::ColorRole::primaryBackground, scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(spacing);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    return column;
}

} // namespace PeloxAdminKit
