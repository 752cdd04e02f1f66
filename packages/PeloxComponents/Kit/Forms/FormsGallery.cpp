/*
 * Fills three sample pages with the kit's form, help and image components, each in a fixed state.
 * A fill function installs its own layout on the page it is given, so the page must not have one
 * yet and each function is meant to run once per page. View models are set up first, with the page
 * as parent, then handed to views that go into rows, columns or form sections. The data is
 * constant sample text and drawn pictures, and the button actions are empty, so the pages show
 * looks rather than behaviour.
 */
#include "PeloxComponents/Kit/Forms/FormsGallery.h"

#include "PeloxComponents/Kit/Forms/FormLayout.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Kit/Forms/QuickInputBar.h"
#include "PeloxComponents/Kit/Forms/StyledFields.h"
#include "PeloxComponents/Kit/Forms/TextFields.h"
#include "PeloxComponents/Kit/Help/HelpViews.h"
#include "PeloxComponents/Kit/Images/ImageViews.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

namespace {

// Returns the message to show, or nothing when the text is accepted. Blank input is caught first
// and gets its own message. The length is taken from the untrimmed text, so spaces count: "QQQ"
// has 3 characters and passes, "TOOLONG" has 7 and gets the second message.
std::optional<QString> galleryTickerRule(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return QObject::tr("Enter a ticker symbol.");
    }
    if (text.size() > 5) {
        return QObject::tr("A ticker has at most 5 letters.");
    }
    return std::nullopt;
}

FormSection* gallerySection(const QString& title, const QString& footer, QWidget* page) {
    // FormSection holds its view model through a QPointer and does not own it, so the page is made
    // the owner and keeps it alive as long as the section.
    auto* viewModel = FormSectionViewModel::withTitle(title, footer, page);
    return new FormSection(viewModel, FormSectionTheme::bordered(), page);
}

QWidget* galleryCaptionText(const QString& text, QWidget* parent) {
    return new ThemedText(text, FontRole::caption, ColorRole::secondaryText, parent);
}

} // namespace

void fillFormsGalleryPage(QWidget* page) {
    // Two columns: the watchlist entry and the sign-in form in the first row, the disabled section
    // and the journal in the second. A third, empty row takes the spare height.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(24, 20, 24, 24);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(16);

    // A watchlist entry: validated text fields with a helper note.
    FormSection* ticket = gallerySection(QObject::tr("Watchlist entry"),
                                         QObject::tr("Tickers are checked as you type; nothing is sent."), page);
    ticket->setObjectName(QStringLiteral("gallery.forms.ticket"));
    // Three letters satisfy galleryTickerRule(), so this field shows the accepted state.
    auto* valid = new TextFieldViewModel({QObject::tr("Underlying"), QStringLiteral("SPY"), std::nullopt, true},
                                         QStringLiteral("QQQ"), false, galleryTickerRule, page);
    // Seven letters break the limit of 5, so the same rule yields its length message for this one.
    auto* invalid = new TextFieldViewModel({QObject::tr("Hedge"), QStringLiteral("IWM"), std::nullopt, true},
                                           QStringLiteral("TOOLONG"), false, galleryTickerRule, page);
    // An empty rule is passed here and for the next field, so no ticker check applies to names
    // such as these.
    auto* fixed = new TextFieldViewModel(
        {QObject::tr("Account"), QObject::tr("Account name"), QObject::tr("This account only reads positions."), false},
        QStringLiteral("Taxable"), false, {}, page);
    auto* disabled = new TextFieldViewModel({QObject::tr("Broker"), QObject::tr("Broker name")},
                                            QStringLiteral("Read only"), true, {}, page);
    auto* focused = new TextFieldViewModel(QObject::tr("Note"), QObject::tr("Short note"), page);
    // Set on the view model before its field exists, so the field is built from a model that is
    // already focused.
    focused->setFocused(true);
    auto* validField = new PeloxTextField(valid, page);
    validField->setObjectName(QStringLiteral("gallery.forms.validated"));
    // Controls go into contentLayout(), which places them between the section's title and footer.
    // Adding them also makes them children of the section instead of the page, while their view
    // models stay with the page.
    ticket->contentLayout()->addWidget(validField);
    ticket->contentLayout()->addWidget(new PeloxTextField(invalid, page));
    ticket->contentLayout()->addWidget(new PeloxTextField(focused, page));
    ticket->contentLayout()->addWidget(new PeloxTextField(fixed, page));
    ticket->contentLayout()->addWidget(new PeloxTextField(disabled, page));
    // Top alignment keeps a short section at its own height when its neighbour in the row is
    // taller.
    grid->addWidget(ticket, 0, 0, Qt::AlignTop);

    // Sign in: secure and styled fields, then the call to action.
    FormSection* signIn = gallerySection(QObject::tr("Sign in"), QObject::tr("Passwords are never stored here."), page);
    auto* email = StyledTextFieldViewModel::email(QStringLiteral("ada@example.com"), page);
    auto* password = new SecureFieldViewModel(QObject::tr("Password"), QObject::tr("Enter password"),
                                              QStringLiteral("sample"), std::nullopt, page);
    // The message is part of the sample model. Nothing here compares this value with the password
    // above, so changing either text does not clear it.
    auto* wrong = new SecureFieldViewModel({QObject::tr("Confirm password"), QObject::tr("Repeat password"),
                                            QObject::tr("The passwords differ."), true},
                                           QStringLiteral("sample2"), false, page);
    auto* styledPassword = StyledTextFieldViewModel::password(QStringLiteral("sample"), page);
    // The error is set directly and not derived from a rule; the sample value has 6 characters,
    // which fits the wording of "at least 8".
    styledPassword->setError(QObject::tr("At least 8 characters."));
    signIn->contentLayout()->addWidget(new StyledTextField(email, page));
    signIn->contentLayout()->addWidget(new PeloxSecureField(password, page));
    signIn->contentLayout()->addWidget(new PeloxSecureField(wrong, page));
    signIn->contentLayout()->addWidget(new StyledTextField(styledPassword, page));
    // Created without a parent: addLayout() below hands it to the section, and the two buttons
    // move there with it.
    auto* actions = new QHBoxLayout;
    // The two buttons show the call to action at rest and while loading. Both actions are empty,
    // and the second would not run its action anyway because it is built in the loading state.
    actions->addWidget(new PrimaryActionButton(QObject::tr("Sign in"), false, [] {}, page));
    actions->addWidget(new PrimaryActionButton(QObject::tr("Signing in"), true, [] {}, page));
    signIn->contentLayout()->addLayout(actions);
    grid->addWidget(signIn, 0, 1, Qt::AlignTop);

    // Notes and the composer bar.
    FormSection* notes = gallerySection(QObject::tr("Journal"), QObject::tr("Return adds the entry."), page);
    auto* area = StyledTextAreaViewModel::notes({}, page);
    // A standalone caption for the text area below it; the required model is what adds the marker.
    auto* areaLabel = new FormFieldLabelViewModel(FormFieldLabelModel::required(QObject::tr("Thesis")), page);
    notes->contentLayout()->addWidget(new FormFieldLabel(areaLabel, page));
    notes->contentLayout()->addWidget(new StyledTextArea(area, page));
    // The first bar starts without text and the second with a typed query, so the empty and the
    // filled look can be compared, each in a different theme.
    auto* bar = QuickInputBarViewModel::singleLine(QObject::tr("Add a journal entry"), {}, page);
    notes->contentLayout()->addWidget(new QuickInputBar(bar, QuickInputBarTheme::standard(), nullptr, nullptr, page));
    auto* barTyped = new QuickInputBarViewModel(QuickInputBarModel::singleLine(QObject::tr("Search")),
                                                QStringLiteral("iron condor"), {}, {}, {}, page);
    notes->contentLayout()->addWidget(new QuickInputBar(barTyped, QuickInputBarTheme::rounded(), nullptr, nullptr, page));
    // Built without gallerySection() because this section has no footer and its view model is
    // needed here to switch the disabled state.
    auto* dimmed = FormSectionViewModel::withTitle(QObject::tr("Disabled section"), page);
    // Disabled before the section is created, so the section starts out dimmed instead of changing
    // afterwards.
    dimmed->setDisabled(true);
    auto* dimmedSection = new FormSection(dimmed, FormSectionTheme::bordered(), page);
    dimmedSection->contentLayout()->addWidget(galleryCaptionText(QObject::tr("Shown at 60% opacity."), page));
    grid->addWidget(notes, 1, 1, Qt::AlignTop);
    grid->addWidget(dimmedSection, 1, 0, Qt::AlignTop);
    // Equal stretch shares the page's spare width evenly between the two columns.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Row 2 holds no widget. Its stretch absorbs the spare height, which would otherwise be spread
    // over the two rows of sections and push them apart.
    grid->setRowStretch(2, 1);
}

// Shows help title rows with a full definition, a sparse one and none, then two popovers laid out
// in the page itself so their content is visible without a click.
void fillHelpGalleryPage(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(14);
    // This definition fills in each text, so its popover shows the longest form of the content.
    const PeloxHelpDefinition delta{QStringLiteral("metric.netDelta"),
                                    QObject::tr("Net Delta"),
                                    QObject::tr("How much the position gains when the underlying rises by one point."),
                                    QObject::tr("The sum of each leg's delta times its quantity and multiplier."),
                                    QObject::tr("Source: the option chain's greeks for the loaded expiry."),
                                    QObject::tr("Hedge with shares when the delta leaves the plan's band.")};
    // The last three texts are left out, which shows how a row and a popover look with just a
    // title and a summary.
    const PeloxHelpDefinition sparse{QStringLiteral("metric.theta"), QObject::tr("Theta"),
                                     QObject::tr("Value lost per day as expiry nears."), std::nullopt, std::nullopt,
                                     std::nullopt};
    // The catalog holds these two definitions and nothing else; the rows below look titles up in
    // it.
    const PeloxHelpCatalog catalog({delta, sparse}, true);
    column->addWidget(PeloxHelpTitleRow::registryPreview(page));
    // This row is handed its definition directly, without going through the catalog.
    column->addWidget(new PeloxHelpTitleRow(delta.title, QStringLiteral("chart.bar.fill"), delta, std::nullopt, page));
    // The lookup key is lower case while the definition's title is "Theta", so this row depends on
    // how the catalog matches titles.
    column->addWidget(new PeloxHelpTitleRow(sparse.title, QStringLiteral("star.fill"),
                                            catalog.definitionForTitle(QStringLiteral("theta")), std::nullopt, page));
    // Neither definition in the catalog has this title, so the row shows what a lookup without a
    // matching entry leads to.
    column->addWidget(new PeloxHelpTitleRow(QObject::tr("Open Interest"), QStringLiteral("magnifyingglass"),
                                            catalog.definitionForTitle(QObject::tr("Open Interest")), std::nullopt,
                                            page));
    // No definition is passed at all, as a host would do for a title that has no help.
    column->addWidget(new PeloxHelpTitleRow(QObject::tr("No help attached"), QStringLiteral("plus"), std::nullopt,
                                            std::nullopt, page));
    column->addWidget(galleryCaptionText(QObject::tr("The popover of Net Delta, as a click opens it:"), page));
    auto* row = new QHBoxLayout;
    auto* full = new PeloxHelpPopover(delta, page);
    full->setObjectName(QStringLiteral("gallery.help.popover"));
    // Fixed widths keep the popovers from stretching with the page, so their texts wrap at the
    // same place in a wide window.
    full->setFixedWidth(340);
    row->addWidget(full, 0, Qt::AlignTop);
    // The trailing underscore is needed because short is a C++ keyword.
    auto* short_ = new PeloxHelpPopover(sparse, page);
    short_->setFixedWidth(280);
    row->addWidget(short_, 0, Qt::AlignTop);
    // Takes the width left over, so both popovers stay together at the left.
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
}

namespace {

// A drawn sample photo (a gradient with a sun) for the loaded states.
QImage gallerySamplePhoto() {
    // A new QImage has undefined pixels. The gradient fill below covers the whole rectangle, so
    // none of them reach the screen.
    QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(230, 170, 110));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 230, 140));
    painter.setPen(Qt::NoPen);
    // A radius of 30 around (230, 80) makes a disc from 200 to 260 across and from 50 to 110 down,
    // clear of the ground that starts at 150.
    painter.drawEllipse(QPointF(230, 80), 30, 30);
    painter.setBrush(QColor(40, 70, 60));
    // The ground covers the bottom 50 of the 200 rows and is painted over the gradient, so it has
    // to come after the sky.
    painter.drawRect(0, 150, 320, 50);
    return image;
}

// Stacks a view over its caption. The returned layout has no parent, so the caller must add it to
// another layout, which then owns it.
QVBoxLayout* galleryTileColumn(const QString& caption, QWidget* view, QWidget* page) {
    auto* tile = new QVBoxLayout;
    tile->setSpacing(6);
    // Centring makes the layout use the view's own width; without an alignment the view could be
    // stretched to the width of a longer caption.
    tile->addWidget(view, 0, Qt::AlignHCenter);
    tile->addWidget(galleryCaptionText(caption, page), 0, Qt::AlignHCenter);
    return tile;
}

} // namespace

// Builds four rows of captioned tiles: icon containers, layered icons with placeholders, avatars,
// and image states. Each row ends in a stretch so its tiles stay at the left.
void fillImagesGalleryPage(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 20, 24, 24);
    column->setSpacing(18);

    auto* icons = new QHBoxLayout;
    icons->setSpacing(24);
    // Each entry becomes one tile. The disabled one reuses the standard theme, so apart from its
    // colour it differs from the "Standard" tile by the flag alone.
    const struct {
        QString caption;
        IconContainerTheme theme;
        ThemeColor colour;
        bool disabled;
    } containers[] = {
        {QObject::tr("Small"), IconContainerTheme::small(), SystemColors::blue(), false},
        {QObject::tr("Standard"), IconContainerTheme::standard(), SystemColors::green(), false},
        {QObject::tr("Large"), IconContainerTheme::large(), SystemColors::orange(), false},
        {QObject::tr("Extra large"), IconContainerTheme::extraLarge(), SystemColors::purple(), false},
        {QObject::tr("Borderless"), IconContainerTheme::borderless(), SystemColors::teal(), false},
        {QObject::tr("Disabled"), IconContainerTheme::standard(), SystemColors::red(), true},
    };
    for (const auto& entry : containers) {
        auto* viewModel = new IconContainerViewModel({QStringLiteral("chart.bar.fill"), entry.colour, std::nullopt},
                                                     entry.disabled, page);
        icons->addLayout(galleryTileColumn(entry.caption, new KitIconView(viewModel, entry.theme, page), page));
    }
    icons->addStretch(1);
    column->addLayout(icons);

    auto* layered = new QHBoxLayout;
    layered->setSpacing(24);
    // The loop below gives each theme the same symbol and colour, so the differences between these
    // tiles come from the theme.
    const std::pair<QString, LayeredIconTheme> layers[] = {
        {QObject::tr("Compact"), LayeredIconTheme::compact()},
        {QObject::tr("Standard"), LayeredIconTheme::standard()},
        {QObject::tr("Prominent"), LayeredIconTheme::prominent()},
        {QObject::tr("Hero"), LayeredIconTheme::hero()},
    };
    for (const auto& [caption, theme] : layers) {
        auto* viewModel = new LayeredIconViewModel({QStringLiteral("star.fill"), SystemColors::indigo(), std::nullopt}, page);
        layered->addLayout(galleryTileColumn(caption, new KitIconView(viewModel, theme, page), page));
    }
    // The placeholders continue the row of layered icons, which makes 4 + 3 = 7 tiles in it.
    const std::pair<QString, ImagePlaceholderModel::Size> placeholders[] = {
        {QObject::tr("Small placeholder"), ImagePlaceholderModel::Size::small},
        {QObject::tr("Medium placeholder"), ImagePlaceholderModel::Size::medium},
        {QObject::tr("Large placeholder"), ImagePlaceholderModel::Size::large},
    };
    for (const auto& [caption, size] : placeholders) {
        auto* viewModel = new ImagePlaceholderViewModel({QStringLiteral("photo"), size, std::nullopt}, page);
        // No theme is passed here, unlike the icon tiles above; the size comes from the model.
        layered->addLayout(galleryTileColumn(caption, new KitIconView(viewModel, std::nullopt, page), page));
    }
    layered->addStretch(1);
    column->addLayout(layered);

    // Avatars: a symbol, initials, a refused address that falls back.
    auto* avatars = new QHBoxLayout;
    avatars->setSpacing(24);
    // The symbol name and the initials go into the same member of the model: "person.fill" in the
    // first entry, "AL" in the second. The last entry has both an address and initials, so there
    // is something to show when the address is not used.
    const struct {
        QString caption;
        AvatarModel model;
        AvatarTheme theme;
    } people[] = {
        {QObject::tr("Symbol"), {std::nullopt, QStringLiteral("person.fill"), 56}, AvatarTheme::standard()},
        {QObject::tr("Initials"), {std::nullopt, QStringLiteral("AL"), 56}, AvatarTheme::tinted()},
        {QObject::tr("Bordered"), {std::nullopt, QStringLiteral("GH"), 56}, AvatarTheme::bordered()},
        {QObject::tr("Address refused"), {QUrl(QStringLiteral("http://photos.example.com/me.png")), QStringLiteral("MK"), 56},
         AvatarTheme::standard()},
    };
    for (const auto& person : people) {
        auto* viewModel = new AvatarViewModel(person.model, page);
        avatars->addLayout(galleryTileColumn(person.caption, new Avatar(viewModel, person.theme, page), page));
    }
    avatars->addStretch(1);
    column->addLayout(avatars);

    // The async image's states: idle (no address), failed (refused address),
    // and the content a loaded image shows.
    auto* states = new QHBoxLayout;
    states->setSpacing(24);
    // A factory rather than a finished widget: each async image gets its own placeholder, and both
    // the view and its view model belong to the parent passed in.
    const auto placeholder = [](QWidget* parent) -> QWidget* {
        auto* view = new KitIconView(
            new ImagePlaceholderViewModel({QStringLiteral("photo"), ImagePlaceholderModel::Size::large, std::nullopt},
                                          parent),
            std::nullopt, parent);
        return view;
    };
    const auto content = [](const QImage& image, QWidget* parent) -> QWidget* {
        auto* label = new QLabel(parent);
        // Scaled to fit inside 180 by 120 with its proportions kept. The sample photo is 320 by
        // 200, so the width is the limit and the result is 180 by 112.
        label->setPixmap(QPixmap::fromImage(image.scaled(180, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        return label;
    };
    // With no address there is nothing to load, so the tile stays in its idle state.
    states->addLayout(galleryTileColumn(QObject::tr("No address"),
                                        new TimeoutAsyncImage(std::nullopt, 10, content, placeholder, page), page));
    states->addLayout(galleryTileColumn(
        QObject::tr("Refused address"),
        new TimeoutAsyncImage(QUrl(QStringLiteral("ftp://example.com/a.png")), 10, content, placeholder, page), page));
    // Calls the content factory directly with the drawn photo, so the loaded look appears without
    // any network access.
    states->addLayout(galleryTileColumn(QObject::tr("Loaded"), content(gallerySamplePhoto(), page), page));
    auto* wide = new AspectRatioImage({std::nullopt, std::nullopt, QStringLiteral("photo"), std::nullopt,
                                       {AspectRatioImageModel::AspectRatio::Kind::landscape16x9}},
                                      std::nullopt, page);
    // The size is fixed to match the ratio: 120 * 16 / 9 is 213.3, cut to 213.
    wide->setFixedSize(213, 120);
    states->addLayout(galleryTileColumn(QObject::tr("16:9 placeholder"), wide, page));
    // Unlike the wide image, this one sets a radius of 4 in its model and also passes a theme.
    auto* square = new AspectRatioImage({std::nullopt, std::nullopt, QStringLiteral("person.fill"), 4.0,
                                         {AspectRatioImageModel::AspectRatio::Kind::square}},
                                        AspectRatioImageTheme::standard(), page);
    square->setFixedSize(120, 120);
    states->addLayout(galleryTileColumn(QObject::tr("Square, radius 4"), square, page));
    states->addStretch(1);
    column->addLayout(states);
    // Takes the remaining height, so the four rows stay at the top with their spacing of 18.
    column->addStretch(1);
}

} // namespace PeloxComponents::Kit
