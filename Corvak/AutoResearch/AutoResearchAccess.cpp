#include "Corvak/AutoResearch/AutoResearchAccess.h"

#include "SharedInterfaces/Environment.h"

namespace Corvak {

AutoResearchAccess::AutoResearchAccess(UserLookup currentUser, SourceFactory makeSource, QObject* parent)
    : QObject(parent), m_currentUser(std::move(currentUser)), m_makeSource(std::move(makeSource)),
      m_lastUser(this->currentUser()) {}

std::optional<QUuid> AutoResearchAccess::currentUser() const {
    return m_currentUser ? m_currentUser() : std::nullopt;
}

std::shared_ptr<AutoResearchSource> AutoResearchAccess::makeSource() const {
    return m_makeSource ? m_makeSource() : nullptr;
}

void AutoResearchAccess::refresh() {
    const auto user = currentUser();
    if (user == m_lastUser) {
        return;
    }
    m_lastUser = user;
    emit userChanged();
}

void setAutoResearchAccess(QWidget* widget, std::shared_ptr<AutoResearchAccess> access) {
    SharedInterfaces::setEnvironment<AutoResearchAccessKey>(widget, std::move(access));
}

AutoResearchAccess* autoResearchAccess(const QWidget* widget) {
    const auto* found = SharedInterfaces::findEnvironment<AutoResearchAccessKey>(widget);
    return found != nullptr ? found->get() : nullptr;
}

} // namespace Corvak

#include "moc_AutoResearchAccess.cpp"
