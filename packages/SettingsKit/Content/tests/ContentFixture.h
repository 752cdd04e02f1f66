// What the settings content tests share: a fixture that puts the shared
// settings configuration and the table of built-in page views back to their
// starting state around every test, and small builders of content.
#pragma once

#include "SettingsKit/Content/SettingsContent.h"
#include "SettingsKit/Content/SettingsStyle.h"

#include "SettingsKit/Permissions/SettingsPage.h"
#include "testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace SettingsKit::Testing {

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Restores the shared configuration's defaults and forgets every registered page view.
void resetSettingsConfiguration();

// A page view: a label with that text, named "page:<text>".
SharedInterfaces::AnyView pageView(const QString& text);
// Gives the page a view of its own (as its page would), so its entry can be listed.
void givePageView(SettingsPageName page);

SettingsContentPointer item(const QString& title, QStringList tags = {}, bool searchable = true);
SettingsContentPointer navigationGroup(const QString& title, std::vector<SettingsContentPointer> content = {},
                                       QStringList tags = {});
SettingsContentPointer inlineGroup(const QString& title, std::vector<SettingsContentPointer> content = {},
                                   bool hidesWhenEmpty = false);

// The titles of nodes, in order.
QStringList titles(const std::vector<SettingsNode>& nodes);
QStringList titles(const QList<SettingsGroupConfiguration>& pages);

} // namespace SettingsKit::Testing
