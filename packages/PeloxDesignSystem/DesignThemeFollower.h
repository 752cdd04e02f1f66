// Keeps a standard Qt widget that the caller owns (a QListView, a QTableView)
// in the design theme: `apply` runs now and again whenever the widget's theme
// may have changed (its theme manager changed, a kit or design theme or an
// accessibility override was set on it or an ancestor, or it moved to another
// parent). The follower is a child of the widget and goes with it; applying
// it again to the same widget replaces the earlier one.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace PeloxComponents {
class ThemeManager;
}

namespace PeloxDesignSystem {

class DesignThemeFollower final : public QObject {
    Q_OBJECT

public:
    static DesignThemeFollower* follow(QWidget* widget, const QString& name, std::function<void(QWidget*)> apply);

    void reapply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesignThemeFollower(QWidget* widget, std::function<void(QWidget*)> apply);
    void connectManager();

    QWidget* m_widget;
    std::function<void(QWidget*)> m_apply;
    QPointer<PeloxComponents::ThemeManager> m_manager;
    QMetaObject::Connection m_connection;
};

} // namespace PeloxDesignSystem
