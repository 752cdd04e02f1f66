/*
 * Defines how the specimen buttons look and draws the components section as a two-column grid of
 * four cards: buttons, inputs, pills and a token table. A button's size and style are first turned
 * into plain values by kwButtonMetrics and kwButtonLook, and kwButton then applies these to a box.
 * Each card comes from quadrantCard, which also hands back the inner box that the card's contents
 * go into. The controls are drawings made of boxes, texts and symbols, and no signal is connected
 * to them here.
 */
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QObject>

namespace PeloxComponents::Showcase {

using namespace Symbols::Literals;

// Paddings, font role and icon size grow together: small has 11, 7 and an 11 point icon, large has
// 19, 13 and 14. Keeping them in one value stops a caller from mixing sizes.
KwButtonMetrics kwButtonMetrics(KwButtonSize size) {
    switch (size) {
    case KwButtonSize::small:
        return {11, 7, FontRole::caption2, 11};
    case KwButtonSize::medium:
        return {14, 10, FontRole::footnote, 12};
    case KwButtonSize::large:
        return {19, 13, FontRole::callout, 14};
    }
    // The switch has no default label, so a compiler can warn when an enumerator is added but not
    // handled. This line answers for a value outside the enumerators and repeats medium, so keep
    // the two in step.
    return {14, 10, FontRole::footnote, 12};
}

namespace {

// The brass primary look both specimen button families share.
ButtonLook brassButtonLook(bool capsuleFill) {
    // One brand ink accompanies all three hex values below. Those values equal the "500" and "700"
    // stops of brassScale but are not read from it.
    const ShowcaseInk brand = ShowcaseInk::of(ColorRole::brandPrimary);
    ButtonLook look;
    look.foreground = ShowcaseInk::hex(QStringLiteral("#04060A"), ShowcaseInk::color(Qt::black));
    look.surface.radius = radiusMedium;
    look.surface.fill = ShowcaseInk::hex(QStringLiteral("#C19652"), brand);
    look.surface.fillEnd = ShowcaseInk::hex(QStringLiteral("#8C5E1A"), brand);
    // This flag is the only difference between the two families: kwButtonLook passes true and
    // stateButtonLook passes false.
    look.surface.fillIsCapsule = capsuleFill;
    look.surface.border = ShowcaseInk::hex(QStringLiteral("#8C5E1A"), brand);
    look.surface.borderWidth = 1;
    return look;
}

// Leaves fillEnd and fillIsCapsule at their defaults, since only the brass look sets them.
ButtonLook plainButtonLook(ShowcaseInk foreground, ShowcaseInk fill, ShowcaseInk border, double borderWidth) {
    ButtonLook look;
    look.foreground = foreground;
    look.surface.radius = radiusMedium;
    look.surface.fill = fill;
    look.surface.border = border;
    look.surface.borderWidth = borderWidth;
    return look;
}

} // namespace

ButtonLook kwButtonLook(KwButtonStyle style) {
    switch (style) {
    case KwButtonStyle::primary:
        return brassButtonLook(true);
    case KwButtonStyle::secondary:
        return plainButtonLook(ShowcaseInk::of(ColorRole::primaryText), ShowcaseInk::of(ColorRole::tertiaryBackground, 0.7),
                               ShowcaseInk::of(ColorRole::separator, 0.6), 1);
    case KwButtonStyle::ghost:
        // A ghost has neither fill nor border, yet kwButton still gives it the full padding, so
        // its caption lines up with the filled buttons in the same row.
        return plainButtonLook(ShowcaseInk::of(ColorRole::secondaryText), ShowcaseInk::clear(), ShowcaseInk::clear(), 0);
    case KwButtonStyle::danger:
        // Text, fill and border come from the same role at different strengths: full, 0.1 and 0.4.
        // A theme that changes its error colour therefore changes all three together.
        return plainButtonLook(ShowcaseInk::of(ColorRole::error), ShowcaseInk::of(ColorRole::error, 0.1),
                               ShowcaseInk::of(ColorRole::error, 0.4), 1);
    }
    return brassButtonLook(true);
}

// Secondary and ghost are taken from kwButtonLook, so an edit there reaches both button families.
// Only primary has its own variant, the one without the capsule fill.
ButtonLook stateButtonLook(StateButtonStyle style) {
    switch (style) {
    case StateButtonStyle::primary:
        return brassButtonLook(false);
    case StateButtonStyle::secondary:
        return kwButtonLook(KwButtonStyle::secondary);
    case StateButtonStyle::ghost:
        return kwButtonLook(KwButtonStyle::ghost);
    }
    return brassButtonLook(false);
}

// All three columns are display text. Nothing here turns "oklch(.70 .10 78)" into a colour, so the
// entries have to be kept in line with the real tokens by hand. The table is built once and
// outlives its callers, and makeComponentsSection relies on that when it holds a reference.
const QList<TokenReferenceRow>& tokenReference() {
    static const QList<TokenReferenceRow> rows{
        {QStringLiteral("--bg"), QStringLiteral("ink-000"), QStringLiteral("oklch(.12 .012 255)")},
        {QStringLiteral("--surface-1"), QStringLiteral("ink-050 92%"), QStringLiteral("primary panel")},
        {QStringLiteral("--hairline"), QStringLiteral("ink-700 14%"), QStringLiteral("1px rule")},
        {QStringLiteral("--text"), QStringLiteral("ink-900"), QStringLiteral("primary body")},
        {QStringLiteral("--text-2"), QStringLiteral("ink-700"), QStringLiteral("secondary body")},
        {QStringLiteral("--brass-500"), QStringLiteral("judicial"), QStringLiteral("oklch(.70 .10 78)")},
        {QStringLiteral("--prosecution"), QStringLiteral("role"), QStringLiteral("oklch(.58 .11 30)")},
        {QStringLiteral("--defense"), QStringLiteral("role"), QStringLiteral("oklch(.58 .06 215)")}};
    return rows;
}

namespace {

// Size decides padding, font and icon size, while style decides the inks and the surface. The icon
// may be null, in which case no symbol is created and the caption stands alone.
ShowcaseBox* kwButton(const QString& label, KwButtonStyle style, const char* icon, KwButtonSize size, QWidget* parent) {
    const KwButtonMetrics metrics = kwButtonMetrics(size);
    const ButtonLook look = kwButtonLook(style);
    auto* button = ShowcaseBox::horizontal(parent, spaceXS, Qt::AlignVCenter);
    button->setObjectName(QStringLiteral("showcase.button"));
    button->setPadding(metrics.horizontalPadding, metrics.verticalPadding);
    button->setSurface(look.surface);
    if (icon != nullptr) {
        button->add(new ShowcaseSymbol(QString::fromLatin1(icon), metrics.iconSize, look.foreground, {}, button));
    }
    // The role given to textStyle is only a starting point: its ink is replaced by the look's
    // foreground, so caption and icon share one colour.
    ShowcaseTextStyle caption = textStyle(metrics.font, ColorRole::primaryText);
    caption.weight = FontWeight::medium;
    caption.ink = look.foreground;
    button->add(showcaseText(button, label, caption))->setWrap(ShowcaseText::Wrap::oneLine);
    // A fixed policy in both directions keeps the button at its size hint. Otherwise a layout with
    // room to spare could stretch it.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// Inputs and text areas both use this surface, which keeps their frames identical.
ShowcaseSurface fieldSurface() {
    ShowcaseSurface surface;
    surface.radius = radiusMedium;
    surface.fill = ShowcaseInk::of(ColorRole::primaryBackground, 0.5);
    surface.border = ShowcaseInk::of(ColorRole::separator, 0.6);
    return surface;
}

ShowcaseText* fieldLabel(const QString& label, QWidget* parent) {
    return showcaseText(parent, label, monoStyle(FontRole::caption2, ColorRole::tertiaryText, 2, true));
}

// A select differs from a plain input only by the chevron at its end. The value is drawn as text
// in a box and not held by an editing widget.
ShowcaseBox* kwInput(const QString& label, const QString& value, bool isSelect, QWidget* parent) {
    auto* input = ShowcaseBox::vertical(parent, 6);
    input->setObjectName(QStringLiteral("showcase.input"));
    input->add(fieldLabel(label, input));
    auto* field = input->add(ShowcaseBox::horizontal(input, 6, Qt::AlignVCenter));
    field->setPadding(12, 11);
    field->setSurface(fieldSurface());
    // With stretch 1 the value takes all the free width, which pushes a chevron, if there is one,
    // to the far edge of the field.
    field->add(showcaseText(field, value, textStyle(FontRole::body, ColorRole::primaryText)), {}, 1)
        ->setWrap(ShowcaseText::Wrap::oneLine);
    if (isSelect) {
        field->add(new ShowcaseSymbol(QString::fromLatin1("chevron.up.chevron.down"_symbol), 10,
                                      ShowcaseInk::of(ColorRole::tertiaryText), {}, field));
    }
    return input;
}

ShowcaseBox* kwTextArea(const QString& label, const QString& value, QWidget* parent) {
    auto* area = ShowcaseBox::vertical(parent, 6);
    area->setObjectName(QStringLiteral("showcase.textArea"));
    area->add(fieldLabel(label, area));
    auto* box = area->add(ShowcaseBox::vertical(area, 0));
    box->setPadding(12);
    box->setSurface(fieldSurface());
    // No wrap mode is set here, unlike in kwInput, because notes are meant to run over several
    // lines.
    box->add(showcaseText(box, value, textStyle(FontRole::body, ColorRole::primaryText)));
    return area;
}

// Returns the outer card for the grid and reports the inner box through content, which is
// overwritten on every call. Spacing applies between the items of that inner box, not within the
// card. Without a subheadline no text is created, so no gap is left for one.
ShowcaseBox* quadrantCard(const QString& heading, const std::optional<QString>& subheadline, ShowcaseLength spacing,
                          QWidget* parent, ShowcaseBox*& content) {
    auto* card = ShowcaseBox::vertical(parent, spaceSmall);
    card->setObjectName(QStringLiteral("showcase.quadrant"));
    card->setPadding(21);
    showcaseCard(card);
    card->setShadow(ShowcaseShadow::of(ShowcaseShadow::Role::medium));
    card->add(showcaseText(card, heading, textStyle(FontRole::title3, ColorRole::primaryText)));
    if (subheadline) {
        card->add(showcaseText(card, *subheadline, textStyle(FontRole::footnote, ColorRole::secondaryText)));
    }
    // The inner box is wrapped by padded before it joins the card, so it is not a direct item of
    // the card's layout. The caller can still fill it afterwards through the pointer.
    content = ShowcaseBox::vertical(card, spacing);
    card->add(padded(card, content, 0, spaceSmall, 0, 0));
    return card;
}

// Button rows and input rows both start from this box, so they share the same gap and alignment.
ShowcaseBox* buttonRow(QWidget* parent) {
    return ShowcaseBox::horizontal(parent, spaceSmall, Qt::AlignVCenter);
}

// The text is a plain pointer that is not owned, so it must outlive the flowRow call. String
// literals, as used below, do.
struct ShowcasePillSpec {
    const char* text;
    ColorRole color;
    bool dot;
    PillStyle style;
};

// Everything goes into one horizontal row and nothing moves to a second line, which is why the
// caller splits its pills over two calls. The text is decoded as UTF-8, and the closing stretch
// keeps the pills at the start of the row.
ShowcaseBox* flowRow(QWidget* parent, std::initializer_list<ShowcasePillSpec> pills) {
    auto* row = ShowcaseBox::horizontal(parent, 6, Qt::AlignVCenter);
    for (const ShowcasePillSpec& pill : pills) {
        row->add(makePill(QString::fromUtf8(pill.text), ShowcaseInk::of(pill.color), pill.dot, pill.style, row));
    }
    row->addStretch();
    return row;
}

} // namespace

ShowcaseBox* makeComponentsSection(const SectionIntro& intro, QWidget* parent) {
    auto* root = ShowcaseBox::vertical(parent, spaceLarge);
    root->setObjectName(QStringLiteral("showcase.section.components"));
    root->add(makeSectionHeader(intro, root));
    auto* grid = root->add(ShowcaseBox::grid(root, 2, spaceLarge, spaceLarge, Qt::AlignVCenter));
    grid->setObjectName(QStringLiteral("showcase.components.grid"));
    // One variable serves all four cards. Each quadrantCard call points it at a new inner box, so
    // a card must be filled completely before the next one is made; moving an add past that call
    // would put the item in the wrong card.
    ShowcaseBox* content = nullptr;

    grid->add(quadrantCard(QStringLiteral("Buttons"),
                           QStringLiteral("Primary is reserved for the single most important affordance on any "
                                          "screen; never more than one."),
                           spaceMedium, grid, content));
    auto* medium = content->add(buttonRow(content));
    medium->add(kwButton(QStringLiteral("Run Simulation"), KwButtonStyle::primary, "play.fill"_symbol,
                         KwButtonSize::medium, medium));
    medium->add(kwButton(QStringLiteral("Upload evidence"), KwButtonStyle::secondary, nullptr, KwButtonSize::medium, medium));
    medium->add(kwButton(QStringLiteral("Cancel"), KwButtonStyle::ghost, nullptr, KwButtonSize::medium, medium));
    medium->add(kwButton(QStringLiteral("Delete case"), KwButtonStyle::danger, nullptr, KwButtonSize::medium, medium));
    medium->addStretch();
    auto* small = content->add(buttonRow(content));
    small->add(kwButton(QStringLiteral("Start round"), KwButtonStyle::secondary, nullptr, KwButtonSize::small, small));
    small->add(kwButton(QStringLiteral("Annotate"), KwButtonStyle::secondary, nullptr, KwButtonSize::small, small));
    small->add(kwButton(QStringLiteral("Skip"), KwButtonStyle::ghost, nullptr, KwButtonSize::small, small));
    small->addStretch();
    // This button stands directly in the vertical content box, with no row and stretch to hold it
    // at the side, so the alignment is given explicitly.
    content->add(kwButton(QStringLiteral("Generate Marrowby Report"), KwButtonStyle::primary, nullptr,
                          KwButtonSize::large, content),
                 Qt::AlignLeft);

    grid->add(quadrantCard(QStringLiteral("Inputs"),
                           QStringLiteral("Focus state uses brass glow. Labels are mono overline — they read as "
                                          "metadata stamps."),
                           spaceMedium, grid, content));
    // Unlike the button rows, this one uses addShared and ends without a stretch, so the two
    // inputs fill the full width between them.
    auto* first = content->add(buttonRow(content));
    first->addShared(kwInput(QStringLiteral("Case name"), QStringLiteral("Kelborn v. Brennet Logistics"), false, first));
    first->addShared(kwInput(QStringLiteral("Docket no."), QStringLiteral("24-CV-01847"), false, first));
    auto* second = content->add(buttonRow(content));
    second->addShared(kwInput(QStringLiteral("Jurisdiction"), QStringLiteral("Tenn. Chancery — Shelby Co."), true, second));
    second->addShared(kwInput(QStringLiteral("Presiding judge"), QStringLiteral("Hon. M. Ormsdel"), false, second));
    content->add(kwTextArea(QStringLiteral("Notes"),
                            QStringLiteral("Tevo — prep for continuance hearing Nov 2. Need to stress-test the "
                                           "statute-of-limitations argument against Rusk & Pownel's usual opening."),
                            content));

    grid->add(quadrantCard(QStringLiteral("Badges & status"),
                           QStringLiteral("For document classification, simulation round state, and research "
                                          "progress."),
                           spaceMedium, grid, content));
    content->add(flowRow(content, {{"Deposition", ColorRole::brandPrimary, true, PillStyle::mono},
                                   {"Contract", ColorRole::brandPrimary, false, PillStyle::mono},
                                   {"Exhibit", ColorRole::brandPrimary, false, PillStyle::mono},
                                   {"Motion", ColorRole::brandPrimary, false, PillStyle::mono},
                                   {"Flagged for review", ColorRole::warning, false, PillStyle::filled}}));
    // The percentage is part of the literal text and not a computed value.
    content->add(flowRow(content, {{"Indexed", ColorRole::success, true, PillStyle::filled},
                                   {"Embedding", ColorRole::brandPrimary, true, PillStyle::filled},
                                   {"Low confidence 62%", ColorRole::warning, true, PillStyle::filled},
                                   {"Parse failed", ColorRole::error, true, PillStyle::filled}}));

    // Spacing is 0 because the rows bring their own vertical padding and the hairlines have to sit
    // directly between them. The subheadline is left out since the title built below takes its
    // place.
    grid->add(quadrantCard(QStringLiteral("Token reference"), std::nullopt, 0, grid, content));
    const ShowcaseInk brand = ShowcaseInk::of(ColorRole::brandPrimary);
    // The sentence is cut into runs so that the three type names can carry the brand ink while the
    // words between them keep the base style. Each run is translated on its own, so the spaces
    // inside the strings matter.
    const QList<ShowcaseRun> exported{{QObject::tr("Exported 1:1 to SwiftUI as ")},
                                      {QObject::tr("KwColor"), brand, false, true},
                                      {QObject::tr(", ")},
                                      {QObject::tr("KwSpacing"), brand, false, true},
                                      {QObject::tr(", ")},
                                      {QObject::tr("KwType"), brand, false, true},
                                      {QObject::tr(".")}};
    auto* title = new ShowcaseText(exported, textStyle(FontRole::footnote, ColorRole::secondaryText), content);
    title->setObjectName(QStringLiteral("showcase.tokens.title"));
    // With no spacing in the content box, the gap between the title and the first hairline has to
    // come from this padding.
    content->add(padded(content, title, 0, 0, 0, spaceSmall));
    content->add(makeStrongHairline(content));
    const QList<TokenReferenceRow>& rows = tokenReference();
    // Counts by index because the end of the loop body must know whether another row follows.
    for (qsizetype index = 0; index < rows.size(); ++index) {
        auto* row = content->add(ShowcaseBox::horizontal(content, spaceMedium, Qt::AlignVCenter));
        row->setObjectName(QStringLiteral("showcase.token"));
        row->setPadding(0, spaceSmall);
        auto* name = row->add(showcaseText(row, rows[index].cssVar, monoStyle(FontRole::caption, ColorRole::brandPrimary)));
        // Every row is a separate box, so nothing lines up the columns except these fixed widths.
        // With 130 here and 110 for the value, each description starts at the same place.
        name->setFixedWidth(130);
        name->setWrap(ShowcaseText::Wrap::oneLine);
        auto* value = row->add(showcaseText(row, rows[index].tokenValue, monoStyle(FontRole::caption, ColorRole::primaryText)));
        value->setFixedWidth(110);
        value->setWrap(ShowcaseText::Wrap::oneLine);
        row->add(showcaseText(row, rows[index].description, textStyle(FontRole::caption, ColorRole::secondaryText)), {}, 1);
        // Lines go between rows and not after the last. With eight rows, index 6 still adds one (7
        // < 8) and index 7 does not (8 < 8 fails), which makes seven.
        if (index + 1 < rows.size()) {
            content->add(makeStrongHairline(content));
        }
    }
    return root;
}

} // namespace PeloxComponents::Showcase
