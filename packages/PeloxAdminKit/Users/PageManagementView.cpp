/*
 * Builds the page switching screen and redraws its whole list from the service each time the
 * service reports a change. Showing the widget starts a catalogue load; the service's changed()
 * signal then drives render(), which reads the definitions, loading flag and last error afresh. A
 * switch flip goes the other way, into setPermissionEnabled(), and comes back as another
 * changed(). The constructor must have made the spinner, the group layout and the error box before
 * the first render(), since that uses all three.
 */
#include "PeloxAdminKit/Users/PageManagementView.h"

#include "PeloxAdminKit/Users/PermissionAdminText.h"
#include "PeloxAdminKit/Users/PermissionAdminWidgets.h"
#include "PeloxAdminKit/Users/PermissionsAdminService.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "PeloxDesignSystem/FieldStyles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace PeloxAdminKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

PageManagementView::PageManagementView(PermissionsAdminService& service, QWidget* parent)
    : QWidget(parent), m_service(&service) {
    setObjectName(QStringLiteral("adminPageManagementView"));
    setWindowTitle(tr("Page Management"));
    auto* column = makePermissionPage(this, 16);
    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    auto* title = new ThemedText(tr("Page Management"), FontRole::title2, ColorRole::primaryText, this);
    header->addWidget(title);
    // The texts and boxes here are created with this view as parent, and adding them to the page's
    // layouts moves them into the scrolled content widget.
    auto* intro = new SettingsKit::SettingsText(
        tr("Disable a page to hide it from every user across every device. The change reaches signed-in devices "
           "within about 2 seconds through the back end's realtime channel."),
        FontRole::callout, ColorRole::secondaryText, this);
    intro->setWordWrap(true);
    header->addWidget(intro);
    column->addLayout(header);
    m_spinner = new QProgressBar(this);
    m_spinner->setObjectName(QStringLiteral("adminPagesLoading"));
    // An equal minimum and maximum of 0 puts the bar in Qt's busy mode, as the load has no
    // measurable progress.
    m_spinner->setRange(0, 0);
    m_spinner->setTextVisible(false);
    m_spinner->setMaximumWidth(200);
    column->addWidget(m_spinner);
    m_groups = new QWidget(this);
    m_groupsLayout = new QVBoxLayout(m_groups);
    m_groupsLayout->setContentsMargins(0, 0, 0, 0);
    m_groupsLayout->setSpacing(16);
    column->addWidget(m_groups);
    m_error = makePermissionErrorBox(QStringLiteral("adminPagesError"), this);
    column->addWidget(m_error);
    // The content widget grows with the scroll area, so the stretch takes the spare height and
    // keeps a short list at the top.
    column->addStretch(1);
    connect(&service, &PermissionsAdminService::changed, this, &PageManagementView::render);
    // Draws what the service already holds, which may be a catalogue loaded earlier by another
    // screen.
    render();
}

PageManagementView::~PageManagementView() = default;

void PageManagementView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_service) {
        // The returned task is not awaited: the load runs on after this handler returns, and its
        // outcome arrives through changed().
        m_service->loadDefinitions();
    }
}

void PageManagementView::render() {
    if (!m_service) {
        return;
    }
    const auto& definitions = m_service->definitions();
    // The spinner is for the first load only. During a reload, for example after a flip, the old
    // list stays visible without it.
    m_spinner->setVisible(m_service->isLoading() && definitions.empty());
    // takeAt() hands over the layout item but not the widget in it, so both are deleted. Deleting
    // a section block takes its rows and switches with it, and their connections too.
    while (auto* item = m_groupsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const auto& section : sortedPermissionGroups(definitions)) {
        auto* block = new QWidget(m_groups);
        block->setObjectName(QStringLiteral("adminPageSection"));
        auto* blockLayout = new QVBoxLayout(block);
        blockLayout->setContentsMargins(0, 0, 0, 0);
        blockLayout->setSpacing(6);
        auto* name = new ThemedText(permissionSectionTitle(section.name), FontRole::subheadline,
                                    ColorRole::secondaryText, block);
        name->setObjectName(QStringLiteral("adminPageSectionTitle"));
        blockLayout->addWidget(name);
        for (const auto& definition : section.items) {
            auto* row = new QWidget(block);
            row->setObjectName(QStringLiteral("adminPageRow:") + definition.key);
            auto* rowLayout = new QHBoxLayout(row);
            rowLayout->setContentsMargins(0, 4, 0, 4);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            texts->addWidget(new ThemedText(definition.displayName, FontRole::body, ColorRole::primaryText, row));
            texts->addWidget(new ThemedText(definition.key, FontRole::caption, ColorRole::secondaryText, row));
            if (!definition.isEnabled) {
                auto* hidden = new ThemedText(tr("Hidden for everyone"), FontRole::caption2, ColorRole::error, row);
                hidden->setObjectName(QStringLiteral("adminPageHidden"));
                texts->addWidget(hidden);
            }
            rowLayout->addLayout(texts, 1);
            auto* toggle = new PeloxDesignSystem::BrandSwitch(QString(), row);
            toggle->setObjectName(QStringLiteral("adminPageSwitch:") + definition.key);
            toggle->setCheckable(true);
            // Set before the connection below is made, so that filling in the stored value does
            // not count as a flip and start a write.
            toggle->setChecked(definition.isEnabled);
            toggle->setAccessibleName(definition.displayName);
            QPointer service = m_service;
            connect(toggle, &QAbstractButton::toggled, this,
                    [toggle, service, key = definition.key, stored = definition.isEnabled](bool on) {
                        // The switch shows the stored value until the reload says otherwise.
                        const QSignalBlocker blocker(toggle);
                        toggle->setChecked(stored);
                        if (service) {
                            service->setPermissionEnabled(key, on);
                        }
                    });
            rowLayout->addWidget(toggle, 0, Qt::AlignVCenter);
            blockLayout->addWidget(row);
        }
        m_groupsLayout->addWidget(block);
    }
    // With no error the box gets an empty optional and hides, so a successful reload also removes
    // an earlier message.
    showPermissionError(m_error, m_service->lastError() ? std::optional(m_service->lastError()->message) : std::nullopt);
    emit rendered();
}

} // namespace PeloxAdminKit

#include "moc_PageManagementView.cpp"
