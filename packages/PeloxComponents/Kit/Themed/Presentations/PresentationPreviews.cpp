// The toast, label and text preview pages, and the table of every page.
#include "PeloxComponents/Kit/Themed/Presentations/PresentationPreviews.h"

#include "PeloxComponents/Kit/Themed/Presentations/PreviewParts.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedLabel.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedText.h"
#include "PeloxComponents/Kit/Themed/Toast/ThemedToastView.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QFrame>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// Builds the column of toasts for both toast pages. The page has no parent, so the caller owns it
// and, through it, the widgets below. The inner stack keeps the toasts between 360 and 500 pixels
// wide while the page itself may grow.
QWidget* toastColumn(const QString& objectName, const std::vector<ToastMessage>& messages, bool withAction) {
    auto* page = new ThemedSurface(ColorRole::primaryBackground);
    page->setObjectName(objectName);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* stack = new QWidget(page);
    stack->setMaximumWidth(500);
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (const ToastMessage& message : messages) {
        // Both callbacks do nothing, so running them leaves the page as it is. Without an action
        // the view gets an empty std::function instead of a callback.
        column->addWidget(new ThemedToastView(message, [] {}, withAction ? std::function<void()>([] {}) : nullptr, stack));
    }
    outer->addWidget(stack, 0, Qt::AlignHCenter | Qt::AlignTop);
    outer->addStretch(1);
    stack->setMinimumWidth(360);
    return page;
}

// One row of a label page. Rows are filled by position, so the field order matters: a row may stop
// early and take the defaults, but one that sets dividerBefore must spell out variant, size and
// trailing first.
struct LabelSample {
    QString title;
    // Only the pointer is kept, so the characters must outlive the sample; labelPage reads them as
    // Latin-1.
    const char* icon;
    ThemedLabelTheme::Variant variant = ThemedLabelTheme::Variant::primary;
    ThemedLabelTheme::Size size = ThemedLabelTheme::Size::medium;
    bool trailing = false;
    bool dividerBefore = false;
};

// Turns the samples into labels under a heading. The lambda holds samples by reference, which
// works because PreviewParts::page calls it before returning, while the caller's temporary list
// still exists. Keeping the lambda for later would leave the reference dangling.
QWidget* labelPage(const QString& heading, int spacing, const std::vector<LabelSample>& samples) {
    return PreviewParts::page(QStringLiteral("themed-label"), heading, spacing, false,
                              [&samples](QWidget* page, QVBoxLayout* column) {
                                  for (const LabelSample& sample : samples) {
                                      // The divider goes in before its label, so the flag belongs
                                      // on the first row of a new group.
                                      if (sample.dividerBefore) {
                                          auto* divider = new QFrame(page);
                                          divider->setFrameShape(QFrame::HLine);
                                          column->addWidget(divider);
                                      }
                                      ThemedLabelModel model{sample.title, QString::fromLatin1(sample.icon),
                                                             sample.trailing ? ThemedLabelModel::IconPosition::trailing
                                                                             : ThemedLabelModel::IconPosition::leading,
                                                             true};
                                      auto* label = new ThemedLabel(new ThemedLabelViewModel(model, page),
                                                                    {sample.variant, sample.size}, page);
                                      // Samples share one object name, so findChildren returns
                                      // them all while findChild gives just one.
                                      label->setObjectName(QStringLiteral("preview.sample"));
                                      column->addWidget(label, 0, Qt::AlignHCenter);
                                  }
                              });
}

// One row of a text page, filled by position like LabelSample. A row that sets alignment or
// lineLimit but no color has to write std::nullopt in the color's place.
struct TextSample {
    QString content;
    ThemedTextModel::TextStyle style = ThemedTextModel::TextStyle::body;
    std::optional<ThemedTextModel::TextColor> color;
    ThemedTextModel::Alignment alignment = ThemedTextModel::Alignment::leading;
    std::optional<int> lineLimit;
};

// Builds a text page. scrolls does two jobs: it puts the page in a scroll area and, as the last
// argument of PreviewParts::page, aligns heading and column to the left. The samples follow it
// too, left on a scrolling page and centred otherwise.
QWidget* textPage(const QString& heading, int spacing, const std::vector<TextSample>& samples, bool scrolls = false) {
    return PreviewParts::page(
        QStringLiteral("themed-text"), heading, spacing, scrolls,
        [&samples, scrolls](QWidget* page, QVBoxLayout* column) {
            for (const TextSample& sample : samples) {
                ThemedTextModel model{sample.content, sample.style, sample.color, sample.alignment, sample.lineLimit,
                                      ThemedTextModel::TruncationMode::tail};
                auto* text = new ThemedText(new ThemedTextViewModel(model, page), ThemedTextTheme::primary(), page);
                text->setObjectName(QStringLiteral("preview.sample"));
                // Caps the line width, so long samples have to wrap or be cut even on a wide page.
                text->setMaximumWidth(420);
                column->addWidget(text, 0, scrolls ? Qt::AlignLeft : Qt::AlignHCenter);
            }
        },
        scrolls);
}

} // namespace

QWidget* makeThemedToastPreview() {
    // The last message has no second text, which shows a toast with a title alone.
    return toastColumn(QStringLiteral("themed-toast"),
                       {ToastMessage::success(QObject::tr("Saved"), QObject::tr("Your changes are live."), 3.5),
                        ToastMessage::error(QObject::tr("Upload failed"), QObject::tr("Check your connection and retry."), 5.0),
                        ToastMessage::warning(QObject::tr("Running low"), QObject::tr("You have 3 credits left."), 4.0),
                        ToastMessage::info(QObject::tr("New feature available"), std::nullopt, 3.5)},
                       false);
}

QWidget* makeThemedToastActionPreview() {
    // The action needs two parts: the label set on the message here and the callback that
    // toastColumn passes when withAction is true.
    ToastMessage uploaded = ToastMessage::success(QObject::tr("File uploaded"), QStringLiteral("report-q3.pdf"), 3.5);
    uploaded.actionLabel = QObject::tr("View");
    return toastColumn(QStringLiteral("themed-toast-action"), {uploaded}, true);
}

// Chooses a fixed sample set by page number. There is no case for 1: it shares the default branch
// with every number outside 2 to 5, so 0 or 6 also gives the gallery page.
QWidget* makeThemedLabelPreviewPage(int page) {
    using Variant = ThemedLabelTheme::Variant;
    using Size = ThemedLabelTheme::Size;
    const QString person = QStringLiteral("Maya Lindqvist");
    switch (page) {
    case 2:
        // The rows differ in variant alone; the first leaves it out and gets primary from
        // LabelSample.
        return labelPage(QObject::tr("Label Variants"), 12,
                         {{QObject::tr("Primary Label"), "circle.fill"_symbol},
                          {QObject::tr("Secondary Label"), "circle.fill"_symbol, Variant::secondary},
                          {QObject::tr("Tertiary Label"), "circle.fill"_symbol, Variant::tertiary},
                          {QObject::tr("Brand Label"), "circle.fill"_symbol, Variant::brand}});
    case 3:
        // The middle row relies on the default size. The other two must name Variant::primary
        // because size comes after variant in the struct.
        return labelPage(QObject::tr("Label Sizes"), 16,
                         {{QObject::tr("Small Label"), "tag"_symbol, Variant::primary, Size::small},
                          {QObject::tr("Medium Label"), "tag"_symbol},
                          {QObject::tr("Large Label"), "tag"_symbol, Variant::primary, Size::large}});
    case 4:
        // The final true is the trailing flag; the two values before it repeat the defaults to
        // reach that position.
        return labelPage(QObject::tr("Icon Positions"), 12,
                         {{QObject::tr("Leading Icon"), "arrow.left"_symbol},
                          {QObject::tr("Trailing Icon"), "arrow.right"_symbol, Variant::primary, Size::medium, true}});
    case 5:
        // Rows ending in false, true keep the icon leading and open a new group with a divider.
        // Three of them split the nine labels into groups of two, two, two and three.
        return labelPage(
            QObject::tr("Common Use Cases"), 12,
            {{QObject::tr("Documents"), "folder"_symbol},
             {QObject::tr("Projects"), "folder"_symbol, Variant::secondary},
             {QStringLiteral("README.md"), "doc"_symbol, Variant::primary, Size::medium, false, true},
             {QStringLiteral("Package.swift"), "doc"_symbol, Variant::secondary},
             {person, "person"_symbol, Variant::primary, Size::medium, false, true},
             {QStringLiteral("Tomás Ferreira"), "person"_symbol, Variant::secondary},
             {QStringLiteral("Rust"), "tag"_symbol, Variant::brand, Size::medium, false, true},
             {QStringLiteral("iOS"), "tag"_symbol, Variant::brand},
             {QObject::tr("Favorite"), "star"_symbol, Variant::brand}});
    default:
        return labelPage(QObject::tr("Themed Labels"), 16,
                         {{QObject::tr("Documents"), "folder"_symbol},
                          {QStringLiteral("README.md"), "doc"_symbol},
                          {person, "person"_symbol},
                          {QObject::tr("Favorites"), "star"_symbol}});
    }
}

// Works as the label pages do: 2 to 5 have their own case and any other number, 1 included, falls
// to default.
QWidget* makeThemedTextPreviewPage(int page) {
    using Style = ThemedTextModel::TextStyle;
    using Color = ThemedTextModel::TextColor;
    using Alignment = ThemedTextModel::Alignment;
    switch (page) {
    case 2:
        // The one text page that scrolls, as the last argument asks; its eleven styles are
        // therefore aligned left.
        return textPage(QObject::tr("Text Styles"), 12,
                        {{QObject::tr("Large Title"), Style::largeTitle}, {QObject::tr("Title"), Style::title},
                         {QObject::tr("Title 2"), Style::title2},         {QObject::tr("Title 3"), Style::title3},
                         {QObject::tr("Headline"), Style::headline},      {QObject::tr("Subheadline"), Style::subheadline},
                         {QObject::tr("Body"), Style::body},              {QObject::tr("Callout"), Style::callout},
                         {QObject::tr("Footnote"), Style::footnote},      {QObject::tr("Caption"), Style::caption},
                         {QObject::tr("Caption 2"), Style::caption2}},
                        true);
    case 3:
        // Style::body stands in each row because color comes after style in TextSample, and it
        // leaves color as the one setting that differs.
        return textPage(QObject::tr("Text Colors"), 12,
                        {{QObject::tr("Primary Color"), Style::body, Color::primary},
                         {QObject::tr("Secondary Color"), Style::body, Color::secondary},
                         {QObject::tr("Tertiary Color"), Style::body, Color::tertiary},
                         {QObject::tr("Brand Color"), Style::body, Color::brand},
                         {QObject::tr("Error Message"), Style::body, Color::error},
                         {QObject::tr("Success Message"), Style::body, Color::success},
                         {QObject::tr("Warning Message"), Style::body, Color::warning}});
    case 4:
        // std::nullopt leaves the color unset so that the row can reach alignment; the first row
        // takes the default, leading.
        return textPage(QObject::tr("Text Alignment"), 16,
                        {{QObject::tr("Leading Alignment")},
                         {QObject::tr("Center Alignment"), Style::body, std::nullopt, Alignment::center},
                         {QObject::tr("Trailing Alignment"), Style::body, std::nullopt, Alignment::trailing}});
    case 5:
        // The limits are one line, two lines and none. The rows need textPage's width cap to show
        // a difference, since on a wide enough line each text would fit without wrapping.
        return textPage(
            QObject::tr("Truncation & Line Limits"), 16,
            {{QObject::tr("This is a very long text that will be truncated when it exceeds the line limit"), Style::body,
              std::nullopt, Alignment::leading, 1},
             {QObject::tr("This text has a line limit of 2. It will wrap to multiple lines but won't exceed two lines "
                          "total."),
              Style::body, std::nullopt, Alignment::leading, 2},
             {QObject::tr("No line limit - this text will wrap as needed to fit all content without truncation.")}});
    default:
        return textPage(QObject::tr("Themed Text"), 16,
                        {{QObject::tr("Large Title"), Style::title},
                         {QObject::tr("Headline Text"), Style::headline},
                         {QObject::tr("Body Text"), Style::body},
                         {QObject::tr("Caption Text"), Style::caption}});
    }
}

// These forms without a page number can stand in the table below beside the builders that have a
// single page.
QWidget* makeThemedLabelPreview() { return makeThemedLabelPreviewPage(1); }
QWidget* makeThemedTextPreview() { return makeThemedTextPreviewPage(1); }
QWidget* makeThemedSecureFieldPreview() { return makeThemedSecureFieldPreviewPage(1); }
QWidget* makeThemedTextEditorPreview() { return makeThemedTextEditorPreviewPage(1); }
QWidget* makeThemedTextFieldPreview() { return makeThemedTextFieldPreviewPage(1); }

// Pairs each gallery id and title with its builder. No page is built here; that happens when a
// caller runs the builder. The toast, label and text ids match the object names their pages are
// given above.
const ThemedPreviewList& themedPresentationPreviews() {
    // Filled once, on the first call, and kept until the program ends. The titles are translated
    // at that moment, so a translator has to be installed before then and a later language change
    // does not reach them.
    static const ThemedPreviewList previews{
        {QStringLiteral("themed-toast"), QObject::tr("Themed Toast"), &makeThemedToastPreview},
        {QStringLiteral("themed-alert"), QObject::tr("Themed Alert"), &makeThemedAlertPreview},
        {QStringLiteral("themed-confirmation-dialog"), QObject::tr("Themed Confirmation Dialog"),
         &makeThemedConfirmationDialogPreview},
        {QStringLiteral("themed-sheet"), QObject::tr("Themed Sheet"), &makeThemedSheetPreview},
        {QStringLiteral("themed-full-screen-cover"), QObject::tr("Themed Full-Screen Cover"),
         &makeThemedFullScreenCoverPreview},
        {QStringLiteral("themed-popover"), QObject::tr("Themed Popover"), &makeThemedPopoverPreview},
        {QStringLiteral("themed-inspector"), QObject::tr("Themed Inspector"), &makeThemedInspectorPreview},
        {QStringLiteral("themed-label"), QObject::tr("Themed Label"), &makeThemedLabelPreview},
        {QStringLiteral("themed-text"), QObject::tr("Themed Text"), &makeThemedTextPreview},
        {QStringLiteral("themed-secure-field"), QObject::tr("Themed Secure Field"), &makeThemedSecureFieldPreview},
        {QStringLiteral("themed-text-editor"), QObject::tr("Themed Text Editor"), &makeThemedTextEditorPreview},
        {QStringLiteral("themed-text-field"), QObject::tr("Themed Text Field"), &makeThemedTextFieldPreview},
    };
    return previews;
}

} // namespace PeloxComponents::Kit
