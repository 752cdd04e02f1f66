// The Tools area: every tool Robinhood offered, in the catalogue's order, each
// marked "Read" when a read section may call it (allowlisted and not a write
// tool) and "Not called" otherwise, with its description and argument line.
// It runs nothing.
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace Corvak {

class RobinhoodAuthService;

class RobinhoodToolCatalog final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit RobinhoodToolCatalog(RobinhoodAuthService& service, QWidget* parent = nullptr);

    void themeDidChange() override;

private:
    void rebuild();

    QPointer<RobinhoodAuthService> m_service;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace Corvak
