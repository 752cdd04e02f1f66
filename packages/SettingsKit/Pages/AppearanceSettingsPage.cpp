#include "SettingsKit/Pages/AppearanceSettingsPage.h"

#include "SettingsKit/Pages/PageBuilding.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsText.h"

#include <QTimer>
#include <QVBoxLayout>

namespace SettingsKit {

namespace {

SettingsField<AppearanceMode> modeField(Settings& store) {
    return settingsField(store, [](SettingsData& document) -> auto& { return document.general.appearanceMode; });
}

} // namespace

AppearanceSettingsPage::AppearanceSettingsPage(QWidget* parent)
    : AppearanceSettingsPage(Settings::shared(), &applyAppearanceMode, parent) {}

AppearanceSettingsPage::AppearanceSettingsPage(Settings& store, AppearanceApplier apply, QWidget* parent)
    : Themed<QWidget>(parent), m_store(store), m_apply(std::move(apply)) {
    setObjectName(QStringLiteral("appearanceSettingsPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = makePageForm(this);
    layout->addWidget(form);

    const auto field = modeField(m_store);
    auto* appearance = new PageSection(tr("Appearance"));
    m_picker = new AppearancePicker(field.value());
    appearance->addRow(labeledRow(tr("Appearance"), m_picker));
    form->addRow(appearance);

    auto* theme = new PageSection(std::nullopt);
    m_themeName = valueText(QString());
    m_themeName->setObjectName(QStringLiteral("appearanceThemeName"));
    theme->addRow(labeledRow(tr("Theme"), m_themeName));
    form->addRow(theme);

    connect(m_picker, &AppearancePicker::picked, this, [this](AppearanceMode mode) { modeField(m_store).set(mode); });
    field.onChanged(this, [this](const AppearanceMode& mode) {
        m_picker->setSelection(mode);
        if (isVisible() && m_apply) {
            m_apply(mode);
        }
    });
    themeDidChange();
}

void AppearanceSettingsPage::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    m_picker->setSelection(modeField(m_store).value());
    // After the show has finished: applying repaints every themed widget, and
    // the window is still being shown.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && m_apply) {
            m_apply(modeField(m_store).value());
        }
    });
}

void AppearanceSettingsPage::themeDidChange() {
    m_themeName->setText(theme().theme().name());
    Themed<QWidget>::themeDidChange();
}

} // namespace SettingsKit

#include "moc_AppearanceSettingsPage.cpp"
