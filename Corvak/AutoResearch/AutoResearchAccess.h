// What a main window gives its Auto Research section of the back end: the
// signed-in user (none while nobody is signed in) and a reader of the research
// tables on that session's client. The window places one in its environment
// when the program runs with a back end; without one the section says the
// back end isn't configured.
//
// userChanged() is emitted only when the signed-in user's id really changes
// (a token refresh is not a change); the window then drops its store, so the
// next one reads as the new user. Main thread.
#pragma once

#include "Corvak/AutoResearch/AutoResearchSource.h"

#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace Corvak {

class AutoResearchAccess : public QObject {
    Q_OBJECT
public:
    using UserLookup = std::function<std::optional<QUuid>()>;
    using SourceFactory = std::function<std::shared_ptr<AutoResearchSource>()>;

    AutoResearchAccess(UserLookup currentUser, SourceFactory makeSource, QObject* parent = nullptr);

    std::optional<QUuid> currentUser() const;
    // A new reader, or none when the back end has gone.
    std::shared_ptr<AutoResearchSource> makeSource() const;
    // Reads the user again (the session changed); emits userChanged() when it differs.
    void refresh();

signals:
    void userChanged();

private:
    UserLookup m_currentUser;
    SourceFactory m_makeSource;
    std::optional<QUuid> m_lastUser;
};

struct AutoResearchAccessKey {
    using Value = std::shared_ptr<AutoResearchAccess>;
    static Value defaultValue() { return nullptr; }
};

void setAutoResearchAccess(QWidget* widget, std::shared_ptr<AutoResearchAccess> access);
// The access of the widget's window, or null.
AutoResearchAccess* autoResearchAccess(const QWidget* widget);

} // namespace Corvak
