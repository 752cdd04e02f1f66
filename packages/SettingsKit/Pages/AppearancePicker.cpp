#include "SettingsKit/Pages/AppearancePicker.h"

#include "PeloxComponents/Theme/ThemeManager.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace SettingsKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

QString appearanceModeTitle(AppearanceMode mode) {
    switch (mode) {
    case AppearanceMode::system: return QObject::tr("System");
    case AppearanceMode::light: return QObject::tr("Light");
    case AppearanceMode::dark: return QObject::tr("Dark");
    }
    return {};
}

QString appearanceModeSymbol(AppearanceMode mode) {
    switch (mode) {
    case AppearanceMode::system: return QString::fromLatin1("circle.lefthalf.filled"_symbol);
    case AppearanceMode::light: return QString::fromLatin1("sun.max.fill"_symbol);
    case AppearanceMode::dark: return QString::fromLatin1("moon.fill"_symbol);
    }
    return {};
}

void applyAppearanceMode(AppearanceMode mode) {
    auto& manager = PeloxComponents::ThemeManager::shared();
    switch (mode) {
    case AppearanceMode::system: manager.setThemeMode(PeloxComponents::ThemeMode::system); break;
    case AppearanceMode::light: manager.setThemeMode(PeloxComponents::ThemeMode::light); break;
    case AppearanceMode::dark: manager.setThemeMode(PeloxComponents::ThemeMode::dark); break;
    }
}

AppearancePicker::AppearancePicker(AppearanceMode selection, QWidget* parent)
    : Themed<QWidget>(parent), m_group(new QButtonGroup(this)), m_selection(selection) {
    setObjectName(QStringLiteral("appearancePicker"));
    setAccessibleName(tr("Appearance"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_group->setExclusive(true);
    int index = 0;
    for (const auto mode : allAppearanceModes) {
        auto* button = new QPushButton(appearanceModeTitle(mode), this);
        const auto raw = Coding::toString(mode);
        button->setObjectName(QStringLiteral("appearance-") + QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())));
        button->setCheckable(true);
        button->setChecked(mode == selection);
        m_group->addButton(button, index++);
        layout->addWidget(button);
    }
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        const auto mode = allAppearanceModes[static_cast<std::size_t>(id)];
        if (mode == m_selection) {
            return;
        }
        m_selection = mode;
        Q_EMIT picked(mode);
    });
    themeDidChange();
}

void AppearancePicker::setSelection(AppearanceMode mode) {
    m_selection = mode;
    for (std::size_t index = 0; index < allAppearanceModes.size(); ++index) {
        if (allAppearanceModes[index] == mode) {
            m_group->button(static_cast<int>(index))->setChecked(true);
        }
    }
}

void AppearancePicker::themeDidChange() {
    // The chosen mode reads as chosen: a tint of the brand colour with a brand
    // outline, the others the plain field look.
    const auto rgba = [](QColor colour, double alpha) {
        colour.setAlphaF(static_cast<float>(alpha));
        return QStringLiteral("rgba(%1, %2, %3, %4)")
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue())
            .arg(QString::number(colour.alphaF(), 'f', 3));
    };
    const auto brand = theme().color(ColorRole::brandPrimary);
    setStyleSheet(QStringLiteral("QPushButton { padding: 3px 12px; border: 1px solid %1; border-radius: 5px; background-color: %2; color: %3; }"
                                 "QPushButton:checked { border-color: %4; background-color: %5; }")
                      .arg(rgba(theme().color(ColorRole::inputBorder), 1.0), rgba(theme().color(ColorRole::secondaryBackground), 1.0),
                           rgba(theme().color(ColorRole::primaryText), 1.0), rgba(brand, 1.0), rgba(brand, 0.28)));
    for (std::size_t index = 0; index < allAppearanceModes.size(); ++index) {
        m_group->button(static_cast<int>(index))
            ->setIcon(Symbols::icon(appearanceModeSymbol(allAppearanceModes[index]), theme().color(ColorRole::primaryText)));
    }
    Themed<QWidget>::themeDidChange();
}

} // namespace SettingsKit

#include "moc_AppearancePicker.cpp"
