// Two more settings styles. SingleColumnSettingsStyle lays the settings out
// as one column inside a navigation stack: navigation groups are links that
// push the group's page (with a Back button), inline groups are sections with
// their footer, items are their control alone; no badges, no group colours,
// no profile header and no developer key. ThemedSettingsStyle is the sidebar
// style fixed to the brand chrome, brand badge colours and no sidebar toggle.
#pragma once

#include "SettingsKit/Content/SettingsPageRow.h"
#include "SettingsKit/Content/SettingsStyle.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QLineEdit;
class QScrollArea;
class QStackedWidget;

namespace SettingsKit {

class SingleColumnSettingsStyle final : public SettingsStyle {
public:
    SettingsContainerWidget* makeContainer(const SettingsContainerConfiguration& configuration,
                                           const SettingsContext& context, QWidget* parent) const override;
    QWidget* makeGroup(const SettingsGroupConfiguration& configuration, const SettingsContext& context,
                       QWidget* parent) const override;
    QWidget* makeItem(const SettingsItemConfiguration& configuration, const SettingsContext& context,
                      QWidget* parent) const override;
};

class ThemedSettingsStyle final : public SettingsStyle {
public:
    SettingsContainerWidget* makeContainer(const SettingsContainerConfiguration& configuration,
                                           const SettingsContext& context, QWidget* parent) const override;
    QWidget* makeGroup(const SettingsGroupConfiguration& configuration, const SettingsContext& context,
                       QWidget* parent) const override;
    QWidget* makeItem(const SettingsItemConfiguration& configuration, const SettingsContext& context,
                      QWidget* parent) const override;
};

// A navigation stack of settings pages: a titled root list and the group
// pages pushed over it. Links inside it push their group; Back pops. The
// path binding, when given, follows every push and pop.
class SingleColumnContainer final : public SettingsContainerWidget, public SettingsRowHost {
    Q_OBJECT
public:
    explicit SingleColumnContainer(QWidget* parent = nullptr);

    void setConfiguration(const SettingsContainerConfiguration& configuration,
                          const SettingsContext& context) override;

    const SettingsNavigationPath& path() const { return m_path; }
    void push(const SettingsGroupConfiguration& group);
    void pop();
    QLineEdit* searchField() const { return m_searchField; }
    QStackedWidget* stack() const { return m_stack; }

    void activateRow(const SettingsGroupConfiguration& tag) override { push(tag); }
    std::optional<SettingsGroupConfiguration> selectedRow() const override { return std::nullopt; }
    QWidget* rowHostWidget() override { return this; }

private:
    void syncStack();

    SettingsContainerConfiguration m_configuration;
    SettingsContext m_context;
    SettingsNavigationPath m_path;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_root = nullptr;
    QLineEdit* m_searchField = nullptr;
    QScrollArea* m_rootList = nullptr;
};

} // namespace SettingsKit
