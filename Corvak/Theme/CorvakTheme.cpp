#include "Corvak/Theme/CorvakTheme.h"

#include <QApplication>
#include <QPalette>

namespace Corvak {

namespace {
CorvakTheme& currentTheme() {
    static CorvakTheme theme;
    return theme;
}
} // namespace

const CorvakTheme& CorvakTheme::current() {
    return currentTheme();
}

void CorvakTheme::setCurrent(const CorvakTheme& theme) {
    currentTheme() = theme;
}

void CorvakTheme::apply(QApplication& application) const {
    auto palette = application.palette();
    palette.setColor(QPalette::Highlight, colors.brandAccent);
    palette.setColor(QPalette::Link, colors.brandAccent);
    application.setPalette(palette);
}

} // namespace Corvak
