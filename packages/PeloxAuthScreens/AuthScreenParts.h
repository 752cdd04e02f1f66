// Small building blocks the sign-in screens share: the centred title and
// subtitle header, the plain-text message line (back-end texts are shown as
// plain text, never as markup) and the flat link button.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QString>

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

} // namespace PeloxAuth::AuthScreenParts
