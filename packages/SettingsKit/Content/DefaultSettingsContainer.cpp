/*
 * Builds the standard settings tree and shows it in two ways: through a full settings view, or as
 * an embedded single-column list. The body is a tree of shared content entries that make their
 * widgets only when asked. The embedded widget rebuilds its list from a fresh body whenever the
 * settings configuration or the theme changes, and gathers changes that arrive close together into
 * one rebuild.
 */
#include "SettingsKit/Content/DefaultSettingsContainer.h"

#include "SettingsKit/Content/SettingsActionEntry.h"
#include "SettingsKit/Content/SettingsGroup.h"
#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/Content/SingleColumnSettingsStyle.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "PeloxComponents/Theme/ThemeManager.h"

#include <QTimer>
#include <QVBoxLayout>

namespace SettingsKit {

namespace {

using B = SettingsContentBuilder;
using Name = SettingsPageName;

// Turns page names into entries in the order given, which is the order they have within the block.
SettingsContentPointer pages(std::initializer_list<Name> names) {
    std::vector<SettingsContentPointer> entries;
    for (Name name : names) {
        entries.push_back(SettingsPageEntry::make(name));
    }
    return B::block(std::move(entries));
}


} // namespace

SettingsContentPointer DefaultSettingsContainer::settingsBody() const {
    // A host page registered under one of the built-in groups' names closes
    // that group instead of opening a second one of the same name.
    const auto hosted = [](const char* section) { return std::make_shared<RegisteredSettingsPages>(QString::fromLatin1(section)); };
    // The order here is the order of the groups. The ungrouped RegisteredSettingsPages takes a
    // list of section names to leave out: a section that has a hosted() entry must also be named
    // there, or its pages would be listed twice.
    return B::block({
        SettingsGroup::section(QStringLiteral("Account"), B::block({pages({Name::profile}), hosted("Account")})),
        SettingsGroup::section(QStringLiteral("Preferences"),
                               B::block({pages({Name::general, Name::appearance, Name::notifications}),
                                         hosted("Preferences")})),
        SettingsGroup::section(QStringLiteral("Privacy & Legal"),
                               pages({Name::privacySecurity, Name::permissions, Name::privacyPolicy,
                                      Name::termsOfService, Name::dataDeletion})),
        SettingsGroup::section(QStringLiteral("Support"),
                               B::block({SettingsPageEntry::make(Name::helpSupport),
                                         std::make_shared<SendFeedbackEntry>(), std::make_shared<ShareAppEntry>(),
                                         SettingsPageEntry::make(Name::rateApp), SettingsPageEntry::make(Name::about),
                                         hosted("Support")})),
        std::make_shared<RegisteredSettingsPages>(std::nullopt, QStringList{QStringLiteral("Account"),
                                                                            QStringLiteral("Preferences"),
                                                                            QStringLiteral("Support"),
                                                                            QString::fromLatin1(developerToolsSection)}),
        SettingsGroup::section(QString::fromLatin1(developerToolsSection),
                               B::block({pages({Name::apiKeys, Name::mlxModels, Name::developer}),
                                         hosted(developerToolsSection)})),
    });
}

SettingsView* DefaultSettingsContainer::makeView(std::optional<ProfileHeaderConfiguration> profileConfiguration,
                                                 bool hideSidebarProfile, SettingsContext context, QWidget* parent) {
    // Copied here because the same configuration is moved into the container two lines further
    // down; swapping the steps would leave the context with a moved-from value.
    context.profileHeaderConfiguration = profileConfiguration;
    context.hidesSidebarProfile = hideSidebarProfile;
    auto container = std::make_shared<DefaultSettingsContainer>(std::move(profileConfiguration), hideSidebarProfile);
    // With a parent, Qt deletes the view together with it; without one, the caller has to delete
    // it.
    return new SettingsView(std::move(container), std::move(context), parent);
}

SettingsEmbeddedView::SettingsEmbeddedView(std::optional<ProfileHeaderConfiguration> profileConfiguration,
                                           QWidget* parent)
    : QWidget(parent), m_profileConfiguration(std::move(profileConfiguration)) {
    setObjectName(QStringLiteral("settingsEmbeddedView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_container = new SingleColumnContainer(this);
    layout->addWidget(m_container);
    // The first fill happens at once, so the widget has its content before the event loop runs. It
    // needs m_container, which must therefore be created first.
    refresh();
    connect(&SettingsConfiguration::shared(), &SettingsConfiguration::changed, this,
            &SettingsEmbeddedView::scheduleRefresh);
    connect(&PeloxComponents::ThemeManager::shared(), &PeloxComponents::ThemeManager::changed, this,
            &SettingsEmbeddedView::scheduleRefresh);
}

void SettingsEmbeddedView::scheduleRefresh() {
    // Further signals before the timer fires add nothing: three changes in a row cause one
    // rebuild.
    if (m_refreshPending) {
        return;
    }
    m_refreshPending = true;
    // Passing this as the context object drops the call if the widget is destroyed before the
    // timer fires.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so that a change signalled during refresh() can schedule
        // another one instead of being swallowed.
        m_refreshPending = false;
        refresh();
    });
}

void SettingsEmbeddedView::refresh() {
    // The body itself in a single-column list: no search field, links push their page.
    SettingsContext context = SettingsContext::defaults();
    // Replaces the style of the default context; groups build their widgets through the context's
    // style, so this is what gives the whole tree its single-column form.
    context.style = std::make_shared<SingleColumnSettingsStyle>();
    // The container is a temporary, but the body it returns is a shared pointer and outlives it.
    const auto body = DefaultSettingsContainer(m_profileConfiguration).settingsBody();
    SettingsContainerConfiguration configuration;
    configuration.title = tr("Settings");
    // Captures the body by value, which keeps the tree alive for as long as the configuration may
    // call this. The context parameter hides the outer one: widgets are built with whatever
    // context the caller passes.
    configuration.content = [body](const SettingsContext& context, QWidget* parent) {
        return body->makeWidget(context, parent);
    };
    m_container->setConfiguration(configuration, context);
}

} // namespace SettingsKit

#include "moc_DefaultSettingsContainer.cpp"
