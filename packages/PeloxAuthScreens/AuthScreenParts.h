// Small building blocks the sign-in screens share: the centred title and
// subtitle header, the plain-text message line (back-end texts are shown as
// plain text, never as markup) and the flat link button.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QWidget;

namespace PeloxAuth::AuthScreenParts {

QWidget* header(const QString& title, const QString& subtitle, QWidget* parent);
QLabel* messageLine(const QString& objectName, QWidget* parent);
QPushButton* linkButton(const QString& text, const QString& objectName, QWidget* parent);
// A centred column at most `maxWidth` wide inside `parent`, returned as the
// widget to fill.
QWidget* centredColumn(QWidget* parent, int maxWidth);

// Asks for a profile photo file (the host's `pick`, else the file dialog)
// and reads it: nothing when the user cancels or the file cannot be read.
using PhotoFilePicker = std::function<std::optional<QString>(QWidget* parent)>;
std::optional<QByteArray> pickProfilePhoto(const PhotoFilePicker& pick, QWidget* owner);

} // namespace PeloxAuth::AuthScreenParts
