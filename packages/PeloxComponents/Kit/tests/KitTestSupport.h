// Test support of the kit views: a theme whose roles are told apart by
// colour, and a gate an action awaits until the test opens it.
#pragma once

#include "PeloxComponents/tests/TestThemes.h"

#include "PeloxComponents/Kit/Base/KitAction.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <memory>
#include <vector>

namespace KitTests {

using namespace PeloxComponents;

inline const QColor kitButtonFill(10, 20, 200);
inline const QColor kitOnButton(250, 250, 240);
inline const QColor kitBrand(200, 30, 40);
inline const QColor kitBrandSecondary(20, 160, 60);
inline const QColor kitAccent(230, 180, 20);
inline const QColor kitTertiaryBackground(200, 200, 210);
inline const QColor kitTertiaryText(120, 120, 130);
inline const QColor kitSecondaryBackground(235, 235, 240);
inline const QColor kitPrimaryBackground(255, 255, 255);
inline const QColor kitPrimaryText(20, 20, 20);
inline const QColor kitError(220, 40, 40);
inline const QColor kitInputBorder(180, 180, 190);

// A theme with distinct colours for the roles the components read, and the
// test themes' metrics (medium corners 8, button padding 8/12, spacing 4/8/12).
inline ThemePointer kitTheme(const QString& id = QStringLiteral("kit-test"), bool glass = false) {
    ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(id, QColor(240, 240, 240));
    ThemeColorValues& c = definition.colors;
    c.buttonPrimary = kitButtonFill;
    c.onButtonPrimary = kitOnButton;
    c.brandPrimary = kitBrand;
    c.brandSecondary = kitBrandSecondary;
    c.brandAccent = kitAccent;
    c.tertiaryBackground = kitTertiaryBackground;
    c.tertiaryText = kitTertiaryText;
    c.secondaryBackground = kitSecondaryBackground;
    c.primaryBackground = kitPrimaryBackground;
    c.primaryText = kitPrimaryText;
    c.error = kitError;
    c.inputBorder = kitInputBorder;
    definition.usesGlassEffect = glass;
    return BasicTheme::make(definition);
}

// An awaitable that holds every awaiting action until open().
class Gate {
public:
    bool isOpen() const { return m_open; }
    int waiting() const { return static_cast<int>(m_waiters.size()); }
    void open() {
        m_open = true;
        auto waiters = std::move(m_waiters);
        for (auto handle : waiters) {
            handle.resume();
        }
    }

    auto operator co_await() {
        struct Awaiter {
            Gate& gate;
            bool await_ready() const { return gate.m_open; }
            void await_suspend(std::coroutine_handle<> handle) { gate.m_waiters.push_back(handle); }
            void await_resume() const {}
        };
        return Awaiter{*this};
    }

private:
    bool m_open = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};

// An action that counts its runs and waits at the gate.
inline Kit::KitAction gatedAction(std::shared_ptr<Gate> gate, std::shared_ptr<int> runs) {
    return [gate, runs]() -> QCoro::Task<> {
        ++*runs;
        co_await *gate;
    };
}

} // namespace KitTests
