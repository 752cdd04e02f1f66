// The interactive demos of the six presentations.
#include "PeloxComponents/Kit/Themed/Presentations/PresentationPreviews.h"

#include "PeloxComponents/Kit/Themed/Presentations/PresentationLayer.h"
#include "PeloxComponents/Kit/Themed/Presentations/PreviewParts.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedAlert.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedConfirmationDialog.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedPopover.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedSheet.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;
using PreviewParts::RoleLabel;

namespace {

// Title, result block, triggers and "Clear Result": the answer demos' frame.
class AnswerDemo : public ThemedSurface {
public:
    // The base builds the heading and the empty result block, and derived constructors then append
    // to m_column. They are expected to add their triggers first and call addClear() last.
    AnswerDemo(const QString& objectName, const QString& title) : ThemedSurface(ColorRole::primaryBackground) {
        setObjectName(objectName);
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(16, 16, 16, 16);
        m_column->setSpacing(20);
        m_column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* heading = new RoleLabel(title, FontRole::title2, ColorRole::primaryText, true, this);
        heading->setObjectName(QStringLiteral("preview.title"));
        heading->setAlignment(Qt::AlignHCenter);
        m_column->addWidget(heading);
        m_result = new PreviewParts::ResultBlock(this);
        m_result->setObjectName(QStringLiteral("preview.result"));
        // Set directly rather than through setResult(), because setResult() also touches m_clear,
        // which is still null while the base constructor runs.
        m_result->setText(QString());
        m_column->addWidget(m_result, 0, Qt::AlignHCenter);
    }

protected:
    // Creates a button whose click sets the binding to true, and returns it so the caller can
    // attach a presentation to the same button and binding. The button itself never opens
    // anything; the shared binding is the link between the two.
    QPushButton* addTrigger(const QString& title, const QString& name, ThemedPresentationBinding* binding,
                            bool red = false) {
        QPushButton* button = PreviewParts::triggerButton(title, name, this, red);
        // The binding is also the context object of the connection, so Qt drops the connection if
        // the binding is destroyed and the captured raw pointer is not used after that.
        connect(button, &QPushButton::clicked, binding, [binding] { binding->setPresented(true); });
        m_column->addWidget(button, 0, Qt::AlignHCenter);
        return button;
    }
    // Must be called once, after the last addTrigger(). It ends the column with a stretch, so a
    // trigger added later would land below the stretch at the bottom edge. It must also run before
    // a result can arrive, since setResult() dereferences m_clear.
    void addClear() {
        m_clear = new QPushButton(tr("Clear Result"), this);
        m_clear->setObjectName(QStringLiteral("preview.clear"));
        // The result block starts empty, so there is nothing to clear yet. setResult() enables the
        // button when text arrives.
        m_clear->setEnabled(false);
        connect(m_clear, &QPushButton::clicked, this, [this] { setResult(QString()); });
        m_column->addWidget(m_clear, 0, Qt::AlignHCenter);
        m_column->addStretch(1);
    }
    // Going through here keeps the text and the button in step. "Selected Option 1" shows the text
    // and enables the button; an empty string, which is what the clear button passes, blanks the
    // block and disables the button again.
    void setResult(const QString& text) {
        m_result->setText(text);
        m_clear->setEnabled(!text.isEmpty());
    }
    // Gives a presentation its own binding, initially false so that nothing is shown at start. The
    // demo is passed as its parent, so callers do not delete it.
    ThemedPresentationBinding* flag() { return new ThemedPresentationBinding(false, this); }
    QVBoxLayout* m_column;

private:
    PreviewParts::ResultBlock* m_result;
    // Null until addClear() creates it; setResult() relies on it being set.
    QPushButton* m_clear = nullptr;
};

// Four alerts that differ in their button slots. For each one, flag() makes the binding,
// addTrigger() lets a click set it, and attach() hands the same binding to the alert. The answers
// come back through the button actions, which call setResult().
class InteractiveThemedAlertDemo final : public AnswerDemo {
public:
    InteractiveThemedAlertDemo() : AnswerDemo(QStringLiteral("themed-alert"), tr("ThemedAlert Examples")) {
        using Button = ThemedPresentationButton;
        using Role = ThemedPresentationButtonRole;
        // Ties a trigger, its binding and a model together. The trigger must exist first, because
        // it is passed both to the alert and to the view model, which is why callers nest the
        // addTrigger() call in the argument list.
        const auto attach = [this](QPushButton* trigger, ThemedPresentationBinding* binding, ThemedAlertModel model) {
            new ThemedAlert(trigger, binding, new ThemedAlertViewModel(std::move(model), trigger),
                            ThemedAlertTheme::standard());
        };
        ThemedPresentationBinding* simple = flag();
        // The model lists title, message and three optional buttons. A one-button alert leaves the
        // first two slots empty and fills the last; the two-button alerts below do the reverse. OK
        // has an empty action, so pressing it leaves an earlier result on screen.
        attach(addTrigger(tr("Show Simple Alert"), QStringLiteral("preview.simple"), simple), simple,
               {tr("Information"), tr("This is a simple alert with just an OK button."), std::nullopt, std::nullopt,
                Button{tr("OK"), std::nullopt, {}}});
        ThemedPresentationBinding* confirm = flag();
        // stamped() is called inside the lambda, so it runs when the button is pressed and not
        // when the demo is built. Cancel has an empty action and therefore does not change the
        // result.
        attach(addTrigger(tr("Show Confirmation Alert"), QStringLiteral("preview.confirm"), confirm), confirm,
               {tr("Confirm Action"), tr("Are you sure you want to proceed with this action?"),
                Button{tr("Confirm"), std::nullopt, [this] { setResult(PreviewParts::stamped(tr("Confirmed at "))); }},
                Button{tr("Cancel"), Role::cancel, {}}, std::nullopt});
        ThemedPresentationBinding* destructive = flag();
        // The trailing true asks for the red form of the trigger. It affects the trigger alone;
        // the Delete button inside the alert gets its look from its destructive role.
        attach(addTrigger(tr("Show Destructive Alert"), QStringLiteral("preview.destructive"), destructive, true),
               destructive,
               {tr("Delete Item"), tr("This action cannot be undone. Are you sure?"),
                Button{tr("Delete"), Role::destructive, [this] { setResult(PreviewParts::stamped(tr("Deleted at "))); }},
                Button{tr("Cancel"), Role::cancel, {}}, std::nullopt});
        ThemedPresentationBinding* custom = flag();
        // Here both buttons carry an action, so either answer replaces the result text. Discard
        // takes the second slot, which the two alerts above give to Cancel.
        attach(addTrigger(tr("Show Custom Alert"), QStringLiteral("preview.custom"), custom), custom,
               {tr("Custom Alert"), tr("This alert has custom buttons."),
                Button{tr("Save"), std::nullopt, [this] { setResult(PreviewParts::stamped(tr("Saved at "))); }},
                Button{tr("Discard"), Role::destructive, [this] { setResult(PreviewParts::stamped(tr("Discarded at "))); }},
                std::nullopt});
        // Called after the four triggers so that the button sits beneath them, and before a click
        // can lead to setResult().
        addClear();
    }
};

// Follows the same scheme as the alert demo, with one binding per dialog and answers returned
// through setResult(). The three dialogs show three ways to make a model: two factory functions
// and one written out field by field.
class InteractiveThemedConfirmationDialogDemo final : public AnswerDemo {
public:
    InteractiveThemedConfirmationDialogDemo()
        : AnswerDemo(QStringLiteral("themed-confirmation-dialog"), tr("ThemedConfirmationDialog Examples")) {
        using Button = ThemedPresentationButton;
        const auto attach = [](QPushButton* trigger, ThemedPresentationBinding* binding,
                               ThemedConfirmationDialogModel model) {
            new ThemedConfirmationDialog(trigger, binding, new ThemedConfirmationDialogViewModel(std::move(model), trigger),
                                         ThemedConfirmationDialogTheme::standard());
        };
        // Builds a button action that reports a fixed text. The inner lambda copies the text,
        // which matters because the argument is a temporary from tr() that is gone long before the
        // button is pressed.
        const auto sets = [this](const QString& text) { return [this, text] { setResult(text); }; };
        ThemedPresentationBinding* sheet = flag();
        // This factory takes a title and a list of buttons, with no message. The actions store
        // plain texts, so choosing the same option twice shows the same result.
        attach(addTrigger(tr("Show Action Sheet"), QStringLiteral("preview.actionSheet"), sheet), sheet,
               ThemedConfirmationDialogModel::actionSheet(
                   tr("Choose an Option"), {Button{tr("Option 1"), std::nullopt, sets(tr("Selected Option 1"))},
                                            Button{tr("Option 2"), std::nullopt, sets(tr("Selected Option 2"))},
                                            Button{tr("Option 3"), std::nullopt, sets(tr("Selected Option 3"))}}));
        ThemedPresentationBinding* deletion = flag();
        // The factory is given just the title, the message and the delete action; the demo does
        // not list any buttons itself.
        attach(addTrigger(tr("Show Delete Confirmation"), QStringLiteral("preview.delete"), deletion, true), deletion,
               ThemedConfirmationDialogModel::deleteConfirmation(
                   tr("Delete Item"), tr("This item will be permanently deleted."),
                   [this] { setResult(PreviewParts::stamped(tr("Item deleted at "))); }));
        ThemedPresentationBinding* custom = flag();
        // The model is written out as title, message and button list. Cancel has to be listed here
        // explicitly, with its role and an empty action, so cancelling leaves the previous result
        // in place.
        attach(addTrigger(tr("Show Custom Dialog"), QStringLiteral("preview.customDialog"), custom), custom,
               {tr("Export Options"),
                tr("Choose how to export your data"),
                {Button{tr("Export as PDF"), std::nullopt, sets(tr("Exported as PDF"))},
                 Button{tr("Export as CSV"), std::nullopt, sets(tr("Exported as CSV"))},
                 Button{tr("Export as JSON"), std::nullopt, sets(tr("Exported as JSON"))},
                 Button{tr("Cancel"), ThemedPresentationButtonRole::cancel, {}}}});
        addClear();
    }
};

// Draws the symbol into a pixmap once and puts it in a label. The colour and the pixel ratio are
// fixed at that moment, so the picture does not follow a later change of colour scheme or a move
// to a screen with another ratio.
QWidget* symbolLabel(const QString& symbol, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The pixel ratio comes from the parent, for example 2.0 on a double-density screen. Without a
    // parent the fallback is 1.0.
    label->setPixmap(Symbols::pixmap(symbol, size, SystemColors::blue().resolved(ColorScheme::light),
                                     parent ? parent->devicePixelRatioF() : 1.0));
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// Returns a view without a parent, so the caller has to hand it to a presentation that takes it
// over. The optional extra widget goes under the text and may be null.
QWidget* sheetContentView(const QString& title, QWidget* extra = nullptr) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("preview.sheetContent"));
    auto* column = new QVBoxLayout(view);
    column->setSpacing(20);
    column->setAlignment(Qt::AlignHCenter);
    column->addWidget(symbolLabel(QString::fromLatin1("doc.text.fill"_symbol), 60, view));
    auto* heading = new RoleLabel(title, FontRole::title3, ColorRole::primaryText, true, view);
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);
    auto* body = new RoleLabel(QObject::tr("This is the sheet content area. You can add any views here."),
                               FontRole::body, ColorRole::secondaryText, false, view);
    body->setAlignment(Qt::AlignHCenter);
    body->setWordWrap(true);
    column->addWidget(body);
    // Adding the widget to the installed layout makes it a child of the view, so extra can be
    // created without a parent, as closeManually() does.
    if (extra) {
        column->addWidget(extra, 0, Qt::AlignHCenter);
    }
    // The body text wraps and could be squeezed into a narrow, tall column; the minimum width
    // keeps the lines a reasonable length.
    view->setMinimumWidth(380);
    return view;
}

// Returns a view without a parent, like sheetContentView(), but takes the body text as a parameter
// and centres its content vertically, as a cover has more height to fill.
QWidget* fullScreenContentView(const QString& title, const QString& description, QWidget* extra = nullptr) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("preview.coverContent"));
    auto* column = new QVBoxLayout(view);
    column->setSpacing(30);
    // Pairs with the stretch at the end of the function. Both have factor 1, so they share the
    // spare height: with 200 pixels left over, 100 go above the content and 100 below. Removing
    // one would push the content to an edge.
    column->addStretch(1);
    column->addWidget(symbolLabel(QString::fromLatin1("rectangle.expand.vertical"_symbol), 80, view));
    auto* heading = new RoleLabel(title, FontRole::title1, ColorRole::primaryText, true, view);
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);
    auto* body = new RoleLabel(description, FontRole::body, ColorRole::secondaryText, false, view);
    body->setAlignment(Qt::AlignHCenter);
    body->setWordWrap(true);
    column->addWidget(body);
    auto* actions = new QVBoxLayout;
    actions->setSpacing(16);
    for (const QString& name : {QObject::tr("Action 1"), QObject::tr("Action 2")}) {
        auto* button = new QPushButton(name, view);
        button->setMaximumWidth(300);
        actions->addWidget(button, 0, Qt::AlignHCenter);
    }
    // The nested layout gets its owner here. The buttons were created with the view as parent,
    // since a layout positions widgets but does not own them.
    column->addLayout(actions);
    if (extra) {
        column->addWidget(extra, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    view->setMinimumWidth(420);
    return view;
}

// Title, then the triggers: the sheet and cover demos' frame.
class TriggerDemo : public ThemedSurface {
public:
    // Adds the heading and leaves m_column open. Derived constructors append their triggers and
    // close with a stretch. Unlike AnswerDemo there is no result block, as these presentations
    // show content rather than ask a question.
    TriggerDemo(const QString& objectName, const QString& title, int spacing = 20)
        : ThemedSurface(ColorRole::primaryBackground) {
        setObjectName(objectName);
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(16, 16, 16, 16);
        m_column->setSpacing(spacing);
        m_column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* heading = new RoleLabel(title, FontRole::title2, ColorRole::primaryText, true, this);
        heading->setObjectName(QStringLiteral("preview.title"));
        heading->setAlignment(Qt::AlignHCenter);
        m_column->addWidget(heading);
    }

protected:
    // Makes a trigger whose click sets the binding to true. Unlike AnswerDemo::addTrigger(), it
    // neither gives the button a parent nor places it, because sheets and covers receive the
    // trigger as a constructor argument. The caller must pass it on or set its parent.
    QPushButton* trigger(const QString& title, const QString& name, ThemedPresentationBinding* binding) {
        QPushButton* button = PreviewParts::triggerButton(title, name, nullptr);
        connect(button, &QPushButton::clicked, binding, [binding] { binding->setPresented(true); });
        return button;
    }
    // The counterpart of trigger(): it sets the binding to false from inside the content. It must
    // receive the same binding as the presentation that shows it, and the caller places the
    // button, which has no parent yet.
    QPushButton* closeManually(ThemedPresentationBinding* binding) {
        auto* button = new QPushButton(tr("Close Manually"));
        button->setObjectName(QStringLiteral("preview.closeManually"));
        connect(button, &QPushButton::clicked, binding, [binding] { binding->setPresented(false); });
        return button;
    }
    QVBoxLayout* m_column;
};

// Each ThemedSheet is itself the widget placed in the column and receives both the trigger and the
// content. The trigger is therefore not added to the layout separately.
class InteractiveThemedSheetDemo final : public TriggerDemo {
public:
    InteractiveThemedSheetDemo() : TriggerDemo(QStringLiteral("themed-sheet"), tr("ThemedSheet Examples")) {
        // Creates the binding internally, so it suits content that does not need to close itself.
        const auto add = [this](const QString& button, const QString& name, ThemedSheetModel model, QWidget* content) {
            auto* binding = new ThemedPresentationBinding(false, this);
            m_column->addWidget(new ThemedSheet(binding, new ThemedSheetViewModel(std::move(model), this),
                                                ThemedSheetTheme::standard(), trigger(button, name, binding), content,
                                                this),
                                0, Qt::AlignHCenter);
            return binding;
        };
        add(tr("Show Standard Sheet"), QStringLiteral("preview.standard"),
            ThemedSheetModel::standard(tr("Standard Sheet")), sheetContentView(tr("Standard Sheet")));
        add(tr("Show Medium Sheet"), QStringLiteral("preview.medium"), ThemedSheetModel::medium(tr("Medium Sheet")),
            sheetContentView(tr("Medium Sheet with Detents")));
        add(tr("Show Full Height"), QStringLiteral("preview.fullHeight"), ThemedSheetModel::fullHeight(tr("Full Height")),
            sheetContentView(tr("Full Height Sheet")));
        // Written out instead of using add(), because the close button inside the content needs
        // the binding, and add() would create it only after its content argument had been
        // evaluated.
        auto* binding = new ThemedPresentationBinding(false, this);
        m_column->addWidget(new ThemedSheet(binding,
                                            new ThemedSheetViewModel(ThemedSheetModel::noDismiss(tr("No Dismiss Button")), this),
                                            ThemedSheetTheme::standard(),
                                            trigger(tr("Show No Dismiss Button"), QStringLiteral("preview.noDismiss"), binding),
                                            sheetContentView(tr("No Dismiss Button"), closeManually(binding)), this),
                            0, Qt::AlignHCenter);
        m_column->addStretch(1);
    }
};

// Same arrangement as the sheet demo, with covers in place of sheets and larger content views.
class InteractiveThemedFullScreenCoverDemo final : public TriggerDemo {
public:
    InteractiveThemedFullScreenCoverDemo()
        : TriggerDemo(QStringLiteral("themed-full-screen-cover"), tr("ThemedFullScreenCover Examples")) {
        // The binding is a parameter here, so the caller can create it beforehand and use it in
        // the content too. That lets the last cover go through the same helper as the others.
        const auto add = [this](const QString& button, const QString& name, ThemedFullScreenCoverModel model,
                                QWidget* content, ThemedPresentationBinding* binding) {
            m_column->addWidget(new ThemedFullScreenCover(binding,
                                                          new ThemedFullScreenCoverViewModel(std::move(model), this),
                                                          ThemedFullScreenCoverTheme::standard(),
                                                          trigger(button, name, binding), content, this),
                                0, Qt::AlignHCenter);
        };
        add(tr("Show Standard Cover"), QStringLiteral("preview.standard"),
            ThemedFullScreenCoverModel::standard(tr("Standard Full Screen")),
            fullScreenContentView(tr("Standard Cover"), tr("This is a standard full screen cover with a dismiss button.")),
            new ThemedPresentationBinding(false, this));
        // Uses the same standard() factory as the first cover; the samples differ in their titles
        // and descriptions.
        add(tr("Show Modal Cover"), QStringLiteral("preview.modal"), ThemedFullScreenCoverModel::standard(tr("Modal Cover")),
            fullScreenContentView(tr("Modal Cover"), tr("This modal cover cannot be swiped to dismiss.")),
            new ThemedPresentationBinding(false, this));
        add(tr("Show Swipeable Cover"), QStringLiteral("preview.swipeable"),
            ThemedFullScreenCoverModel::swipeable(tr("Swipeable Cover")),
            fullScreenContentView(tr("Swipeable Cover"), tr("You can swipe down to dismiss this cover.")),
            new ThemedPresentationBinding(false, this));
        // Needs a name of its own because it is used twice: by the close button in the content and
        // by the cover. With two separate bindings, the button would not close this cover.
        auto* binding = new ThemedPresentationBinding(false, this);
        add(tr("Show No Dismiss Button"), QStringLiteral("preview.noDismiss"),
            ThemedFullScreenCoverModel::noDismiss(tr("No Dismiss Button")),
            fullScreenContentView(tr("No Dismiss Button"), tr("This cover has no dismiss button in the toolbar."),
                                  closeManually(binding)),
            binding);
        m_column->addStretch(1);
    }
};

// The edge is a translated display name that goes into the headline, so "Top" gives "Popover from
// Top". It has no influence on where the popover opens; that is set in the view model.
QWidget* popoverContentView(const QString& edge) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("preview.popoverContent"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    column->addWidget(symbolLabel(QString::fromLatin1("info.circle.fill"_symbol), 28, view));
    auto* heading = new RoleLabel(QObject::tr("Popover from %1").arg(edge), FontRole::headline, ColorRole::primaryText,
                                  false, view);
    heading->setObjectName(QStringLiteral("preview.popoverHeadline"));
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);
    auto* note = new RoleLabel(QObject::tr("This is a themed popover with custom content."), FontRole::caption,
                               ColorRole::secondaryText, false, view);
    note->setAlignment(Qt::AlignHCenter);
    note->setWordWrap(true);
    column->addWidget(note);
    auto* divider = new QFrame(view);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto* dismiss = new QPushButton(QObject::tr("Dismiss"), view);
    dismiss->setObjectName(QStringLiteral("preview.popoverDismiss"));
    column->addWidget(dismiss, 0, Qt::AlignHCenter);
    // With margins of 16 on both sides, a width of 250 leaves 218 for the content, and the note
    // wraps to that width.
    view->setFixedWidth(250);
    return view;
}

// Places one trigger for each edge around the middle of the demo. The wider spacing of 60, passed
// to the base, leaves room between the triggers.
class InteractiveThemedPopoverDemo final : public TriggerDemo {
public:
    InteractiveThemedPopoverDemo() : TriggerDemo(QStringLiteral("themed-popover"), tr("ThemedPopover Examples"), 60) {
        // Makes a trigger with an attached popover and returns the button for the caller to place.
        // The edge steers the popover, while edgeName is just the text shown in it, so the two
        // have to be kept matching by hand.
        const auto sample = [this](const QString& title, const QString& name, ThemedPopoverEdge edge,
                                   const QString& edgeName) {
            auto* binding = new ThemedPresentationBinding(false, this);
            QPushButton* button = trigger(title, name, binding);
            // trigger() returns a button without a parent, and no wrapper widget takes it over
            // here, so the demo adopts it before the popover is attached.
            button->setParent(this);
            // Lifts any minimum width the trigger was given, so that the short Leading and
            // Trailing buttons can sit side by side at their natural size.
            button->setMinimumWidth(0);
            themedPopover(button, binding,
                          new ThemedPopoverViewModel({ThemedPopoverAnchor::bounds(), edge, true}, button),
                          ThemedPopoverTheme::standard(), popoverContentView(edgeName));
            return button;
        };
        m_column->addWidget(sample(tr("Show Popover (Top)"), QStringLiteral("preview.top"), ThemedPopoverEdge::top,
                                   tr("Top")),
                            0, Qt::AlignHCenter);
        // The stretches at both ends keep the Leading and Trailing pair centred, in place of the
        // alignment flag used for the single buttons.
        auto* row = new QHBoxLayout;
        row->setSpacing(60);
        row->addStretch(1);
        row->addWidget(sample(tr("Leading"), QStringLiteral("preview.leading"), ThemedPopoverEdge::leading, tr("Leading")));
        row->addWidget(
            sample(tr("Trailing"), QStringLiteral("preview.trailing"), ThemedPopoverEdge::trailing, tr("Trailing")));
        row->addStretch(1);
        m_column->addLayout(row);
        m_column->addWidget(sample(tr("Show Popover (Bottom)"), QStringLiteral("preview.bottom"),
                                   ThemedPopoverEdge::bottom, tr("Bottom")),
                            0, Qt::AlignHCenter);
        m_column->addStretch(1);
    }
};

// Builds the panel and also returns the label of the name row through nameValue, so the caller can
// change it later. The pointer must not be null, as it is written without a check. The label
// belongs to the returned view and must not be used after the view is gone.
QWidget* inspectorContentView(RoleLabel** nameValue) {
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto* information = new QGroupBox(QObject::tr("Information"), view);
    auto* rows = new QVBoxLayout(information);
    rows->setSpacing(12);
    // Adds one line with the label on the left and the value pushed to the right by the stretch.
    // It returns the value label, which matters for the name row; the fixed rows ignore it.
    const auto row = [&](const QString& label, const QString& value) {
        auto* line = new QHBoxLayout;
        auto* name = new QLabel(label, information);
        // Changing a copy of the current font keeps its family and size and alters just the
        // weight.
        QFont medium = name->font();
        medium.setWeight(QFont::Medium);
        name->setFont(medium);
        line->addWidget(name);
        line->addStretch(1);
        auto* shown = new RoleLabel(value, FontRole::body, ColorRole::secondaryText, false, information);
        shown->setWordWrap(false);
        line->addWidget(shown);
        rows->addLayout(line);
        return shown;
    };
    *nameValue = row(QObject::tr("Name:"), QString());
    (*nameValue)->setObjectName(QStringLiteral("preview.inspectorName"));
    rows->addWidget(new QFrame(information));
    row(QObject::tr("Type:"), QObject::tr("Document"));
    // Formatted once with the default locale when the panel is built, so the text does not change
    // if the demo stays open past midnight.
    row(QObject::tr("Created:"), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    column->addWidget(information);
    auto* properties = new QGroupBox(QObject::tr("Properties"), view);
    auto* toggles = new QVBoxLayout(properties);
    for (const QString& name : {QObject::tr("Favorite"), QObject::tr("Archived"), QObject::tr("Shared")}) {
        auto* toggle = new QCheckBox(name, properties);
        // Bound to a constant: it cannot be switched on.
        toggle->setEnabled(false);
        toggles->addWidget(toggle);
    }
    column->addWidget(properties);
    auto* actions = new QGroupBox(QObject::tr("Actions"), view);
    auto* buttons = new QVBoxLayout(actions);
    buttons->setSpacing(8);
    for (const QString& name : {QObject::tr("Duplicate"), QObject::tr("Export"), QObject::tr("Delete")}) {
        auto* button = new QPushButton(name, actions);
        // The name in the list has been translated, so it is compared with the translated word.
        // Comparing with the plain English text would lose the red colour in other languages.
        if (name == QObject::tr("Delete")) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::ButtonText, SystemColors::red().resolved(ColorScheme::light));
            button->setPalette(palette);
        }
        buttons->addWidget(button);
    }
    column->addWidget(actions);
    column->addStretch(1);
    return view;
}

// The binding m_showInspector is the one record of whether the panel is open. The item buttons,
// the checkbox and the toolbar button write to it, and the checkbox also follows it. The chosen
// item is separate and passes through select().
class InteractiveThemedInspectorDemo final : public ThemedSurface {
public:
    InteractiveThemedInspectorDemo() : ThemedSurface(ColorRole::primaryBackground) {
        setObjectName(QStringLiteral("themed-inspector"));
        // Created first because the connections below use it as sender, receiver or context
        // object.
        m_showInspector = new ThemedPresentationBinding(false, this);
        // Holds the demo's main content. It has no parent yet, because it is passed to
        // ThemedInspector further down together with the panel content.
        auto* root = new QWidget;
        auto* column = new QVBoxLayout(root);
        column->setSpacing(20);
        column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* bar = new QHBoxLayout;
        auto* navigationTitle = new RoleLabel(tr("Inspector Example"), FontRole::headline, ColorRole::primaryText, false, root);
        bar->addWidget(navigationTitle);
        bar->addStretch(1);
        auto* info = new QToolButton(root);
        info->setObjectName(QStringLiteral("preview.toolbarInfo"));
        // The icon is coloured from the palette as it is at construction time and is not redrawn
        // here when the palette changes.
        info->setIcon(Symbols::icon(QString::fromLatin1("info.circle"_symbol), palette().color(QPalette::ButtonText)));
        info->setAccessibleName(tr("Show or hide the inspector"));
        bar->addWidget(info);
        column->addLayout(bar);
        auto* heading = new RoleLabel(tr("ThemedInspector Demo"), FontRole::title2, ColorRole::primaryText, true, root);
        heading->setObjectName(QStringLiteral("preview.title"));
        heading->setAlignment(Qt::AlignHCenter);
        column->addWidget(heading);
        m_selected = new RoleLabel({}, FontRole::headline, ColorRole::secondaryText, false, root);
        m_selected->setObjectName(QStringLiteral("preview.selected"));
        m_selected->setAlignment(Qt::AlignHCenter);
        column->addWidget(m_selected);
        for (int n = 1; n <= 5; ++n) {
            auto* item = new QPushButton(tr("Item %1").arg(n), root);
            item->setObjectName(QStringLiteral("preview.item.%1").arg(n));
            item->setFlat(true);
            // Captures n by value, so each button keeps its own number after the loop: n = 3 gives
            // the text "Item 3" and the name "preview.item.3". The item is selected before the
            // panel is opened, so the panel already has the right name when it appears.
            connect(item, &QPushButton::clicked, this, [this, n] {
                select(tr("Item %1").arg(n));
                m_showInspector->setPresented(true);
            });
            column->addWidget(item);
        }
        m_toggle = new QCheckBox(tr("Show Inspector"), root);
        m_toggle->setObjectName(QStringLiteral("preview.toggle"));
        column->addWidget(m_toggle, 0, Qt::AlignHCenter);
        column->addStretch(1);
        // Together with the next connection this links the checkbox and the binding in both
        // directions. It does not loop, because setChecked() emits toggled only on a real change:
        // ticking the box sets the binding, and the signal coming back finds the box already
        // ticked. Both sides start out false, so no first synchronisation is needed.
        connect(m_toggle, &QCheckBox::toggled, m_showInspector, &ThemedPresentationBinding::setPresented);
        connect(m_showInspector, &ThemedPresentationBinding::presentedChanged, m_toggle, &QCheckBox::setChecked);
        // Flips the state held by the binding instead of keeping one of its own, so it works
        // correctly whichever control changed the panel last.
        connect(info, &QToolButton::clicked, m_showInspector,
                [binding = m_showInspector] { binding->setPresented(!binding->isPresented()); });
        // Fills m_nameValue, which is null until this call, so it has to come before the first
        // select().
        QWidget* content = inspectorContentView(&m_nameValue);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(new ThemedInspector(m_showInspector,
                                             new ThemedInspectorViewModel({300, tr("Item Details"), true, true}, this),
                                             ThemedInspectorTheme::standard(), root, content, this));
        // Sets a starting item so that neither label is blank, without opening the panel. It has
        // to follow the creation of both labels.
        select(tr("Item 1"));
    }

private:
    // Updates the main view and the panel together; "Item 3" shows as "Selected: Item 3" in the
    // first and as "Item 3" in the second. It does not open the panel, so callers do that
    // themselves.
    void select(const QString& item) {
        m_selected->setText(tr("Selected: %1").arg(item));
        m_nameValue->setText(item);
    }

    ThemedPresentationBinding* m_showInspector;
    RoleLabel* m_selected;
    // Points into the panel content; set by inspectorContentView() and not owned through this
    // pointer.
    RoleLabel* m_nameValue = nullptr;
    QCheckBox* m_toggle;
};

} // namespace

QWidget* makeThemedPresentationHeadingPage(const QString& heading, const QString& note) {
    // The callback holds note by reference, so it may run only while the caller's string is alive,
    // and page() must not store it for later.
    return PreviewParts::page(QStringLiteral("themed-presentation-heading"), heading, 16, false,
                              [&note](QWidget* page, QVBoxLayout* column) {
                                  auto* text = new RoleLabel(note, FontRole::caption, ColorRole::tertiaryText, false, page);
                                  text->setAlignment(Qt::AlignHCenter);
                                  text->setWordWrap(true);
                                  column->addWidget(text);
                              });
}

// This and the functions below are the way in from outside, since the demo classes sit in an
// unnamed namespace. Each call builds a new widget without a parent, which the caller must place
// in a parent or delete.
QWidget* makeThemedAlertPreview() { return new InteractiveThemedAlertDemo; }
QWidget* makeThemedConfirmationDialogPreview() { return new InteractiveThemedConfirmationDialogDemo; }
QWidget* makeThemedSheetPreview() { return new InteractiveThemedSheetDemo; }
QWidget* makeThemedFullScreenCoverPreview() { return new InteractiveThemedFullScreenCoverDemo; }
QWidget* makeThemedPopoverPreview() { return new InteractiveThemedPopoverDemo; }
QWidget* makeThemedInspectorPreview() { return new InteractiveThemedInspectorDemo; }

} // namespace PeloxComponents::Kit
