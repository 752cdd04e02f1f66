// The admin panel's "Configuration" destination: the feature flags of the
// back end's flag table, narrowed by category chips ("All", then the
// categories in Unicode order), each with a switch that writes the flag to
// the back end; the system settings and API keys with their empty states
// (an API key shows its text only after its eye button is pressed). A failed
// switch is shown above the flags. Refresh reloads the flags. Main thread.
#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;

namespace PeloxAdminKit {

class AdminPanelViewModel;

class ConfigurationSectionView : public QWidget {
    Q_OBJECT
public:
    explicit ConfigurationSectionView(AdminPanelViewModel& viewModel, QWidget* parent = nullptr);

    const QString& selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(const QString& category);

private:
    void render();

    AdminPanelViewModel& m_viewModel;
    QString m_selectedCategory = QStringLiteral("All");
    QBoxLayout* m_chips;
    QBoxLayout* m_flags;
    QBoxLayout* m_settings;
    QBoxLayout* m_keys;
    QLabel* m_error;
};

} // namespace PeloxAdminKit
