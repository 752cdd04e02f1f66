/*
 * Builds sample pages that show themed fields, text, presentations and toasts in their different
 * styles and states. The fields, text and toasts pages go through one helper that sets up a
 * scrolling column and lets a callback fill it; the presentations page is a class, because its
 * buttons, bindings and result line must work together after construction. There a button writes
 * to a binding and the presentation tied to that binding does the rest. Three public functions
 * return a single section, a demo that opens one presentation by itself, or the pages together in
 * tabs.
 */
#include "PeloxComponents/Kit/Themed/Presentations/Gallery/ThemedPresentationsGallery.h"

#include "PeloxComponents/Kit/Themed/Presentations/PresentationLayer.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedAlert.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedConfirmationDialog.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedPopover.h"
#include "PeloxComponents/Kit/Themed/Presentations/ThemedSheet.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedLabel.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedSecureField.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedText.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedTextEditor.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedTextField.h"
#include "PeloxComponents/Kit/Themed/Toast/ThemedToastView.h"
#include "PeloxComponents/Kit/Themed/Toast/ToastCenter.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// The namespace is spelled out because Kit has its own ThemedText, which takes a view model; this
// one takes a string, a font role and a colour role.
QWidget* presentationsHeading(const QString& text, QWidget* parent) {
    return new PeloxComponents::ThemedText(text, FontRole::headline, ColorRole::primaryText, parent);
}

// A plain QScrollArea limits its size hint to a modest multiple of the font height, however large
// its content is. This one passes on the page's full hint, so a window sized from it can show the
// whole page, and falls back to the normal hint while it has no page.
class PresentationsScroll final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};

// Runs fill at once, before returning, so a callback may use references to the caller's locals
// while it runs. Anything it stores for later, such as a click handler, must not depend on them.
// The callback receives the page as parent for its widgets and the column to add them to.
QWidget* presentationsPage(QWidget* parent, const std::function<void(QWidget*, QVBoxLayout*)>& fill) {
    auto* scroll = new PresentationsScroll(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page widen with the viewport; otherwise it would keep its own size and leave the
    // rest of the area bare.
    scroll->setWidgetResizable(true);
    auto* page = new ThemedSurface(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(14);
    fill(page, column);
    // Added after the samples, so spare height collects below them and does not spread them apart.
    column->addStretch(1);
    // The page was made without a parent, and the scroll area takes ownership of it here.
    scroll->setWidget(page);
    return scroll;
}

ThemedTextFieldModel fieldSample(const QString& label, const QString& placeholder) {
    return ThemedTextFieldModel::labelled(label, placeholder);
}

// Shows fields in a grid, then sizes, secure fields and editors in rows. View models get the page
// as parent, so they live as long as the widgets that use them and are freed together with them.
QWidget* fieldsPage(QWidget* parent) {
    return presentationsPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(presentationsHeading(QObject::tr("Text fields: styles and states"), page));
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(20);
        grid->setVerticalSpacing(14);
        using Style = ThemedTextFieldTheme::Style;
        // Each style fills one column, and the three rows hold the idle, failing and disabled
        // states, so a state can be compared across styles by reading along a row.
        const std::pair<Style, QString> styles[] = {{Style::outlined, QObject::tr("Outlined")},
                                                    {Style::filled, QObject::tr("Filled")},
                                                    {Style::underlined, QObject::tr("Underlined")},
                                                    {Style::plain, QObject::tr("Plain")}};
        int col = 0;
        for (const auto& [style, name] : styles) {
            ThemedTextFieldModel idle = fieldSample(name, QObject::tr("Your name"));
            // The symbol literal yields Latin-1 text, while the model's icon is a QString, hence
            // the conversion.
            idle.icon = QString::fromLatin1("person"_symbol);
            idle.helperText = QObject::tr("As on your account");
            auto* idleModel = new ThemedTextFieldViewModel(idle, {}, {}, {}, page);
            grid->addWidget(new ThemedTextField(idleModel, {style, ThemedTextFieldTheme::Size::regular}, page), 0, col);
            ThemedTextFieldModel failing = fieldSample(name, QObject::tr("Email"));
            failing.icon = QString::fromLatin1("envelope"_symbol);
            failing.errorMessage = QObject::tr("Enter a valid email address");
            // The unfinished address matches the message below the field. The message is set by
            // hand on the model and is not the result of a check on this text.
            auto* failingModel = new ThemedTextFieldViewModel(failing, QStringLiteral("ada@"), {}, {}, page);
            grid->addWidget(new ThemedTextField(failingModel, {style, ThemedTextFieldTheme::Size::regular}, page), 1,
                            col);
            ThemedTextFieldModel disabled = fieldSample(name, QObject::tr("Account number"));
            // The field still gets a value, so the sample shows how disabled text looks and not
            // just an empty box.
            disabled.isDisabled = true;
            auto* disabledModel = new ThemedTextFieldViewModel(disabled, QStringLiteral("7 4410 2231"), {}, {}, page);
            grid->addWidget(new ThemedTextField(disabledModel, {style, ThemedTextFieldTheme::Size::regular}, page), 2,
                            col);
            // Moves on only after the three states are placed, so they share one column.
            ++col;
        }
        column->addLayout(grid);

        column->addWidget(presentationsHeading(QObject::tr("Sizes, a length limit and search"), page));
        auto* sizes = new QHBoxLayout;
        sizes->setSpacing(20);
        using Size = ThemedTextFieldTheme::Size;
        for (const auto& [size, name] : {std::pair{Size::small, QObject::tr("Small")},
                                         std::pair{Size::regular, QObject::tr("Regular")},
                                         std::pair{Size::large, QObject::tr("Large")}}) {
            ThemedTextFieldModel model = fieldSample(name, QObject::tr("Ticker"));
            // The sample text uses three of the five characters, which leaves room to type two
            // more and then meet the limit.
            model.maxLength = 5;
            model.helperText = QObject::tr("Up to five characters");
            sizes->addWidget(new ThemedTextField(new ThemedTextFieldViewModel(model, QStringLiteral("SPY"), {}, {}, page),
                                                 {ThemedTextFieldTheme::Style::outlined, size}, page));
        }
        // The search preset supplies its own model, so only the starting text and the parent are
        // given. It stands in the same row to compare its filled style with the outlined sizes.
        sizes->addWidget(new ThemedTextField(ThemedTextFieldViewModel::search(QStringLiteral("straddle"), {}, page),
                                             {ThemedTextFieldTheme::Style::filled, Size::regular}, page));
        column->addLayout(sizes);

        column->addWidget(presentationsHeading(QObject::tr("Secure fields"), page));
        auto* secure = new QHBoxLayout;
        secure->setSpacing(20);
        ThemedSecureFieldModel password = ThemedSecureFieldModel::labelled(QObject::tr("Password"), QObject::tr("Password"));
        password.helperText = QObject::tr("At least twelve characters");
        secure->addWidget(new ThemedSecureField(new ThemedSecureFieldViewModel(password, {}, {}, {}, page), {}, page));
        // Starts from the confirmation preset and replaces the label and error only, so the other
        // settings stay as the preset has them.
        ThemedSecureFieldModel wrong = ThemedSecureFieldModel::confirmPassword(QObject::tr("Confirm Password"));
        wrong.label = QObject::tr("Confirm");
        wrong.errorMessage = QObject::tr("The passwords do not match");
        secure->addWidget(new ThemedSecureField(new ThemedSecureFieldViewModel(wrong, QStringLiteral("abc"), {}, {}, page),
                                                {}, page));
        ThemedSecureFieldModel pin = ThemedSecureFieldModel::pin(QObject::tr("PIN"));
        pin.label = QObject::tr("PIN (disabled)");
        // Set after the preset has been made, so the sample is a normal PIN field apart from its
        // label and this flag.
        pin.isDisabled = true;
        secure->addWidget(new ThemedSecureField(new ThemedSecureFieldViewModel(pin, QStringLiteral("1234"), {}, {}, page),
                                                {ThemedSecureFieldTheme::Size::small}, page));
        column->addLayout(secure);

        column->addWidget(presentationsHeading(QObject::tr("Text editors"), page));
        auto* editors = new QHBoxLayout;
        editors->setSpacing(20);
        // The editors get no parent of their own. They become children of the page when their row
        // is added to the column below, since adding a nested layout also reparents its widgets.
        editors->addWidget(new ThemedTextEditor(ThemedTextEditorViewModel::notes(
            QObject::tr("Close the straddle before the last hour."), {}, page)));
        // The English sample is 67 characters long, so it stays under the limit of 100 and leaves
        // 33 to type.
        auto* limited = ThemedTextEditorViewModel::withCharacterLimit(
            100, QObject::tr("A limit of one hundred characters, with the count beside the label."),
            QObject::tr("Summary"), page);
        editors->addWidget(new ThemedTextEditor(limited, ThemedTextEditorTheme::small()));
        // The text is left empty on purpose to agree with the error, and the placeholder shows in
        // its place.
        ThemedTextEditorModel failing = ThemedTextEditorModel::comment(QObject::tr("Write a comment..."));
        failing.errorMessage = QObject::tr("A comment cannot be empty");
        editors->addWidget(new ThemedTextEditor(new ThemedTextEditorViewModel(failing, {}, {}, page)));
        column->addLayout(editors);
    });
}

// Goes from labels to plain text and varies one property per row, so a difference seen within a
// row has one cause.
QWidget* textPage(QWidget* parent) {
    return presentationsPage(parent, [](QWidget* page, QVBoxLayout* column) {
        column->addWidget(presentationsHeading(QObject::tr("Labels: variants, sizes and icon positions"), page));
        auto* variants = new QHBoxLayout;
        variants->setSpacing(24);
        variants->addWidget(new ThemedLabel(new ThemedLabelViewModel(ThemedLabelModel::folder(QObject::tr("Primary")), page),
                                            ThemedLabelTheme::primary(), page));
        variants->addWidget(new ThemedLabel(
            new ThemedLabelViewModel(ThemedLabelModel::document(QObject::tr("Secondary")), page),
            ThemedLabelTheme::secondary(), page));
        variants->addWidget(new ThemedLabel(new ThemedLabelViewModel(ThemedLabelModel::person(QObject::tr("Tertiary")), page),
                                            ThemedLabelTheme::tertiary(), page));
        variants->addWidget(new ThemedLabel(new ThemedLabelViewModel(ThemedLabelModel::star(QObject::tr("Brand")), page),
                                            ThemedLabelTheme::brand(), page));
        variants->addStretch(1);
        column->addLayout(variants);
        auto* sizes = new QHBoxLayout;
        sizes->setSpacing(24);
        // These factories take the text, symbol and theme directly and need no view model from the
        // caller, unlike the labels in the row above.
        sizes->addWidget(ThemedLabel::leading(QObject::tr("Small"), QString::fromLatin1("tag"_symbol),
                                              ThemedLabelTheme::small(), page));
        sizes->addWidget(ThemedLabel::leading(QObject::tr("Medium"), QString::fromLatin1("tag"_symbol),
                                              ThemedLabelTheme::medium(), page));
        sizes->addWidget(ThemedLabel::leading(QObject::tr("Large"), QString::fromLatin1("tag"_symbol),
                                              ThemedLabelTheme::large(), page));
        sizes->addWidget(ThemedLabel::trailing(QObject::tr("Trailing icon"), QString::fromLatin1("star"_symbol),
                                               ThemedLabelTheme::prominent(), page));
        sizes->addStretch(1);
        column->addLayout(sizes);

        column->addWidget(presentationsHeading(QObject::tr("Text styles"), page));
        const std::pair<ThemedTextModel::TextStyle, QString> styles[] = {
            {ThemedTextModel::TextStyle::largeTitle, QObject::tr("Large title")},
            {ThemedTextModel::TextStyle::title, QObject::tr("Title")},
            {ThemedTextModel::TextStyle::title3, QObject::tr("Title 3")},
            {ThemedTextModel::TextStyle::headline, QObject::tr("Headline")},
            {ThemedTextModel::TextStyle::body, QObject::tr("Body")},
            {ThemedTextModel::TextStyle::footnote, QObject::tr("Footnote")},
            {ThemedTextModel::TextStyle::caption2, QObject::tr("Caption 2")}};
        auto* styleRow = new QHBoxLayout;
        styleRow->setSpacing(18);
        for (const auto& [style, name] : styles) {
            // Each sample starts as body text and then changes its style alone, so the row
            // compares nothing but styles.
            ThemedTextModel model = ThemedTextModel::body(name);
            model.style = style;
            // Bottom alignment lets a large title and a small caption rest on one lower edge; by
            // default they would be centred or stretched in the row.
            styleRow->addWidget(new ThemedText(new ThemedTextViewModel(model, page), {}, page), 0, Qt::AlignBottom);
        }
        styleRow->addStretch(1);
        column->addLayout(styleRow);

        column->addWidget(presentationsHeading(QObject::tr("Colours"), page));
        auto* colours = new QHBoxLayout;
        colours->setSpacing(18);
        const std::pair<ThemedTextModel::TextColor, QString> colourNames[] = {
            {ThemedTextModel::TextColor::primary, QObject::tr("Primary")},
            {ThemedTextModel::TextColor::secondary, QObject::tr("Secondary")},
            {ThemedTextModel::TextColor::tertiary, QObject::tr("Tertiary")},
            {ThemedTextModel::TextColor::brand, QObject::tr("Brand")},
            {ThemedTextModel::TextColor::error, QObject::tr("Error")},
            {ThemedTextModel::TextColor::success, QObject::tr("Success")},
            {ThemedTextModel::TextColor::warning, QObject::tr("Warning")}};
        for (const auto& [colour, name] : colourNames) {
            // Uses the headline preset for each sample and changes the colour alone.
            ThemedTextModel model = ThemedTextModel::headline(name);
            model.color = colour;
            colours->addWidget(new ThemedText(new ThemedTextViewModel(model, page), {}, page));
        }
        colours->addStretch(1);
        column->addLayout(colours);

        column->addWidget(presentationsHeading(QObject::tr("Alignment, line limits and truncation"), page));
        // Long enough to wrap in a third of the page's width, since the line limits and the cut
        // have no effect on text that fits.
        const QString passage = QObject::tr(
            "A short straddle collects both premiums and profits while the underlying stays near the strike; a move "
            "past either break-even turns the position against you, so size it for the day's expected range.");
        auto* limits = new QGridLayout;
        limits->setHorizontalSpacing(20);
        // An empty limit means as many lines as the text needs. The second sample stops after two
        // lines, and the third keeps one line and drops its middle, so both ends of the passage
        // stay readable.
        const std::tuple<ThemedTextModel::Alignment, std::optional<int>, ThemedTextModel::TruncationMode, QString>
            samples[] = {
                {ThemedTextModel::Alignment::leading, std::nullopt, ThemedTextModel::TruncationMode::tail,
                 QObject::tr("Leading, no limit")},
                {ThemedTextModel::Alignment::center, 2, ThemedTextModel::TruncationMode::tail,
                 QObject::tr("Centred, two lines")},
                {ThemedTextModel::Alignment::trailing, 1, ThemedTextModel::TruncationMode::middle,
                 QObject::tr("Trailing, one line, cut in the middle")},
            };
        int at = 0;
        for (const auto& [alignment, limit, mode, caption] : samples) {
            ThemedTextModel model = ThemedTextModel::body(passage);
            model.alignment = alignment;
            model.lineLimit = limit;
            model.truncationMode = mode;
            // Captions go in row 0 and samples in row 1 of the same column, which keeps the
            // captions level although the samples differ in height.
            limits->addWidget(new ThemedText(new ThemedTextViewModel(ThemedTextModel::caption(caption), page),
                                             ThemedTextTheme::secondary(), page),
                              0, at);
            // The unlimited sample is the tallest and sets the height of the row; top alignment
            // keeps the shorter ones directly under their captions.
            limits->addWidget(new ThemedText(new ThemedTextViewModel(model, page), {}, page), 1, at, Qt::AlignTop);
            // Equal stretch shares the spare width evenly among the three columns, so the passages
            // wrap at similar widths.
            limits->setColumnStretch(at, 1);
            ++at;
        }
        column->addLayout(limits);
    });
}

// The presentations section: a trigger per presentation and the last answer.
class PresentationsDemo final : public ThemedSurface {
public:
    // Builds the content, then one binding, one presentation and one trigger button for each kind.
    // The bindings start as false, so nothing opens during construction. The constructor only
    // remembers the kind in openOnShow; event() opens it later.
    explicit PresentationsDemo(std::optional<ThemedPresentationKind> openOnShow, QWidget* parent)
        : ThemedSurface(ColorRole::primaryBackground, parent), m_openOnShow(openOnShow) {
        setObjectName(QStringLiteral("themedPresentationsDemo"));
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* main = new QWidget;
        auto* column = new QVBoxLayout(main);
        column->setContentsMargins(24, 20, 24, 24);
        column->setSpacing(14);
        column->addWidget(presentationsHeading(tr("Presentations"), main));
        // Created before the presentations because their handlers write the answers into it.
        m_result = new PeloxComponents::ThemedText(tr("No answer yet"), FontRole::body, ColorRole::primaryText, main);
        m_result->setObjectName(QStringLiteral("themedPresentationsDemo.result"));
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(12);
        column->addLayout(grid);
        column->addWidget(m_result);
        column->addStretch(1);

        auto* inspectorBody = new QWidget;
        auto* inspectorColumn = new QVBoxLayout(inspectorBody);
        inspectorColumn->setContentsMargins(0, 0, 0, 0);
        inspectorColumn->addWidget(new ThemedLabel(
            new ThemedLabelViewModel(ThemedLabelModel::document(tr("SPY 450 straddle")), inspectorBody), {}, inspectorBody));
        inspectorColumn->addWidget(new PeloxComponents::ThemedText(tr("Opened 9:45 AM, two contracts"), FontRole::callout,
                                                                   ColorRole::secondaryText, inspectorBody));
        // Has to exist before themedInspector() is called, as the inspector is wrapped around the
        // main content and not attached to a button. The trigger for it is connected at the end,
        // once its button exists.
        m_inspectorBinding = new ThemedPresentationBinding(false, this);
        outer->addWidget(themedInspector(main, tr("Properties"), m_inspectorBinding, ThemedInspectorTheme::properties(),
                                         inspectorBody));

        // Captures the local layout and container by reference, which is sound only because it is
        // called within this constructor and never stored. It returns the button so that the
        // caller can connect it and attach a presentation to it.
        const auto trigger = [&](int row, int column, const QString& title, const QString& name) {
            auto* button = new QPushButton(title, main);
            button->setObjectName(name);
            grid->addWidget(button, row, column);
            return button;
        };
        auto* alertBinding = new ThemedPresentationBinding(false, this);
        // Registering the binding by kind lets event() open this presentation without a click.
        m_bindings[ThemedPresentationKind::alert] = alertBinding;
        QPushButton* alertButton = trigger(0, 0, tr("Delete Alert"), QStringLiteral("themedPresentationsDemo.alert"));
        // The alert is tied to the button and its binding. Only confirming runs the handler, which
        // writes a line such as "Deleted at 9:45 AM"; nothing is really deleted.
        themedDestructiveAlert(alertButton, tr("Delete the watchlist?"), tr("Its 12 symbols and notes are removed."),
                               alertBinding, ThemedAlertTheme::warning(), [this] { answer(tr("Deleted at ")); });
        // The click only sets the binding, the same way in which event() opens a presentation. The
        // binding is also the context object, so Qt drops the connection if the binding is
        // destroyed.
        connect(alertButton, &QPushButton::clicked, alertBinding, [alertBinding] { alertBinding->setPresented(true); });

        auto* dialogBinding = new ThemedPresentationBinding(false, this);
        m_bindings[ThemedPresentationKind::confirmationDialog] = dialogBinding;
        QPushButton* dialogButton = trigger(0, 1, tr("Export Dialog"), QStringLiteral("themedPresentationsDemo.dialog"));
        // The two formats have no role and write their own result. Cancel has the cancel role and
        // an empty action, so the last answer stays on the page.
        themedConfirmationDialog(
            dialogButton, dialogBinding,
            new ThemedConfirmationDialogViewModel(
                tr("Export the trade log"), tr("Choose a format for the 48 trades of this week."),
                {{tr("PDF"), std::nullopt, [this] { setResult(tr("Exported as PDF")); }},
                 {tr("CSV"), std::nullopt, [this] { setResult(tr("Exported as CSV")); }},
                 {tr("Cancel"), ThemedPresentationButtonRole::cancel, {}}},
                this),
            ThemedConfirmationDialogTheme::standard());
        connect(dialogButton, &QPushButton::clicked, dialogBinding, [dialogBinding] { dialogBinding->setPresented(true); });

        // The remaining buttons are made together, which completes a grid of two rows and three
        // columns before their presentations are set up.
        QPushButton* sheetButton = trigger(0, 2, tr("Edit Sheet"), QStringLiteral("themedPresentationsDemo.sheet"));
        QPushButton* coverButton = trigger(1, 0, tr("Sign-In Cover"), QStringLiteral("themedPresentationsDemo.cover"));
        QPushButton* popoverButton = trigger(1, 1, tr("Popover"), QStringLiteral("themedPresentationsDemo.popover"));
        QPushButton* inspectorButton = trigger(1, 2, tr("Inspector"), QStringLiteral("themedPresentationsDemo.inspector"));

        auto* sheetBinding = new ThemedPresentationBinding(false, this);
        m_bindings[ThemedPresentationKind::sheet] = sheetBinding;
        // Made without a parent and handed to the sheet below. Its fields and their view models
        // belong to this widget, so the content can move as one piece.
        auto* sheetContent = new QWidget;
        auto* sheetColumn = new QVBoxLayout(sheetContent);
        sheetColumn->addWidget(new ThemedTextField(
            new ThemedTextFieldViewModel(ThemedTextFieldModel::labelled(tr("Watchlist name"), tr("Name")),
                                         tr("Earnings week"), {}, {}, sheetContent),
            {}, sheetContent));
        sheetColumn->addWidget(new ThemedTextEditor(ThemedTextEditorViewModel::notes({}, {}, sheetContent)));
        // Gives the form a usable width, since the fields alone could be laid out much narrower.
        sheetContent->setMinimumWidth(380);
        auto* sheet = new ThemedSheet(sheetBinding, new ThemedSheetViewModel(ThemedSheetModel::standard(tr("Edit Watchlist")), this),
                                      ThemedSheetTheme::form(), nullptr, sheetContent, this);
        // Qt shows child widgets together with their parent unless they were hidden explicitly.
        // Without this the sheet could appear with the page while its binding is still false.
        sheet->hide();
        connect(sheetButton, &QPushButton::clicked, sheetBinding, [sheetBinding] { sheetBinding->setPresented(true); });

        auto* coverBinding = new ThemedPresentationBinding(false, this);
        m_bindings[ThemedPresentationKind::fullScreenCover] = coverBinding;
        auto* coverContent = new QWidget;
        auto* coverColumn = new QVBoxLayout(coverContent);
        coverColumn->addWidget(new ThemedTextField(ThemedTextFieldViewModel::email({}, {}, coverContent), {}, coverContent));
        coverColumn->addWidget(
            new ThemedSecureField(ThemedSecureFieldViewModel::password({}, {}, coverContent), {}, coverContent));
        coverContent->setMinimumWidth(360);
        auto* cover = new ThemedFullScreenCover(
            coverBinding, new ThemedFullScreenCoverViewModel(ThemedFullScreenCoverModel::standard(tr("Sign In")), this),
            ThemedFullScreenCoverTheme::onboarding(), nullptr, coverContent, this);
        // Hidden for the same reason as the sheet: it is a child of the demo and must wait for its
        // binding.
        cover->hide();
        connect(coverButton, &QPushButton::clicked, coverBinding, [coverBinding] { coverBinding->setPresented(true); });

        auto* popoverBinding = new ThemedPresentationBinding(false, this);
        m_bindings[ThemedPresentationKind::popover] = popoverBinding;
        auto* popoverContent = new QWidget;
        auto* popoverColumn = new QVBoxLayout(popoverContent);
        popoverColumn->setContentsMargins(14, 12, 14, 12);
        popoverColumn->addWidget(new PeloxComponents::ThemedText(tr("Implied move"), FontRole::headline,
                                                                 ColorRole::primaryText, popoverContent));
        popoverColumn->addWidget(new PeloxComponents::ThemedText(tr("About 1.2% by the close"), FontRole::callout,
                                                                 ColorRole::secondaryText, popoverContent));
        // The popover takes the button as its anchor, unlike the sheet and the cover, which are
        // children of the whole demo.
        themedPopover(popoverButton, popoverBinding, ThemedPopoverEdge::top, ThemedPopoverTheme::standard(), popoverContent);
        connect(popoverButton, &QPushButton::clicked, popoverBinding, [popoverBinding] { popoverBinding->setPresented(true); });

        // This binding was made earlier, and adding it here lets the inspector be opened on show
        // like the others.
        m_bindings[ThemedPresentationKind::inspector] = m_inspectorBinding;
        // Toggles, while the other buttons only open: the inspector sits beside the content, so
        // its button stays within reach and can close it too. The pointer is copied into the
        // handler.
        connect(inspectorButton, &QPushButton::clicked, m_inspectorBinding,
                [binding = m_inspectorBinding] { binding->setPresented(!binding->isPresented()); });
    }

protected:
    // Opens the requested presentation the first time the demo is shown. The event still goes on
    // to the base class, so normal show handling is kept.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Show && m_openOnShow) {
            const ThemedPresentationKind kind = *m_openOnShow;
            // Cleared before the timer is set, so hiding and showing the page again, as when
            // switching tabs, does not open the presentation a second time. The kind was copied
            // first because the optional is empty from here on.
            m_openOnShow.reset();
            // Once the page sits in its window, so the presentation covers it.
            QTimer::singleShot(0, this, [this, kind] { m_bindings[kind]->setPresented(true); });
        }
        return ThemedSurface::event(event);
    }

private:
    // Reads the clock when the answer arrives, not when the page is built, and writes the time in
    // the short format of the user's locale.
    void answer(const QString& prefix) {
        setResult(prefix + QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
    }
    void setResult(const QString& text) { m_result->setText(text); }

    // Holds a value only until the first show; empty means that nothing opens by itself.
    std::optional<ThemedPresentationKind> m_openOnShow;
    PeloxComponents::ThemedText* m_result;
    ThemedPresentationBinding* m_inspectorBinding;
    // Needs an entry for each kind that can be asked for on show: event() looks it up with
    // operator[], which would insert a null pointer for a missing kind. The bindings themselves
    // are children of the demo, so the map does not own them.
    std::map<ThemedPresentationKind, ThemedPresentationBinding*> m_bindings;
};

// Shows fixed toast samples above buttons that send real toasts to a centre. The button handlers
// keep a reference to that centre, so one passed in by the caller must outlive the page.
QWidget* toastsPage(QWidget* parent, ToastCenter* centre) {
    // Without a centre of its own the page uses the shared one, so its toasts, and Dismiss All,
    // then affect whatever else uses the shared centre.
    ToastCenter& shown = centre ? *centre : ToastCenter::shared();
    QWidget* scroll = presentationsPage(parent, [&shown](QWidget* page, QVBoxLayout* column) {
        column->addWidget(presentationsHeading(QObject::tr("Toast views"), page));
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(12);
        ToastMessage saved = ToastMessage::success(QObject::tr("Watchlist saved"), QObject::tr("12 symbols"));
        ToastMessage failed = ToastMessage::error(
            QObject::tr("Quotes unavailable"),
            QObject::tr("The broker did not answer in time. The board keeps the last prices and retries every minute."));
        ToastMessage warned = ToastMessage::warning(QObject::tr("Market closes in 10 minutes"));
        ToastMessage undo = ToastMessage::info(QObject::tr("Alert removed"), QObject::tr("SPY above 450"));
        // Setting a label is what asks for an action button, so this sample shows the variant with
        // Undo.
        undo.actionLabel = QObject::tr("Undo");
        ToastMessage starred = ToastMessage::info(QObject::tr("Added to favourites"));
        starred.icon = QString::fromLatin1("star"_symbol);
        int at = 0;
        for (const ToastMessage& message : {saved, failed, warned, undo, starred}) {
            // These views are placed on the page directly and never pass through the centre, so
            // they do not time out. Both handlers are empty, so pressing their buttons changes
            // nothing.
            auto* view = new ThemedToastView(message, [] {}, [] {}, page);
            view->setMinimumWidth(380);
            // Fills two columns row by row: the fourth sample, at 3, lands in row 1, column 1, and
            // the fifth, at 4, starts row 2.
            grid->addWidget(view, at / 2, at % 2, Qt::AlignTop);
            ++at;
        }
        column->addLayout(grid);
        column->addWidget(presentationsHeading(QObject::tr("The toast centre"), page));
        auto* triggers = new QHBoxLayout;
        const std::pair<QString, std::function<void()>> fire[] = {
            {QObject::tr("Success"), [&shown] { shown.success(QObject::tr("Order ticket copied"), QObject::tr("Paste it into your broker's window")); }},
            {QObject::tr("Info"), [&shown] { shown.info(QObject::tr("Session replay ready")); }},
            {QObject::tr("Warning"), [&shown] { shown.warning(QObject::tr("Spread above 5%"), QObject::tr("Fills may slip")); }},
            {QObject::tr("Error"), [&shown] { shown.error(QObject::tr("Export failed"), QObject::tr("The folder is read-only")); }},
            {QObject::tr("Dismiss All"), [&shown] { shown.dismissAll(); }},
        };
        for (const auto& [title, action] : fire) {
            auto* button = new QPushButton(title, page);
            // The name ends in the translated title, so it is "themedPresentationsDemo.toast.Info"
            // in English and differs in other languages. Code that looks a button up by name has
            // to allow for that.
            button->setObjectName(QStringLiteral("themedPresentationsDemo.toast.") + title);
            // The connection stores its own copy of the action, so the local array may go when
            // this callback returns. With the page as context, the connection ends when the page
            // is destroyed.
            QObject::connect(button, &QPushButton::clicked, page, action);
            triggers->addWidget(button);
        }
        triggers->addStretch(1);
        column->addLayout(triggers);
        column->addWidget(new PeloxComponents::ThemedText(
            QObject::tr("At most three toasts show at once; each leaves after its own time."), FontRole::caption,
            ColorRole::secondaryText, page));
    });
    // The stack sits at the page's bottom edge, below the samples.
    scroll->setMinimumHeight(640);
    // The host is the scroll area and not the page inside it, because the scroll area itself stays
    // in place when its content moves.
    themedToastContainer(shown, scroll);
    return scroll;
}

} // namespace

// Only the toasts section uses the centre; the others ignore it. The caller owns the returned
// widget through the parent, or directly when the parent is null.
QWidget* makeThemedPresentationsSection(ThemedPresentationsSection section, QWidget* parent, ToastCenter* centre) {
    switch (section) {
    case ThemedPresentationsSection::fields:
        return fieldsPage(parent);
    case ThemedPresentationsSection::text:
        return textPage(parent);
    case ThemedPresentationsSection::presentations:
        return new PresentationsDemo(std::nullopt, parent);
    case ThemedPresentationsSection::toasts:
        return toastsPage(parent, centre);
    }
    // Reached only by a value outside the listed sections. With no default in the switch,
    // compilers can still warn when a new section is added without a case.
    return fieldsPage(parent);
}

// The presentation opens when the returned widget is first shown, not during this call, so the
// caller has time to place it in a window.
QWidget* makeThemedPresentationOpen(ThemedPresentationKind kind, QWidget* parent) {
    return new PresentationsDemo(kind, parent);
}

// Builds the four pages up front, so changing tabs keeps what was typed or answered on each of
// them.
QWidget* makeThemedPresentationsGallery(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("themedPresentationsGallery"));
    tabs->addTab(fieldsPage(tabs), QObject::tr("Fields"));
    tabs->addTab(textPage(tabs), QObject::tr("Labels and Text"));
    tabs->addTab(new PresentationsDemo(std::nullopt, tabs), QObject::tr("Presentations"));
    // The null centre selects the shared one, so toasts sent by other code through that centre can
    // appear on this tab as well.
    tabs->addTab(toastsPage(tabs, nullptr), QObject::tr("Toasts"));
    tabs->setMinimumSize(1000, 640);
    return tabs;
}

} // namespace PeloxComponents::Kit
