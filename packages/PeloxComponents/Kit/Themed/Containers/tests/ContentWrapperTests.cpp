// The content wrappers: the section's header styles and collapsing, the
// disclosure group's looks and expansion, the group box's surfaces, the empty
// state's styles and action, and the form's rows and dirty flag, with their
// view models' signalling (equal writes silent, in-place changes once).
#include "PeloxComponents/Kit/Themed/Containers/ThemedContentUnavailableView.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedDisclosureGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForm.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGroupBox.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedSection.h"
#include "PeloxComponents/Kit/Themed/Containers/tests/ThemedTestThemes.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using ThemedWrapperTests::firstTheme;
using ThemedWrapperTests::withOpacity;

// Works on a copy, so the theme's own font is untouched. The expected fonts differ from a role's
// font in weight alone, and QFont equality includes the weight.
QFont contentWeighted(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

// Runs one view model through four section themes, so a difference between rows can come from the
// theme alone.
TEST(ThemedSection, HeaderStylesPickFontWeightAndColour) {
    const ResolvedTheme theme = firstTheme();
    struct Case {
        ThemedSectionTheme sectionTheme;
        FontRole font;
        QFont::Weight weight;
        ColorRole colour;
    };
    // The first two rows expect identical header values: card() is not told apart from default_()
    // by its header.
    const Case cases[] = {
        {ThemedSectionTheme::default_(), FontRole::subheadline, QFont::DemiBold, ColorRole::primaryText},
        {ThemedSectionTheme::card(), FontRole::subheadline, QFont::DemiBold, ColorRole::primaryText},
        {ThemedSectionTheme::groupedProminent(), FontRole::headline, QFont::Bold, ColorRole::primaryText},
        {ThemedSectionTheme::cardSubtle(), FontRole::caption, QFont::Medium, ColorRole::secondaryText},
    };
    // The header is an empty string rather than nullopt, which is what makes the row appear; the
    // final false makes the section not collapsible, hence the missing chevron below.
    ThemedSectionViewModel viewModel({QString(), QStringLiteral("Footnote"), false});
    for (const Case& sample : cases) {
        // Adds the style's number to a failure message, since the expectations in the loop read
        // the same for every row.
        SCOPED_TRACE(static_cast<int>(sample.sectionTheme.headerStyle));
        const ThemedSectionLook look = themedSectionLook(viewModel, sample.sectionTheme, theme);
        EXPECT_TRUE(look.showsHeader);  // an empty header still makes the row
        EXPECT_EQ(look.headerFont, contentWeighted(theme.font(sample.font), sample.weight));
        EXPECT_EQ(look.headerColor, theme.color(sample.colour));
        EXPECT_FALSE(look.chevron);
        EXPECT_EQ(look.footerColor, theme.color(ColorRole::tertiaryText));
        EXPECT_EQ(look.footerFont, theme.font(FontRole::caption));
    }
}

// Covers toggling through the view model first and then through the widget's header, counting
// signals along the way.
TEST(ThemedSection, OnlyACollapsibleSectionTogglesAndEveryFlipSignals) {
    ThemedSectionViewModel fixed({QStringLiteral("Fixed"), std::nullopt, false});
    QSignalSpy fixedChanges(&fixed, &KitViewModel::changed);
    fixed.toggle();
    EXPECT_TRUE(fixed.isExpanded());
    EXPECT_EQ(fixedChanges.count(), 0);
    // setExpanded() closes even a fixed section, and the toggle() after it must not reopen it. The
    // collapsible setting thus limits toggle(), not direct writes.
    fixed.setExpanded(false);
    fixed.toggle();
    EXPECT_FALSE(fixed.isExpanded());

    ThemedSectionViewModel* collapsible = ThemedSectionViewModel::collapsible(QStringLiteral("Details"));
    auto* content = new QLabel(QStringLiteral("Body"));
    ThemedSection section(collapsible, ThemedSectionTheme::default_(), content);
    // The factory returns a bare pointer; making the section its parent ties its lifetime to the
    // section on the stack.
    collapsible->setParent(&section);
    QSignalSpy changes(collapsible, &KitViewModel::changed);
    EXPECT_EQ(section.look().chevron, QStringLiteral("chevron.down"));
    auto* header = section.findChild<QWidget*>(QStringLiteral("themedSection.header"));
    ASSERT_NE(header, nullptr);
    // QTest delivers the event straight to the header, so the section need not be on screen.
    QTest::mouseClick(header, Qt::LeftButton);
    EXPECT_FALSE(collapsible->isExpanded());
    // isHidden() reads the widget's own hidden state. isVisible() would be false here in any case,
    // because the section itself is not shown.
    EXPECT_TRUE(content->isHidden());
    EXPECT_EQ(section.look().chevron, QStringLiteral("chevron.right"));
    QTest::keyClick(header, Qt::Key_Space);
    EXPECT_TRUE(collapsible->isExpanded());
    // One signal for the click and one for the space key, so pointer and keyboard each cause
    // exactly one change.
    EXPECT_EQ(changes.count(), 2);
    // Writing back the current model and the current state must leave the count at 2.
    collapsible->setModel(collapsible->model());
    collapsible->setExpanded(true);
    EXPECT_EQ(changes.count(), 2);
    // Without a header there is no row to click and no chevron.
    ThemedSectionViewModel headless({std::nullopt, std::nullopt, true});
    // Collapsible is set here but the header is nullopt, so the absent chevron comes from the
    // missing header and not from the collapsible setting.
    EXPECT_FALSE(themedSectionLook(headless, ThemedSectionTheme::default_(), firstTheme()).chevron);
}

// Checks label, accent and surface for each style, then the chevron side and content indent for
// two presets.
TEST(ThemedDisclosureGroup, StylesChevronsIndentAndSurface) {
    const ResolvedTheme theme = firstTheme();
    using Style = ThemedDisclosureGroupTheme::DisclosureStyle;
    struct Case {
        Style style;
        FontRole font;
        QFont::Weight weight;
        ColorRole label;
        ColorRole accent;
    };
    const Case cases[] = {
        {Style::standard, FontRole::body, QFont::Medium, ColorRole::primaryText, ColorRole::secondaryText},
        {Style::prominent, FontRole::headline, QFont::DemiBold, ColorRole::brandPrimary, ColorRole::brandPrimary},
        {Style::subtle, FontRole::subheadline, QFont::Normal, ColorRole::secondaryText, ColorRole::secondaryText},
        {Style::bordered, FontRole::body, QFont::Medium, ColorRole::primaryText, ColorRole::secondaryText},
    };
    // The model starts collapsed, which is why the chevron further down is expected to point
    // right.
    ThemedDisclosureGroupViewModel viewModel(ThemedDisclosureGroupModel::collapsed(QStringLiteral("folder"),
                                                                                   QStringLiteral("Files")));
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.style));
        const ThemedDisclosureGroupLook look = themedDisclosureGroupLook(viewModel, {sample.style, {}}, theme);
        EXPECT_EQ(look.labelFont, contentWeighted(theme.font(sample.font), sample.weight));
        EXPECT_EQ(look.labelColor, theme.color(sample.label));
        EXPECT_EQ(look.accent, theme.color(sample.accent));
        // Bordered is the one style with padding, a fill and an outline; the other three expect 0,
        // transparent and no border colour.
        const bool bordered = sample.style == Style::bordered;
        EXPECT_EQ(look.headerPadding, bordered ? 8 : 0);
        // QColor equality compares the components as well as the alpha, so an unfilled style has
        // to give exactly Qt::transparent and not just some colour with zero alpha.
        EXPECT_EQ(look.background.backgroundColor,
                  bordered ? theme.color(ColorRole::secondaryBackground) : QColor(Qt::transparent));
        // Compares presence only: a bordered style must have some border colour, but which one is
        // not checked here.
        EXPECT_EQ(look.background.borderColor.has_value(), bordered);
        EXPECT_EQ(look.background.shape, GlassShape::rect(4));
        EXPECT_TRUE(look.background.isInteractive);
    }
    // A leading chevron goes with an indent of 12, a trailing one with an indent of 0.
    const ThemedDisclosureGroupLook leading = themedDisclosureGroupLook(viewModel, ThemedDisclosureGroupTheme::default_(), theme);
    EXPECT_EQ(leading.chevron, QStringLiteral("chevron.right"));
    EXPECT_TRUE(leading.chevronLeads);
    EXPECT_EQ(leading.contentIndent, 12);
    const ThemedDisclosureGroupLook trailing =
        themedDisclosureGroupLook(viewModel, ThemedDisclosureGroupTheme::standardTrailing(), theme);
    EXPECT_FALSE(trailing.chevronLeads);
    EXPECT_EQ(trailing.contentIndent, 0);
}

// Follows one running signal count through the view model, then repeats the expansion through a
// real header.
TEST(ThemedDisclosureGroup, ExpansionStartsFromTheModelAndSignalsByTheRule) {
    ThemedDisclosureGroupViewModel viewModel(ThemedDisclosureGroupModel::expanded(QStringLiteral("Open")));
    EXPECT_TRUE(viewModel.isExpanded());
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // The group is already open, so this is an equal write and stays silent.
    viewModel.expand();
    EXPECT_EQ(changes.count(), 0);
    // A later model does not close the group.
    viewModel.setModel({QStringLiteral("Open"), std::nullopt, false});
    // The new model carries false as its expansion value, yet the group stays open. The one signal
    // counted next comes from the changed model, not from a change of expansion.
    EXPECT_TRUE(viewModel.isExpanded());
    EXPECT_EQ(changes.count(), 1);
    // The first collapse raises the count from 1 to 2 and the second is an equal write; the two
    // toggles after it each flip the state and bring the count to 4.
    viewModel.collapse();
    viewModel.collapse();
    EXPECT_EQ(changes.count(), 2);
    viewModel.toggle();
    viewModel.toggle();
    EXPECT_EQ(changes.count(), 4);

    auto* content = new QLabel(QStringLiteral("Inside"));
    ThemedDisclosureGroup group(QStringLiteral("More"), QStringLiteral("folder"), ThemedDisclosureGroupTheme::bordered(),
                                content);
    EXPECT_FALSE(group.viewModel()->isExpanded());
    // isVisibleTo() answers whether the content would be seen if the group were shown, which
    // allows the check without showing the group.
    EXPECT_FALSE(content->isVisibleTo(&group));
    QTest::mouseClick(group.header(), Qt::LeftButton);
    EXPECT_TRUE(group.viewModel()->isExpanded());
    EXPECT_TRUE(content->isVisibleTo(&group));
    // Return is tried here and closes the group again, undoing the click above.
    QTest::keyClick(group.header(), Qt::Key_Return);
    EXPECT_FALSE(group.viewModel()->isExpanded());
}

// Goes through the box styles as pure look values, then the corner sizes, the box without a label
// and the highlight signal.
TEST(ThemedGroupBox, StylesOutlinesHighlightAndCardShadow) {
    const ResolvedTheme theme = firstTheme();
    using Style = ThemedGroupBoxTheme::BoxStyle;
    const QColor brand = theme.color(ColorRole::brandPrimary);
    const QColor separator = theme.color(ColorRole::separator);
    struct Case {
        Style style;
        QColor fill;
        QColor border;
        QColor accent;
    };
    // Colours are built from the theme's own roles. Emphasized uses the brand colour at 10 % for
    // the fill and 30 % for the outline, and card halves the separator's opacity.
    const Case cases[] = {
        {Style::standard, theme.color(ColorRole::secondaryBackground), separator, theme.color(ColorRole::primaryText)},
        {Style::emphasized, withOpacity(brand, 0.1), withOpacity(brand, 0.3), brand},
        {Style::subtle, theme.color(ColorRole::tertiaryBackground), separator, theme.color(ColorRole::secondaryText)},
        {Style::card, theme.color(ColorRole::primaryBackground), withOpacity(separator, 0.5),
         theme.color(ColorRole::primaryText)},
    };
    const ThemedGroupBoxModel model = ThemedGroupBoxModel::withIcon(QStringLiteral("folder"), QStringLiteral("Box"));
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.style));
        const ThemedGroupBoxLook plain = themedGroupBoxLook(model, false, {sample.style, {}}, theme);
        EXPECT_EQ(plain.background.backgroundColor, sample.fill);
        EXPECT_EQ(plain.background.borderColor, sample.border);
        EXPECT_EQ(plain.accent, sample.accent);
        // Highlighting replaces the outline with the full brand colour in every style, including
        // those whose plain outline is the separator.
        EXPECT_EQ(themedGroupBoxLook(model, true, {sample.style, {}}, theme).background.borderColor, brand);
        ThemedGroupBoxModel unbordered = model;
        unbordered.showBorder = false;
        // A model without a border wins over the highlight: even with highlighted set to true
        // there is no outline colour.
        EXPECT_FALSE(themedGroupBoxLook(unbordered, true, {sample.style, {}}, theme).background.borderColor);
        const bool card = sample.style == Style::card;
        // Only the card takes the theme's small shadow, and just its vertical offset. For the
        // other styles the expected offset is a default-constructed QSizeF, which is -1 by -1 and
        // not 0 by 0.
        EXPECT_EQ(plain.background.shadowRadius, card ? theme.shadows().small().radius : 0);
        EXPECT_EQ(plain.background.shadowOffset,
                  card ? QSizeF(0, theme.shadows().small().offset.y()) : QSizeF());
    }
    // Corner steps follow each theme's corner tokens.
    const ResolvedTheme other = ThemedWrapperTests::secondTheme();
    // The same preset must give 12 under one theme and 9 under the other, so a corner size written
    // into the look would fail one of the two.
    EXPECT_EQ(themedGroupBoxLook(model, false, ThemedGroupBoxTheme::standardLarge(), theme).background.shape,
              GlassShape::rect(12));
    EXPECT_EQ(themedGroupBoxLook(model, false, ThemedGroupBoxTheme::standardLarge(), other).background.shape,
              GlassShape::rect(9));
    EXPECT_EQ(themedGroupBoxLook(model, false, ThemedGroupBoxTheme::emphasizedSmall(), theme).background.shape,
              GlassShape::rect(4));
    // No label: no header, the icon is not shown either.
    const ThemedGroupBoxLook headless = themedGroupBoxLook({std::nullopt, QStringLiteral("folder"), true}, false,
                                                           ThemedGroupBoxTheme::default_(), theme);
    EXPECT_FALSE(headless.showsHeader);
    EXPECT_FALSE(headless.icon);

    ThemedGroupBoxViewModel viewModel(model);
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // A new view model is not highlighted, so writing false is an equal write; writing true
    // afterwards is the first real change.
    viewModel.setHighlighted(false);
    EXPECT_EQ(changes.count(), 0);
    viewModel.setHighlighted(true);
    EXPECT_EQ(changes.count(), 1);
}

// The table covers colours and title font by style; the presets are checked after it.
TEST(ThemedContentUnavailable, StylesColourTitleDescriptionAndButton) {
    const ResolvedTheme theme = firstTheme();
    using Style = ThemedContentUnavailableViewTheme::EmptyStyle;
    struct Case {
        Style style;
        FontRole title;
        QColor titleColour;
        QColor descriptionColour;
        QColor tint;
    };
    const QColor error = theme.color(ColorRole::error);
    // The error style uses one colour for title, description and button. In the other three rows
    // the button keeps the brand colour even where the title is toned down.
    const Case cases[] = {
        {Style::standard, FontRole::title2, theme.color(ColorRole::primaryText), theme.color(ColorRole::secondaryText),
         theme.color(ColorRole::brandPrimary)},
        {Style::prominent, FontRole::title1, theme.color(ColorRole::brandPrimary), theme.color(ColorRole::secondaryText),
         theme.color(ColorRole::brandPrimary)},
        {Style::subtle, FontRole::title2, theme.color(ColorRole::secondaryText), theme.color(ColorRole::secondaryText),
         theme.color(ColorRole::brandPrimary)},
        {Style::error, FontRole::title3, error, error, error},
    };
    // Shared by all rows, so the symbol and the missing action title must be the same in each
    // style.
    ThemedContentUnavailableViewViewModel viewModel(ThemedContentUnavailableViewModel::noResults());
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.style));
        const ThemedContentUnavailableLook look = themedContentUnavailableLook(viewModel, {sample.style, {}}, theme);
        EXPECT_EQ(look.titleFont, theme.font(sample.title));
        EXPECT_EQ(look.titleColor, sample.titleColour);
        EXPECT_EQ(look.descriptionColor, sample.descriptionColour);
        EXPECT_EQ(look.buttonTint, sample.tint);
        EXPECT_EQ(look.symbol, QStringLiteral("magnifyingglass"));
        EXPECT_FALSE(look.actionTitle);
    }
    EXPECT_EQ(ThemedContentUnavailableViewModel::inboxZero().description, QStringLiteral("All caught up!"));
    EXPECT_FALSE(ThemedContentUnavailableViewModel::titled(QStringLiteral("Alone")).systemImage);
}

// Shows that a button title by itself is not enough, then that presses are not held back by a run
// still in progress.
TEST(ThemedContentUnavailable, TheButtonNeedsTitleAndActionAndEveryPressRuns) {
    // withAction() supplies the button's title but nothing to run, which is why the button starts
    // out hidden.
    auto* viewModel = new ThemedContentUnavailableViewViewModel(
        ThemedContentUnavailableViewModel::withAction(QStringLiteral("Empty"), QStringLiteral("tray"), QStringLiteral("Reload")));
    ThemedContentUnavailableView view(viewModel, ThemedContentUnavailableViewTheme::default_());
    viewModel->setParent(&view);
    EXPECT_TRUE(view.actionButton()->isHidden());
    int runs = 0;
    // Holds each run at its co_await, so that the second press is certain to arrive while the
    // first is unfinished.
    KitCompletion gate;
    QSignalSpy changes(viewModel, &KitViewModel::changed);
    viewModel->setAction([&]() -> QCoro::Task<> {
        ++runs;
        co_await gate;
    });
    // Installing the action is one change, and it alone brings the button into view.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(view.actionButton()->isHidden());
    // The first run is still waiting when the second press starts another.
    QTest::mouseClick(view.actionButton(), Qt::LeftButton);
    QTest::mouseClick(view.actionButton(), Qt::LeftButton);
    EXPECT_EQ(runs, 2);
    // A pending run must not disable the button, otherwise the second press would have had no
    // effect.
    EXPECT_TRUE(view.actionButton()->isEnabled());
    // Opened before the test ends, because the waiting runs refer to this local gate and the
    // counter.
    gate.open();
    // A title without an action shows no button either way round.
    ThemedContentUnavailableViewViewModel noTitle(ThemedContentUnavailableViewModel::noData(), [] () -> QCoro::Task<> { co_return; });
    // The opposite half of the rule: an action is present but noData() has no button title, so the
    // look offers none.
    EXPECT_FALSE(themedContentUnavailableLook(noTitle, {}, firstTheme()).actionTitle);
}

// Checks the computed look first, then the view model's signals, and last a form bound to that
// view model.
TEST(ThemedForm, TitleFooterScrollAndTheDirtyFlag) {
    const ResolvedTheme theme = firstTheme();
    // An empty title still counts as a title, while nullopt for the footer means none. The final
    // true switches scrolling off.
    const ThemedFormLook titled = themedFormLook({QString(), std::nullopt, true}, ThemedFormTheme::inset(), theme);
    EXPECT_TRUE(titled.showsTitle);
    EXPECT_FALSE(titled.showsFooter);
    EXPECT_FALSE(titled.scrolls);
    EXPECT_TRUE(titled.grouped);
    EXPECT_EQ(titled.titleFont, contentWeighted(theme.font(FontRole::title3), QFont::DemiBold));
    EXPECT_EQ(titled.footerColor, theme.color(ColorRole::secondaryText));
    EXPECT_EQ(titled.tint, theme.color(ColorRole::brandPrimary));
    // The plain theme is the counterpart to the inset one above: same kind of call, but not
    // grouped.
    EXPECT_FALSE(themedFormLook({}, ThemedFormTheme::plain(), theme).grouped);

    ThemedFormViewModel viewModel({QStringLiteral("Profile"), QStringLiteral("Saved locally"), false});
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // A new form is already clean, so this is silent. Of the two markDirty() calls that follow,
    // the first is a change and the second an equal write, which leaves the count at 1.
    viewModel.markClean();
    EXPECT_EQ(changes.count(), 0);
    viewModel.markDirty();
    viewModel.markDirty();
    EXPECT_EQ(changes.count(), 1);
    viewModel.setModel(viewModel.model());
    EXPECT_EQ(changes.count(), 1);

    // The view model is declared before the form, so it is destroyed after it and outlives the
    // form's use of it.
    ThemedForm form(&viewModel, ThemedFormTheme::default_(), new QLabel(QStringLiteral("Row")));
    auto* title = form.findChild<QLabel*>(QStringLiteral("themedForm.title"));
    auto* footer = form.findChild<QLabel*>(QStringLiteral("themedForm.footer"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Profile"));
    EXPECT_EQ(footer->text(), QStringLiteral("Saved locally"));
    // Changes the model under a living form: both labels found earlier must hide, and the vertical
    // scroll bar must go away with scrolling switched off.
    viewModel.setModel({std::nullopt, std::nullopt, true});
    EXPECT_TRUE(title->isHidden());
    EXPECT_TRUE(footer->isHidden());
    EXPECT_EQ(form.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

} // namespace
