/*
 * Draws a keyword capsule in one of three styles and lines up several of them in a scrolling row.
 * tagChipLook() picks the colours from theme and style alone; TagChip::look() then adjusts the ink
 * of tinted chips, which needs the current colour scheme. Whether a chip reacts to the mouse and
 * keyboard hangs on its view model having a tap action, and the changed signal carries that from
 * setOnTap() to followTapAction(). A group builds its chips once, in its constructor.
 */
#include "PeloxComponents/Kit/Chips/TagChip.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <QHBoxLayout>

namespace PeloxComponents::Kit {

TagChipTheme TagChipTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    // Filled by position in the header's field order. Of the two spacings the first is the
    // horizontal padding and the second the vertical; both are doubles, so a swap would go
    // unnoticed by the compiler.
    return {colors->brandPrimary(),
            colors->primaryText(),
            colors->secondaryBackground(),
            colors->inputBorder(),
            theme.typography()->caption(),
            ThemeFont::system(12),
            50,
            theme.layout()->spacingSmall(),
            theme.layout()->spacingXS(),
            theme.usesGlassEffect()};
}

TagChipTheme TagChipTheme::standard() {
    return preset<TagChipTheme>([] {
        return TagChipTheme{SystemColors::blue(),
                            SystemColors::label(),
                            SystemColors::gray().opacity(0.12),
                            SystemColors::gray().opacity(0.3),
                            ThemeFont::preferred(TextStyle::caption1),
                            ThemeFont::system(12),
                            50,
                            12,
                            6,
                            false};
    });
}

TagChipViewModel::TagChipViewModel(TagChipModel model, KitAction onTap, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_onTap(std::move(onTap)) {}

void TagChipViewModel::setOnTap(KitAction onTap) {
    const bool had = hasTapAction();
    m_onTap = std::move(onTap);
    // Swapping one action for another emits nothing, since the chip depends only on whether there
    // is one. Going from none to some, or back, has to emit, or the chip would keep its old focus,
    // mouse and cursor settings.
    if (had != hasTapAction()) {
        emit changed();
    }
}

QCoro::Task<> TagChipViewModel::performAction() {
    // Runs from a copy, so setOnTap() can replace the member while the action is suspended without
    // destroying the callable in use.
    if (KitAction action = m_onTap) {
        co_await action();
    }
}

KitLabelLook tagChipLook(const TagChipTheme& theme, const TagChipModel& model) {
    using Style = TagChipModel::Style;
    // These starting values, tint ink on a clear fill with no outline, are what each style below
    // departs from; outlined changes just the outline.
    ThemeColor ink = theme.tintColor;
    ThemeColor fill = ThemeColor::clear();
    std::optional<ThemeColor> outline;
    switch (model.style) {
    case Style::tinted:
        fill = theme.tintColor.opacity(0.15);
        break;
    case Style::filled:
        // The fill must be set before the ink, which is chosen against it.
        fill = theme.tintColor;
        // The theme's background colour, unless it would not read on the tint.
        ink = readableInk(theme.backgroundColor, fill);
        break;
    case Style::outlined:
        outline = theme.tintColor;
        break;
    }
    KitLabelLook look;
    look.symbol = model.icon;
    look.symbolFont = theme.iconFont;
    look.title = model.text;
    look.titleFont = theme.font;
    look.foreground = ink;
    look.spacing = 4;
    look.padding = {theme.verticalPadding, theme.horizontalPadding, theme.verticalPadding, theme.horizontalPadding};
    look.background = {theme.usesGlassEffect, true, GlassShape::capsule(), fill, outline, ThemeColor::clear(), 0,
                       QSizeF()};
    return look;
}

TagChip::TagChip(TagChipViewModel* viewModel, std::optional<TagChipTheme> theme, QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    wire(viewModel);
    connect(viewModel, &KitViewModel::changed, this, &TagChip::followTapAction);
    // An action passed to the view model's constructor was set before the connection above
    // existed, so its state has to be applied once by hand.
    followTapAction();
    refresh();
}

// No action is passed on, so the chip starts out ignoring clicks until the host calls setOnTap()
// on its view model.
TagChip* TagChip::create(QString text, std::optional<QString> icon, TagChipModel::Style style, QWidget* parent) {
    auto* viewModel = new TagChipViewModel({std::move(text), std::move(icon), style});
    auto* chip = new TagChip(viewModel, std::nullopt, parent);
    viewModel->setParent(chip);
    return chip;
}

void TagChip::followTapAction() {
    const bool tappable = m_viewModel && m_viewModel->hasTapAction();
    setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
    // While this is set, mouse events pass to the widget beneath, so a plain label does not
    // swallow clicks meant for what lies under it. A chip whose view model is gone counts as not
    // tappable.
    setAttribute(Qt::WA_TransparentForMouseEvents, !tappable);
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

KitLabelLook TagChip::look() const {
    if (!m_viewModel) {
        return {};
    }
    KitLabelLook look = tagChipLook(effectiveTheme(m_explicitTheme, theme().theme()), m_viewModel->model());
    // Filled chips already got a readable ink in tagChipLook(), and outlined ones keep the plain
    // tint.
    if (m_viewModel->model().style == TagChipModel::Style::tinted) {
        // A tinted chip's words read on the pale tint over whichever
        // background the chip lies on.
        const ColorScheme scheme = theme().colorScheme();
        // Contrast needs concrete colours, so the ink and the pale fill are both resolved for the
        // current scheme first.
        const QColor ink =
            readableOnTint(look.foreground.resolved(scheme), look.background.backgroundColor.resolved(scheme), theme());
        // The ink is already resolved for one scheme, so both variants get the same colour; after
        // a scheme change the look has to be computed again.
        look.foreground = ThemeColor::adaptive(ink, ink);
    }
    return look;
}

// The tags are not stored, so a different list needs a new group. All chips get the same symbol
// and style, and each owns its view model through create().
TagGroup::TagGroup(QStringList tags, std::optional<QString> icon, TagChipModel::Style style, QWidget* parent)
    : Themed<QScrollArea>(parent), m_row(new QWidget), m_layout(new QHBoxLayout(m_row)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(static_cast<int>(theme().layout().spacingSmall()));
    int height = 0;
    for (const QString& tag : tags) {
        auto* chip = TagChip::create(tag, icon, style, m_row);
        m_layout->addWidget(chip);
        height = std::max(height, chip->sizeHint().height());
    }
    // Spare width goes to the stretch, so the chips keep their own widths at the start of the row.
    m_layout->addStretch(1);
    setWidget(m_row);
    // As tall as the tallest chip, and 1 when the list is empty.
    setFixedHeight(std::max(height, 1));
}

// Only direct children of the row are searched, which is where the constructor puts the chips.
QList<TagChip*> TagGroup::chips() const { return m_row->findChildren<TagChip*>(Qt::FindDirectChildrenOnly); }

void TagGroup::themeDidChange() {
    // The constructor set the spacing from the theme of that moment, so it is read again here, cut
    // to whole pixels.
    m_layout->setSpacing(static_cast<int>(theme().layout().spacingSmall()));
    Themed<QScrollArea>::themeDidChange();
}

} // namespace PeloxComponents::Kit

#include "moc_TagChip.cpp"
