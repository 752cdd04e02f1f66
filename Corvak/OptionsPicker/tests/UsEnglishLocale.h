// Pins the default locale to US English for a test, so the texts of the
// options-picker screens read the same on every machine.
#pragma once

#include <QLocale>

#include <gtest/gtest.h>

namespace OptionsPickerTest {

class UsEnglishLocale : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

} // namespace OptionsPickerTest
