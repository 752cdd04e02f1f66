// What the presentation tests share: a shown window with a presenting
// button, and look-ups of what a presentation put on screen.
#pragma once

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace ThemedPresentationTests {

struct PresentingWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPushButton* presenting = nullptr;

    PresentingWindow() {
        window->resize(900, 640);
        auto* column = new QVBoxLayout(window.get());
        presenting = new QPushButton(QStringLiteral("Open"), window.get());
        presenting->setObjectName(QStringLiteral("presenting"));
        column->addWidget(presenting);
        column->addStretch(1);
    }
    bool show() {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    template <typename Widget>
    Widget* find(const QString& name) const {
        return window->findChild<Widget*>(name);
    }
};

} // namespace ThemedPresentationTests
