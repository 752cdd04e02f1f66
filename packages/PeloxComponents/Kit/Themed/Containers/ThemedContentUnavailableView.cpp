/*
 * Shows a centred placeholder for a place with nothing to display: a title with an optional
 * symbol, description and button. The model holds the texts and the view model adds the action
 * behind the button. themedContentUnavailableLook() turns these, the style and the resolved theme
 * into a plain look, and apply() writes that look into the child widgets. apply() runs at the end
 * of construction, on the view model's changed signal and on a theme change. A click travels the
 * other way, from the button to runAction().
 */
#include "PeloxComponents/Kit/Themed/Containers/ThemedContentUnavailableView.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

// The preset has no action title, so a view showing it has no button, even after setAction().
ThemedContentUnavailableViewModel ThemedContentUnavailableViewModel::noResults() {
    return preset<ThemedContentUnavailableViewModel>([] {
        return ThemedContentUnavailableViewModel{QStringLiteral("No Results"), QString::fromLatin1("magnifyingglass"_symbol),
                                                 QStringLiteral("Try adjusting your search criteria"), std::nullopt};
    });
}
ThemedContentUnavailableViewModel ThemedContentUnavailableViewModel::noData() {
    return preset<ThemedContentUnavailableViewModel>([] {
        return ThemedContentUnavailableViewModel{QStringLiteral("No Data"), QString::fromLatin1("tray"_symbol),
                                                 QStringLiteral("There's nothing here yet"), std::nullopt};
    });
}
ThemedContentUnavailableViewModel ThemedContentUnavailableViewModel::error() {
    return preset<ThemedContentUnavailableViewModel>([] {
        return ThemedContentUnavailableViewModel{QStringLiteral("Something Went Wrong"),
                                                 QString::fromLatin1("exclamationmark.triangle"_symbol),
                                                 QStringLiteral("Please try again later"), std::nullopt};
    });
}
// Has the same symbol as noData(); only the texts differ.
ThemedContentUnavailableViewModel ThemedContentUnavailableViewModel::inboxZero() {
    return preset<ThemedContentUnavailableViewModel>([] {
        return ThemedContentUnavailableViewModel{QStringLiteral("Inbox Zero"), QString::fromLatin1("tray"_symbol),
                                                 QStringLiteral("All caught up!"), std::nullopt};
    });
}

namespace {

using EmptyStyle = ThemedContentUnavailableViewTheme::EmptyStyle;
using EmptyIconSize = ThemedContentUnavailableViewTheme::IconSize;

ThemedContentUnavailableViewTheme emptyPreset(EmptyStyle style, EmptyIconSize size) { return {style, size}; }

} // namespace

// Defines one theme factory per line below. The style and size arguments are bare enumerator names
// that the macro puts after EmptyStyle:: and EmptyIconSize::, so a name missing from either enum
// fails to compile.
#define PELOX_EMPTY_PRESET(name, style, size)                                                                         \
    ThemedContentUnavailableViewTheme ThemedContentUnavailableViewTheme::name() {                                     \
        return preset<ThemedContentUnavailableViewTheme>([] { return emptyPreset(EmptyStyle::style, EmptyIconSize::size); }); \
    }
// The trailing underscore is needed because default is a C++ keyword. This preset holds the same
// pair as standard().
PELOX_EMPTY_PRESET(default_, standard, medium)
PELOX_EMPTY_PRESET(standard, standard, medium)
PELOX_EMPTY_PRESET(prominent, prominent, medium)
PELOX_EMPTY_PRESET(subtle, subtle, medium)
PELOX_EMPTY_PRESET(error, error, medium)
PELOX_EMPTY_PRESET(standardSmall, standard, small)
PELOX_EMPTY_PRESET(standardLarge, standard, large)
PELOX_EMPTY_PRESET(prominentLarge, prominent, large)
PELOX_EMPTY_PRESET(subtleSmall, subtle, small)
#undef PELOX_EMPTY_PRESET

ThemedContentUnavailableViewViewModel::ThemedContentUnavailableViewViewModel(ThemedContentUnavailableViewModel model,
                                                                             KitAction action, QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_action(std::move(action)) {}

// The empty braces are an empty action, so runAction() does nothing until setAction() supplies
// one. A view built on the returned object does not take ownership of it, so pass a parent or
// delete it yourself.
ThemedContentUnavailableViewViewModel* ThemedContentUnavailableViewViewModel::noResults(QObject* parent) {
    return new ThemedContentUnavailableViewViewModel(ThemedContentUnavailableViewModel::noResults(), {}, parent);
}
ThemedContentUnavailableViewViewModel* ThemedContentUnavailableViewViewModel::noData(QObject* parent) {
    return new ThemedContentUnavailableViewViewModel(ThemedContentUnavailableViewModel::noData(), {}, parent);
}
ThemedContentUnavailableViewViewModel* ThemedContentUnavailableViewViewModel::error(QObject* parent) {
    return new ThemedContentUnavailableViewViewModel(ThemedContentUnavailableViewModel::error(), {}, parent);
}

// Whether an action exists decides if the button shows, so the new one is stored through
// changeInPlace() and not by a bare assignment.
void ThemedContentUnavailableViewViewModel::setAction(KitAction action) {
    changeInPlace([&] { m_action = std::move(action); });
}

void ThemedContentUnavailableViewViewModel::runAction() {
    if (m_action) {
        // A copy, so replacing the action meanwhile leaves this run intact.
        KitAction action = m_action;
        startDetached(action());
    }
}

// Works only from its arguments and touches no widget, so the result can be examined without
// building a view.
ThemedContentUnavailableLook themedContentUnavailableLook(const ThemedContentUnavailableViewViewModel& viewModel,
                                                          const ThemedContentUnavailableViewTheme& emptyTheme,
                                                          const ResolvedTheme& theme) {
    const ThemedContentUnavailableViewModel& model = viewModel.model();
    ThemedContentUnavailableLook look;
    look.symbol = model.systemImage;
    look.title = model.title;
    look.description = model.description;
    // The button needs both halves: a title without an action would give a button that does
    // nothing, and an action without a title a blank one.
    if (model.actionTitle && viewModel.hasAction()) {
        look.actionTitle = model.actionTitle;
    }
    // Defaults for every style. They must stay ahead of the switch, because the error case
    // replaces the description colour and the button tint.
    look.descriptionFont = theme.font(FontRole::body);
    look.descriptionColor = theme.color(ColorRole::secondaryText);
    look.buttonTint = theme.color(ColorRole::brandPrimary);
    // Each case sets the title font and colour, which have no default above. A new style without a
    // case here would keep the default-constructed ones.
    switch (emptyTheme.style) {
    case EmptyStyle::standard:
        look.titleFont = theme.font(FontRole::title2);
        look.titleColor = theme.color(ColorRole::primaryText);
        break;
    case EmptyStyle::prominent:
        look.titleFont = theme.font(FontRole::title1);
        look.titleColor = theme.color(ColorRole::brandPrimary);
        break;
    // Same font as standard, but the title takes the description's secondary colour, so neither
    // text stands out.
    case EmptyStyle::subtle:
        look.titleFont = theme.font(FontRole::title2);
        look.titleColor = theme.color(ColorRole::secondaryText);
        break;
    case EmptyStyle::error:
        look.titleFont = theme.font(FontRole::title3);
        look.titleColor = theme.color(ColorRole::error);
        // The error colour itself, which the theme keeps readable on its
        // grounds; a faded one would not be.
        look.descriptionColor = theme.color(ColorRole::error);
        look.buttonTint = theme.color(ColorRole::error);
        break;
    }
    look.spacing = theme.layout().spacingSmall();
    return look;
}

// The view does not own this view model. A null one is accepted: the look is then a default one
// and clicks do nothing.
ThemedContentUnavailableView::ThemedContentUnavailableView(ThemedContentUnavailableViewViewModel* viewModel,
                                                           ThemedContentUnavailableViewTheme emptyTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_emptyTheme(emptyTheme) {
    setObjectName(QStringLiteral("themedEmpty"));
    auto* column = new QVBoxLayout(this);
    // This stretch and the equal one at the end share the spare height, which keeps the content
    // vertically centred.
    column->addStretch(1);
    m_symbol = makeWrapperLabel(QStringLiteral("themedEmpty.symbol"), this);
    column->addWidget(m_symbol, 0, Qt::AlignHCenter);
    m_title = makeWrapperLabel(QStringLiteral("themedEmpty.title"), this, true);
    m_title->setAlignment(Qt::AlignCenter);
    column->addWidget(m_title);
    m_description = makeWrapperLabel(QStringLiteral("themedEmpty.description"), this, true);
    m_description->setAlignment(Qt::AlignCenter);
    column->addWidget(m_description);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("themedEmpty.action"));
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    column->addStretch(1);
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_viewModel) {
            m_viewModel->runAction();
        }
    });
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedContentUnavailableView::apply);
    }
    // Comes last because apply() writes to the layout and to all four children, which must exist
    // by now.
    apply();
}

// Makes a private view model and parents it to the view, so both are destroyed together. It starts
// without an action, so an action title in the model shows no button until one is set.
ThemedContentUnavailableView::ThemedContentUnavailableView(ThemedContentUnavailableViewModel model,
                                                           ThemedContentUnavailableViewTheme emptyTheme, QWidget* parent)
    : ThemedContentUnavailableView(new ThemedContentUnavailableViewViewModel(std::move(model)), emptyTheme, parent) {
    m_viewModel->setParent(this);
}

// Computed afresh on each call, so it follows the current model and theme with nothing cached.
ThemedContentUnavailableLook ThemedContentUnavailableView::look() const {
    return m_viewModel ? themedContentUnavailableLook(*m_viewModel, m_emptyTheme, theme()) : ThemedContentUnavailableLook{};
}

void ThemedContentUnavailableView::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

// Sets every property on each run, including those now absent, so nothing visible survives from an
// earlier look. Hidden children take no room in the column.
void ThemedContentUnavailableView::apply() {
    const ThemedContentUnavailableLook shown = look();
    const int gap = static_cast<int>(std::lround(shown.spacing));
    layout()->setSpacing(gap);
    m_symbol->setVisible(shown.symbol.has_value());
    if (shown.symbol) {
        // The symbol shares the title's colour, a little over twice its size.
        const int side = static_cast<int>(std::lround(QFontInfo(shown.titleFont).pixelSize() * 2.2));
        // QFontInfo reports pixels even for a font sized in points, where QFont::pixelSize() gives
        // -1. A 22-pixel title gives 48.4, rounded to a side of 48.
        setWrapperSymbol(m_symbol, *shown.symbol, side, shown.titleColor);
    }
    m_title->setText(shown.title);
    styleWrapperLabel(m_title, shown.titleFont, shown.titleColor);
    // A missing description hides the label and also clears its text.
    m_description->setVisible(shown.description.has_value());
    m_description->setText(shown.description.value_or(QString()));
    styleWrapperLabel(m_description, shown.descriptionFont, shown.descriptionColor);
    m_button->setVisible(shown.actionTitle.has_value());
    m_button->setText(shown.actionTitle.value_or(QString()));
    // A bordered button in the tint: tinted text on a faint fill of it.
    QPalette palette = m_button->palette();
    // Only these two roles change; the rest of the button's palette is kept.
    palette.setColor(QPalette::ButtonText, shown.buttonTint);
    palette.setColor(QPalette::Button, wrapperOpacity(shown.buttonTint, 0.15));
    m_button->setPalette(palette);
    // New texts and fonts can change the size the view needs, so the layout around it is told to
    // ask again.
    updateGeometry();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedContentUnavailableView.cpp"
