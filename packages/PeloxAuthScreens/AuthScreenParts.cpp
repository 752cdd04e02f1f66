/*
 * Builds widgets for the sign-in screens and reads a chosen photo from disk. Each builder hands
 * its new widget to a Qt parent, which owns it; the caller then places it in a layout, except that
 * centredColumn() inserts its column into the parent's layout itself. No state is kept between
 * calls.
 */
#include "PeloxAuthScreens/AuthScreenParts.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxAuth::AuthScreenParts {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

QWidget* header(const QString& title, const QString& subtitle, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("auth.header"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 24);
    layout->setSpacing(8);
    auto* titleText = new ThemedText(title, FontRole::largeTitle, ColorRole::primaryText, box);
    auto* subtitleText = new ThemedText(subtitle, FontRole::body, ColorRole::secondaryText, box);
    layout->addWidget(titleText, 0, Qt::AlignHCenter);
    layout->addWidget(subtitleText, 0, Qt::AlignHCenter);
    return box;
}

// The label starts hidden, so a caller that has text to show must also call show().
QLabel* messageLine(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

QPushButton* linkButton(const QString& text, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QWidget* centredColumn(QWidget* parent, int maxWidth) {
    auto* row = new QHBoxLayout;
    auto* column = new QWidget(parent);
    column->setMaximumWidth(maxWidth);
    // Taking the smaller value keeps the minimum from exceeding the maximum: a maxWidth of 380
    // gives 300, one of 200 gives 200.
    column->setMinimumWidth(std::min(maxWidth, 300));
    row->addStretch();
    row->addWidget(column, 1);
    row->addStretch();
    // The parent needs its box layout before this call, since the column is positioned only
    // through it.
    if (auto* outer = qobject_cast<QBoxLayout*>(parent->layout())) {
        outer->addLayout(row);
    }
    return column;
}

std::optional<QByteArray> pickProfilePhoto(const PhotoFilePicker& pick, QWidget* owner) {
    std::optional<QString> path;
    // A host picker replaces the dialog entirely; when it returns nothing, no dialog follows.
    if (pick) {
        path = pick(owner);
    } else {
        const QString chosen = QFileDialog::getOpenFileName(
            owner, QCoreApplication::translate("PeloxAuth", "Choose a Profile Photo"), {},
            QCoreApplication::translate("PeloxAuth", "Images (*.png *.jpg *.jpeg *.gif *.webp *.heic *.bmp)"));
        if (!chosen.isEmpty()) {
            path = chosen;
        }
    }
    if (!path) {
        return std::nullopt;
    }
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // An empty file yields an empty byte array, which callers can tell apart from the nullopt of a
    // cancelled or failed pick.
    return file.readAll();
}

} // namespace PeloxAuth::AuthScreenParts
