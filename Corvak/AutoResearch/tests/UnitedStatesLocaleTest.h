// A test whose formatting runs in an English (United States) locale, so the
// texts it expects do not depend on the machine's locale.
#pragma once

#include <QLocale>

#include <gtest/gtest.h>

class UnitedStatesLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(previous); }
    QLocale previous;
};
