// The round avatar of role management: the theme's accent at low opacity with
// the profile's initial on it. Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

namespace PeloxAdminKit {

class UserRoleAvatar : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    UserRoleAvatar(QString initial, int diameter, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {m_diameter, m_diameter}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_initial;
    int m_diameter;
};

} // namespace PeloxAdminKit
