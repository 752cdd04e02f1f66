// The page drawn from a module's settings description: which control each
// item type gets, which stored values are shown, which messages a typed value
// gets, the order of sections, and that the controls write their values.
#include "SettingsKit/Parts/ModuleSettingsPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace SettingsKit {
namespace {

using SharedInterfaces::ModuleSettingsItem;
using SharedInterfaces::ModuleSettingsItemType;
using SharedInterfaces::ModuleSettingsSection;
using SharedInterfaces::Platform;
using SharedInterfaces::SettingsPickerOption;
using SharedInterfaces::SettingsValidationRule;
using Type = SharedInterfaces::ModuleSettingsItemType;

// Two choices shared by the picker cases. The stored value and the title differ by case alone,
// "flat" against "Flat", so a test can tell a match on the value from a match on the title.
QList<SettingsPickerOption> options() {
    return {SettingsPickerOption("flat", "Flat", std::nullopt, std::nullopt),
            SettingsPickerOption("raised", "Raised", std::nullopt, std::nullopt)};
}

// Builds an item with a fixed title. The defaults leave it optional, without rules and on macOS,
// so a test spells out just the part it is about.
ModuleSettingsItem item(QString key, ModuleSettingsItemType type, QList<SettingsValidationRule> rules = {},
                        bool required = false, QList<Platform> platforms = {Platform::macOS}) {
    return ModuleSettingsItem(std::move(key), QStringLiteral("Title"), std::nullopt, std::move(type), std::nullopt,
                              std::move(platforms), required, std::move(rules));
}

TEST(ModuleSettingsControls, EveryItemTypeHasItsControlAndOnlyValueTypesAreStored) {
    using C = ModuleSettingsControl;
    struct Case {
        ModuleSettingsItemType type;
        C control;
        bool stored;
    };
    // One row per item type. The action, navigation and custom rows expect no stored value, since
    // they run or show something and hold no setting. The loop checks just the rows listed here,
    // so a new item type needs its own row.
    const std::vector<Case> cases{
        {Type::toggle(true), C::toggle, true},
        {Type::textField("a", "b"), C::lineEdit, true},
        {Type::secureField("", std::nullopt), C::secureLineEdit, true},
        {Type::multilineText("", std::nullopt), C::textEditor, true},
        {Type::slider(0.5, 0, 1, 0.1), C::slider, true},
        {Type::stepper(5, 1, 10, 1), C::spinBox, true},
        {Type::picker("flat", options()), C::dropDown, true},
        {Type::segmentedPicker("flat", options()), C::segmentedButtons, true},
        {Type::action("Run", [] {}), C::actionButton, false},
        {Type::navigation(SharedInterfaces::AnyView::of<QWidget>()), C::navigationLink, false},
        {Type::custom(SharedInterfaces::AnyView::of<QWidget>()), C::embeddedView, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index counts from zero, so "case 8" in a failure is the action row.
        EXPECT_EQ(moduleSettingsControl(cases[i].type), cases[i].control) << "case " << i;
        EXPECT_EQ(hasStoredValue(cases[i].type), cases[i].stored) << "case " << i;
    }
}

TEST(ModuleSettingsControls, AStoredValueIsShownOnlyWhenItReadsAsTheItemsKind) {
    struct Case {
        ModuleSettingsItemType type;
        std::optional<QString> stored;
        QString shown;
    };
    // A stored text that does not fit gives way to the item's default and is not moved to the
    // nearest allowed value: "3" on a slider from 0 to 2 shows 0.5, and "11" on a stepper up to 10
    // shows 5. An empty stored text counts as a value, so it hides the default address, while
    // nullopt shows it. Slider numbers come back with a decimal, "2" as "2.0", and a decimal comma
    // or "nan" is refused. Options match by exact value, so "Flat" falls back to "raised".
    const std::vector<Case> cases{
        {Type::toggle(true), std::nullopt, "true"},
        {Type::toggle(true), "false", "false"},
        {Type::toggle(false), "yes", "false"},
        {Type::textField("https://a", std::nullopt), std::nullopt, "https://a"},
        {Type::textField("https://a", std::nullopt), "", ""},
        {Type::textField("https://a", std::nullopt), " typed ", " typed "},
        {Type::slider(0.5, 0, 2, 0.1), "1.5", "1.5"},
        {Type::slider(0.5, 0, 2, 0.1), "2", "2.0"},
        {Type::slider(0.5, 0, 2, 0.1), "3", "0.5"},
        {Type::slider(0.5, 0, 2, 0.1), "1,5", "0.5"},
        {Type::slider(1, 0, 2, std::nullopt), "nan", "1.0"},
        {Type::stepper(5, 1, 10, 1), "7", "7"},
        {Type::stepper(5, 1, 10, 1), "11", "5"},
        {Type::stepper(5, 1, 10, 1), "7.5", "5"},
        {Type::picker("flat", options()), "raised", "raised"},
        {Type::picker("flat", options()), "floating", "flat"},
        {Type::segmentedPicker("raised", options()), "Flat", "raised"},
        {Type::action("Run", [] {}), "anything", ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(shownValue(cases[i].type, cases[i].stored), cases[i].shown) << "case " << i;
    }
}

TEST(ModuleSettingsControls, MessagesNameEveryBrokenRuleInOrderAndRequiredFirst) {
    struct Case {
        QList<SettingsValidationRule> rules;
        bool required;
        QString text;
        QStringList messages;
    };
    // The function returns true for a text that passes; the second argument is the message shown
    // when it returns false.
    const auto https = SettingsValidationRule::custom([](const QString& text) { return text.startsWith("https:"); },
                                                      "Must start with https:");
    const std::vector<Case> cases{
        {{}, false, "", {}},
        {{}, true, "  \n", {"This field is required"}},
        {{SettingsValidationRule::url(), https}, false, "https://example.com/feed.json", {}},
        {{SettingsValidationRule::url(), https}, false, "http://example.com", {"Must start with https:"}},
        {{SettingsValidationRule::minLength(3), SettingsValidationRule::numeric()}, false, "ab",
         {"Must be at least 3 characters", "Must be a valid number"}},
        {{SettingsValidationRule::range(0, 100)}, false, "100.5", {"Must be between 0.0 and 100.0"}},
        {{SettingsValidationRule::range(0, 100)}, false, "50", {}},
        // A required rule as well as the flag says its message once.
        {{SettingsValidationRule::required()}, true, "", {"This field is required"}},
        {{SettingsValidationRule::email()}, true, "", {"This field is required", "Must be a valid email address"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The required flag and the rules travel separately into the item, which lets a row set
        // one of them, both or neither.
        const auto described = item("key", Type::textField("", std::nullopt), cases[i].rules, cases[i].required);
        EXPECT_EQ(validationMessages(described, cases[i].text), cases[i].messages) << "case " << i;
    }
}

TEST(ModuleSettingsControls, SectionsShowOnTheCurrentPlatformInSortOrder) {
    // The test relies on macOS being the current platform. "Phone" has the lowest sort order, 0,
    // and would come first if it were not dropped for being iOS only. The two sections at 20 must
    // keep their given order, so the sort has to be stable, and "Also later" has to appear
    // although it holds no items.
    const QList<ModuleSettingsSection> sections{
        ModuleSettingsSection("Later", std::nullopt, "gear", {item("a", Type::toggle(true))}, {Platform::macOS}, 20),
        ModuleSettingsSection("Phone", std::nullopt, "gear", {item("b", Type::toggle(true))}, {Platform::iOS}, 0),
        ModuleSettingsSection("First", std::nullopt, "gear",
                              {item("c", Type::toggle(true)), item("d", Type::toggle(true), {}, false, {Platform::iOS}),
                               item("e", Type::toggle(true))},
                              {Platform::iOS, Platform::macOS}, 10),
        ModuleSettingsSection("Also later", std::nullopt, "gear", {}, {Platform::macOS}, 20),
    };
    const auto shown = shownSections(sections);
    QStringList titles;
    for (const auto& section : shown) {
        titles.append(section.title);
    }
    EXPECT_EQ(titles, (QStringList{"First", "Later", "Also later"}));
    // Item "d" is limited to iOS and drops out of a section that itself stays, which leaves "c"
    // and "e". A wrong size ends the test here, before the lines below index into the list.
    ASSERT_EQ(shown[0].items.size(), 2);
    EXPECT_EQ(shown[0].items[0].key, "c");
    EXPECT_EQ(shown[0].items[1].key, "e");
}

// A store that counts the writes made through setValue. A test that fills memory directly leaves
// the count alone, so the count covers what the page itself wrote.
class CountingValues final : public ModuleSettingsValues {
public:
    std::optional<QString> value(const QString& key) const override { return memory.value(key); }
    void setValue(const QString& key, const QString& value) override {
        memory.setValue(key, value);
        ++writes;
    }
    MemorySettingsValues memory;
    int writes = 0;
};

TEST(ModuleSettingsPageWiring, ControlsShowStoredValuesWriteChangesAndShowMessagesAsTyped) {
    // The test keeps its own share of the store, so it can read back what the page wrote.
    auto values = std::make_shared<CountingValues>();
    // Both values are in place before the page is built, because the controls are expected to
    // start from them. The other four items have no stored value and start from their defaults.
    values->memory.setValue("feed", "http://example.com");
    values->memory.setValue("level", "7");
    const auto https = SettingsValidationRule::custom([](const QString& text) { return text.startsWith("https:"); },
                                                      "Must start with https:");
    const QList<ModuleSettingsSection> sections{ModuleSettingsSection(
        "Section", "About it", "gear",
        {item("feed", Type::textField("", "https://"), {https}), item("on", Type::toggle(false)),
         item("level", Type::stepper(5, 1, 10, 1)), item("depth", Type::segmentedPicker("raised", options())),
         item("kind", Type::picker("raised", options())), item("secret", Type::secureField("", std::nullopt))},
        {Platform::macOS}, 0)};
    ModuleSettingsPage page(sections, values, Qt::blue);
    page.resize(600, 800);
    page.show();

    auto* feed = qobject_cast<QLineEdit*>(page.control("feed"));
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->objectName(), "moduleSetting:feed");
    EXPECT_EQ(feed->text(), "http://example.com");
    // The stored address already breaks the rule, so its message is there before anything is
    // typed.
    EXPECT_EQ(page.messages("feed"), "Must start with https:");
    // setText changes the text without ending the edit, so the message follows at once while the
    // store waits. The message clears despite the leading spaces, which means the text is trimmed
    // before startsWith judges it.
    feed->setText("  https://example.com/feed.json ");
    EXPECT_EQ(page.messages("feed"), "");
    // Raised by hand because setText does not raise it. This is the step that stores the value,
    // without the surrounding spaces.
    emit feed->editingFinished();
    EXPECT_EQ(values->value("feed"), "https://example.com/feed.json");

    auto* on = qobject_cast<QAbstractButton*>(page.control("on"));
    ASSERT_NE(on, nullptr);
    EXPECT_FALSE(on->isChecked());
    on->click();
    EXPECT_EQ(values->value("on"), "true");

    auto* level = qobject_cast<QSpinBox*>(page.control("level"));
    ASSERT_NE(level, nullptr);
    // The stored 7 lies within 1 to 10 and so wins over the default of 5.
    EXPECT_EQ(level->value(), 7);
    level->setValue(9);
    EXPECT_EQ(values->value("level"), "9");

    // The segmented control is a container whose buttons are named after the option's value, not
    // its title.
    auto* flat = page.control("depth")->findChild<QToolButton*>("moduleSettingOption:flat");
    auto* raised = page.control("depth")->findChild<QToolButton*>("moduleSettingOption:raised");
    ASSERT_TRUE(flat && raised);
    // Nothing is stored for "depth", so the default option starts out checked. Clicking the other
    // must release it, as one option holds at a time.
    EXPECT_TRUE(raised->isChecked());
    flat->click();
    EXPECT_TRUE(flat->isChecked());
    EXPECT_FALSE(raised->isChecked());
    EXPECT_EQ(values->value("depth"), "flat");

    auto* kind = qobject_cast<QComboBox*>(page.control("kind"));
    ASSERT_NE(kind, nullptr);
    // The item's data carries the value to store; its visible text is the title "Raised".
    EXPECT_EQ(kind->currentData().toString(), "raised");
    // Emitting the signal leaves the box's current index on "raised", so the stored "flat" has to
    // come from the index 0 that the signal carries.
    emit kind->activated(0);
    EXPECT_EQ(values->value("kind"), "flat");

    // A store that keeps no secrets never receives the masked field's text.
    const int writes = values->writes;
    auto* secret = qobject_cast<QLineEdit*>(page.control("secret"));
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
    // The same two steps that stored the feed address above, so an unchanged count shows that the
    // secret field is treated differently.
    secret->setText("hunter22");
    emit secret->editingFinished();
    EXPECT_EQ(values->writes, writes);
    EXPECT_FALSE(values->value("secret").has_value());
}

} // namespace
} // namespace SettingsKit
