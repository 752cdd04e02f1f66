/*
 * Puts the shared settings configuration back to fixed values around each test and builds small
 * pieces of content to test with. SetUp and TearDown both run the same reset, so a test neither
 * inherits changes nor leaves them behind. The item and page builders rely on pageView, whose
 * labels carry an object name by which tests find them again.
 */
#include "ContentFixture.h"

#include "SettingsKit/Content/SettingsGroup.h"
#include "SettingsKit/Content/SettingsPageEntry.h"

#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include <QLabel>

namespace SettingsKit::Testing {

void ContentTest::SetUp() {
    resetSettingsConfiguration();
}

void ContentTest::TearDown() {
    resetSettingsConfiguration();
}

void resetSettingsConfiguration() {
    auto& configuration = SettingsConfiguration::shared();
    configuration.setPageDefinitions(SettingsConfiguration::defaultPageDefinitions());
    configuration.setShowMLXModels(true);
    configuration.setShowDeveloperSettings(false);
    configuration.setEnableNotifications(false);
    configuration.setShowProfileInList(true);
    configuration.setShowAppearance(true);
    configuration.setShowsSendFeedback(true);
    configuration.setLegalDocuments(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    configuration.setUsesAppleStandardEULA(true);
    configuration.setSupportInfo(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    configuration.assignPermissionProviders({});
    configuration.setProfileProvider(nullptr);
    // Walks a copy, since each unregister call changes the registered pages during the loop.
    for (const auto& page : std::vector<CustomSettingsPage>(configuration.customPages())) {
        configuration.unregisterCustomPage(page.id);
    }
    // Goes by the keys of the view table, which also catches views whose id was not among the
    // custom pages above.
    for (const auto& key : configuration.customPageViews().keys()) {
        configuration.unregisterCustomPage(key);
    }
    for (SettingsPageName page : allPageNames()) {
        unregisterBuiltInSettingsPage(page);
    }
}

SharedInterfaces::AnyView pageView(const QString& text) {
    // The text is captured by value because the builder runs after this function has returned.
    return SharedInterfaces::AnyView([text](QWidget* parent) -> QWidget* {
        auto* label = new QLabel(text, parent);
        label->setObjectName(QStringLiteral("page:") + text);
        return label;
    });
}

// The view's text is the page's title, so its label is named "page:" followed by that title.
void givePageView(SettingsPageName page) {
    registerBuiltInSettingsPage(page, pageView(title(page)));
}

SettingsContentPointer item(const QString& title, QStringList tags, bool searchable) {
    return std::make_shared<SettingsItem>(title, std::nullopt, std::move(tags), searchable, pageView(title));
}

SettingsContentPointer navigationGroup(const QString& title, std::vector<SettingsContentPointer> content,
                                       QStringList tags) {
    // The group itself can be a temporary because withTags returns a pointer that carries the
    // tags; inlineGroup takes no tags and makes its shared object directly.
    return SettingsGroup(title, SettingsGroupPresentation::navigation, std::nullopt, std::nullopt, std::nullopt,
                         std::nullopt, false, SettingsContentBuilder::block(std::move(content)))
        .withTags(std::move(tags));
}

SettingsContentPointer inlineGroup(const QString& title, std::vector<SettingsContentPointer> content,
                                   bool hidesWhenEmpty) {
    return std::make_shared<SettingsGroup>(title, SettingsGroupPresentation::inline_, std::nullopt, std::nullopt,
                                           std::nullopt, std::nullopt, hidesWhenEmpty,
                                           SettingsContentBuilder::block(std::move(content)));
}

// Lists only the given level: a group adds its own title, and its children need a call of their
// own.
QStringList titles(const std::vector<SettingsNode>& nodes) {
    QStringList result;
    for (const auto& node : nodes) {
        result.append(node.title());
    }
    return result;
}

QStringList titles(const QList<SettingsGroupConfiguration>& pages) {
    QStringList result;
    for (const auto& page : pages) {
        result.append(page.title);
    }
    return result;
}

} // namespace SettingsKit::Testing
