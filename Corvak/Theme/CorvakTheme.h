// The application's own theme, in the least form the shell needs until the
// theme core arrives: a name and id ("Corvak", "corvak"), the status colours
// the consoles and notices paint with, and the brand colours. Views read the
// colours when they paint (never keep them), so a later theme manager can swap
// the theme at run time. apply() installs the palette on the application.
#pragma once

#include <QColor>
#include <QString>

class QApplication;

namespace Corvak {

struct CorvakThemeColors {
    QColor brandPrimary{QColor::fromRgbF(0.18f, 0.24f, 0.38f)};
    QColor brandSecondary{QColor::fromRgbF(0.32f, 0.60f, 0.80f)};
    QColor brandAccent{QColor(0x0a, 0x84, 0xff)};
    QColor success{QColor(0x28, 0xa7, 0x45)};
    QColor error{QColor(0xd7, 0x3a, 0x2f)};
    QColor warning{QColor(0xe8, 0x8a, 0x00)};
    QColor info{QColor(0x0a, 0x84, 0xff)};
    QColor secondaryText{QColor(0x6e, 0x6e, 0x73)};
};

struct CorvakTheme {
    QString name = QStringLiteral("Corvak");
    QString id = QStringLiteral("corvak");
    CorvakThemeColors colors;

    // The theme in force; the shell registers the app theme at start-up.
    static const CorvakTheme& current();
    static void setCurrent(const CorvakTheme& theme);

    // Sets the application palette's highlight and link colours from the theme.
    void apply(QApplication& application) const;
};

} // namespace Corvak
