#include "SettingsKit/Permissions/SettingsPage.h"

#include "SettingsKit/Document/SearchKeywords.h"

#include "SharedInterfaces/Environment.h"

#include <array>

namespace SettingsKit {

namespace {

// The page of the language models on this computer keeps its stored name;
// it is shown by what it holds here.
const QString localModelsTitle = QStringLiteral("Local Models");

} // namespace

QString title(SettingsPageName name) {
    if (name == SettingsPageName::mlxModels) {
        return localModelsTitle;
    }
    const auto raw = Coding::toString(name);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

std::optional<SettingsPageName> pageNamed(const QString& title) {
    if (title == localModelsTitle) {
        return SettingsPageName::mlxModels;
    }
    const QByteArray text = title.toUtf8();
    return Coding::fromString<SettingsPageName>(std::string_view(text.constData(), static_cast<size_t>(text.size())));
}

const std::vector<SettingsPageName>& allPageNames() {
    static const std::vector<SettingsPageName> names = [] {
        const auto cases = Coding::allCases<SettingsPageName>();
        return std::vector<SettingsPageName>(cases.begin(), cases.end());
    }();
    return names;
}

QString SettingsPage::id() const {
    if (!isSetting) {
        return title(name);
    }
    return title(name) + QLatin1Char('-') + settingName;
}

std::vector<SettingsPage> settingEntries(SettingsPageName name) {
    std::span<const std::string_view> keywords;
    switch (name) {
    case SettingsPageName::general:
        keywords = Keywords::general();
        break;
    case SettingsPageName::appearance:
        keywords = Keywords::appearance();
        break;
    case SettingsPageName::privacySecurity:
        keywords = Keywords::privacy();
        break;
    case SettingsPageName::developer:
        keywords = Keywords::developer();
        break;
    case SettingsPageName::notifications:
        keywords = Keywords::notifications();
        break;
    default:
        break;
    }
    std::vector<SettingsPage> entries;
    entries.reserve(keywords.size());
    for (const auto keyword : keywords) {
        entries.push_back(SettingsPage{name, std::nullopt, std::nullopt, true,
                                       QString::fromUtf8(keyword.data(), static_cast<qsizetype>(keyword.size()))});
    }
    return entries;
}

size_t qHash(const SettingsPage::IconResource& icon, size_t seed) noexcept {
    return qHashMulti(seed, static_cast<int>(icon.kind), icon.name);
}

size_t qHash(const SettingsPage& page, size_t seed) noexcept {
    seed = qHashMulti(seed, static_cast<int>(page.name), page.baseColor.has_value(),
                      page.baseColor ? static_cast<int>(*page.baseColor) : -1, page.icon.has_value());
    if (page.icon) {
        seed = qHash(*page.icon, seed);
    }
    return qHashMulti(seed, page.isSetting, page.settingName);
}

void setSettingsPageRequest(QWidget* widget, std::optional<SettingsPageRequest> request) {
    SharedInterfaces::setEnvironment<SettingsPageRequestKey>(widget, std::move(request));
}

std::optional<SettingsPageRequest> settingsPageRequest(const QWidget* widget) {
    return SharedInterfaces::environment<SettingsPageRequestKey>(widget);
}

std::optional<SettingsPageRequest> pendingRequest(const std::optional<SettingsPageRequest>& request,
                                                  const std::optional<QUuid>& appliedId) {
    if (!request || (appliedId && request->id == *appliedId)) {
        return std::nullopt;
    }
    return request;
}

} // namespace SettingsKit
