#include "Corvak/LiveSimulation/StudioLabels.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPalette>

#include "platform/Symbols/Symbols.h"

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

constexpr const char* styleProperty = "corvakStudioLabelStyle";

} // namespace

QLabel* studioLabel(const QString& text, StudioLabelStyle style, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setProperty(styleProperty, static_cast<int>(style) + 1);
    return label;
}

void emphasizeCheckedSegment(QButtonGroup* segments) {
    for (auto* button : segments->buttons()) {
        QFont font = button->font();
        font.setBold(button->isChecked());
        button->setFont(font);
    }
}

QLabel* symbolLabel(const QString& symbol, const QColor& colour, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(Symbols::pixmap(symbol, size, colour, parent ? parent->devicePixelRatioF() : 1.0));
    label->setFixedSize(size, size);
    return label;
}

void restyleStudioLabels(QWidget* root, const PeloxComponents::ResolvedTheme& theme) {
    for (auto* label : root->findChildren<QLabel*>()) {
        const int marked = label->property(styleProperty).toInt();
        if (marked == 0) {
            continue;
        }
        const auto style = static_cast<StudioLabelStyle>(marked - 1);
        QPalette palette = label->palette();
        const bool secondary = style == StudioLabelStyle::secondaryCaption || style == StudioLabelStyle::header;
        palette.setColor(QPalette::WindowText,
                         theme.color(secondary ? ColorRole::secondaryText : ColorRole::primaryText));
        label->setPalette(palette);
        switch (style) {
        case StudioLabelStyle::caption:
        case StudioLabelStyle::secondaryCaption:
            label->setFont(theme.font(FontRole::caption));
            break;
        case StudioLabelStyle::header:
            label->setFont(theme.font(FontRole::footnote));
            break;
        case StudioLabelStyle::value:
            label->setFont(theme.font(FontRole::subheadline));
            break;
        case StudioLabelStyle::title:
            label->setFont(theme.font(FontRole::headline));
            break;
        }
    }
}

} // namespace Corvak
