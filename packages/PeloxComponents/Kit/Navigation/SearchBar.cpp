/*
 * Condenses theme, model, text and focus into a plain SearchBarLook value and applies it to a row
 * of Qt widgets on a plate. User input enters through the line edit and the clear button and goes
 * to the view model's methods, which store any new state before running the owner's callbacks. The
 * view model's changed signal, a theme change and a focus change lead back to refresh(), which
 * recomputes the whole look instead of patching single widgets. The bar keeps its own focus flag
 * and hands the view model a copy, so the border follows the real keyboard focus.
 */
#include "PeloxComponents/Kit/Navigation/SearchBar.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Navigation/SpreadShadow.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// Starting values for the three presets below. default_() uses them unchanged, while filled() and
// strongFocus() override one field each, so an edit here reaches them as well.
SearchBarTheme searchBarPresetBase() {
    SearchBarTheme theme;
    theme.cornerRadius = 8;
    theme.horizontalPadding = 10;
    theme.verticalPadding = 8;
    theme.spacing = 8;
    theme.iconSize = 14;
    theme.backgroundColor = ThemeColor::clear();
    theme.foregroundColor = SystemColors::label();
    theme.iconColor = SystemColors::secondaryLabel();
    theme.focusBorderColor = SystemColors::label();
    theme.focusBorderOpacity = 0.2;
    theme.font = ThemeFont::preferred(TextStyle::body);
    theme.shadowColor = ThemeColor::black().opacity(0.1);
    theme.shadowRadius = 0;
    theme.shadowOffset = {0, 0};
    theme.animation = ThemeAnimation::easeInOut(0.15);
    theme.usesGlassEffect = false;
    return theme;
}

// Rounds to the nearest pixel, halves away from zero: 7.5 becomes 8, where a bare cast would cut
// it to 7.
int searchBarRound(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

// Both paddings and the spacing share the theme's small spacing. The icon size and the border
// opacity have no source in the theme and repeat the preset values, so keep them in step with
// searchBarPresetBase().
SearchBarTheme SearchBarTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto layout = theme.layout();
    const ThemeShadow shadow = theme.shadows()->small();
    SearchBarTheme derived;
    derived.cornerRadius = theme.corners()->medium();
    derived.horizontalPadding = layout->spacingSmall();
    derived.verticalPadding = layout->spacingSmall();
    derived.spacing = layout->spacingSmall();
    derived.iconSize = 14;
    derived.backgroundColor = colors->tertiaryBackground();
    derived.foregroundColor = colors->primaryText();
    derived.iconColor = colors->secondaryText();
    derived.focusBorderColor = colors->inputBorder();
    derived.focusBorderOpacity = 0.2;
    derived.font = theme.typography()->body();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    // The theme stores the offset as a point; here its x becomes the width and its y the height.
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.animation = theme.animations()->fast();
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

SearchBarTheme SearchBarTheme::default_() {
    return preset<SearchBarTheme>([] { return searchBarPresetBase(); });
}

SearchBarTheme SearchBarTheme::filled() {
    return preset<SearchBarTheme>([] {
        SearchBarTheme theme = searchBarPresetBase();
        theme.backgroundColor = SystemColors::gray().opacity(0.2);
        return theme;
    });
}

// Differs from default_() only while the field has focus, because searchBarLook() reads the border
// opacity in no other state.
SearchBarTheme SearchBarTheme::strongFocus() {
    return preset<SearchBarTheme>([] {
        SearchBarTheme theme = searchBarPresetBase();
        theme.focusBorderOpacity = 0.3;
        return theme;
    });
}

// The model and the callbacks land in const members, so they are fixed for the object's lifetime.
// Only the text and the focus flag can change later.
SearchBarViewModel::SearchBarViewModel(SearchBarModel model, QString searchText, TextChanged onSearchTextChanged,
                                       Commit onSearchCommit, ClearTapped onClearTapped, FocusChanged onFocusChanged,
                                       QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_searchText(std::move(searchText)),
      m_onSearchTextChanged(std::move(onSearchTextChanged)), m_onSearchCommit(std::move(onSearchCommit)),
      m_onClearTapped(std::move(onClearTapped)), m_onFocusChanged(std::move(onFocusChanged)) {}

// The result is allocated with new: without a parent, the caller has to delete it.
SearchBarViewModel* SearchBarViewModel::withPlaceholder(const QString& placeholder, TextChanged onSearchTextChanged,
                                                        QObject* parent) {
    SearchBarModel model;
    model.placeholder = placeholder;
    return new SearchBarViewModel(std::move(model), {}, std::move(onSearchTextChanged), {}, {}, {}, parent);
}

// The text is stored first, so a callback that reads searchText() already sees the new value.
void SearchBarViewModel::editFromField(const QString& text) {
    setSearchText(text);
    if (m_onSearchTextChanged) {
        m_onSearchTextChanged(text);
    }
}

void SearchBarViewModel::commitFromField() {
    if (m_onSearchCommit) {
        m_onSearchCommit();
    }
}

// With "cat" in the field, the stored text becomes empty, then the clear callback runs, then the
// text callback gets an empty string. Both callbacks find searchText() already empty.
void SearchBarViewModel::clearFromButton() {
    setSearchText(QString());
    if (m_onClearTapped) {
        m_onClearTapped();
    }
    // The text has to be reported here, because emptying the field from code does not emit
    // QLineEdit::textEdited and so never reaches editFromField().
    if (m_onSearchTextChanged) {
        m_onSearchTextChanged(QString());
    }
}

void SearchBarViewModel::focusFromField(bool focused) {
    setFocused(focused);
    if (m_onFocusChanged) {
        m_onFocusChanged(focused);
    }
}

// Depends on its arguments alone and touches no widget, so equal input gives an equal look.
// Colours stay unresolved ThemeColor values until refresh() or the plate resolves them for the
// current colour scheme.
SearchBarLook searchBarLook(const SearchBarTheme& theme, const SearchBarModel& model, const QString& searchText,
                            bool focused) {
    SearchBarLook look;
    look.searchSymbol = model.searchIconName;
    look.clearSymbol = model.clearIconName;
    look.iconColor = theme.iconColor;
    look.iconSize = theme.iconSize;
    look.placeholder = model.placeholder;
    look.font = theme.font;
    look.foreground = theme.foregroundColor;
    look.horizontalPadding = theme.horizontalPadding;
    look.verticalPadding = theme.verticalPadding;
    look.spacing = theme.spacing;
    look.showsClear = !searchText.isEmpty();
    const GlassShape shape = GlassShape::rect(theme.cornerRadius);
    if (theme.usesGlassEffect) {
        // Glass ignores the theme's background colour and shadow, but keeps the corner radius and
        // the focus border. The values are positional and must follow the member order of
        // KitBackground.
        look.plate.background = {true, false, shape, ThemeColor::clear(), std::nullopt, ThemeColor::clear(), 0,
                                 QSizeF()};
    } else {
        look.plate.background = {false,
                                 false,
                                 shape,
                                 theme.backgroundColor,
                                 std::nullopt,
                                 kitSpreadShadowColor(theme.shadowColor, theme.shadowRadius, theme.shadowOffset),
                                 theme.shadowRadius,
                                 theme.shadowOffset};
    }
    look.plate.borderColor = theme.focusBorderColor;
    // The border colour is the same in both states and only the opacity moves, for example from
    // 0.0 to 0.2 with the default preset. That leaves the plate a single number to fade.
    look.plate.borderOpacity = focused ? theme.focusBorderOpacity : 0.0;
    return look;
}

// A null view model is accepted: the bar then shows the default model and drops user input. The
// view model sits in a QPointer, so the handlers below test it on each call and also cope with its
// being deleted before the bar.
SearchBar::SearchBar(SearchBarViewModel* viewModel, std::optional<SearchBarTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)), m_plate(new SearchPlate(this)) {
    const std::optional<QString> identifier = viewModel ? viewModel->model().accessibilityIdentifier : std::nullopt;
    setObjectName(identifier.value_or(QStringLiteral("searchBar")));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_plate);
    m_plate->setObjectName(QStringLiteral("searchBar.plate"));
    auto* row = new QHBoxLayout(m_plate);
    m_icon = new QLabel(m_plate);
    m_icon->setObjectName(QStringLiteral("searchBar.icon"));
    m_field = new FormLineEdit(m_plate);
    m_field->setObjectName(QStringLiteral("searchBar.field"));
    m_clear = new QToolButton(m_plate);
    m_clear->setObjectName(QStringLiteral("searchBar.clear"));
    m_clear->setAutoRaise(true);
    m_clear->setCursor(Qt::ArrowCursor);
    // Pressing the button must not take focus from the field; otherwise the border would fade and
    // a focus change would be reported on every clear.
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setToolTip(tr("Clear the search"));
    m_clear->setAccessibleName(tr("Clear the search"));
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_field, 1, Qt::AlignVCenter);
    row->addWidget(m_clear, 0, Qt::AlignVCenter);
    // Focus given to the bar or to its plate ends up in the line edit, so callers need not reach
    // for field().
    setFocusProxy(m_field);
    m_plate->setFocusProxy(m_field);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // textEdited fires for user edits only. With textChanged, the setText() call in refresh()
    // would come back as an edit and run the owner's callback.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_viewModel) {
            m_viewModel->editFromField(text);
        }
    });
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (m_viewModel) {
            m_viewModel->commitFromField();
        }
    });
    connect(m_clear, &QToolButton::clicked, this, [this] {
        if (m_viewModel) {
            m_viewModel->clearFromButton();
        }
    });
    connect(m_field, &FormLineEdit::focusChanged, this, [this](bool focused) {
        // Repeated reports of the same state stop here, so the owner hears of each transition
        // once.
        if (focused == m_focused) {
            return;
        }
        // look() reads m_focused, so it must be set before refresh(). The explicit refresh also
        // makes the border work without a view model, and it runs before the owner's callback.
        m_focused = focused;
        refresh();
        if (m_viewModel) {
            m_viewModel->focusFromField(focused);
        }
    });
    if (m_viewModel) {
        m_field->setText(m_viewModel->searchText());
        connect(m_viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    }
    refresh();
}

QWidget* SearchBar::field() const { return m_field; }

SearchBarTheme SearchBar::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// Passes the bar's own m_focused, not the view model's isFocused(), so writing the latter never
// lights the border. Without a view model, a default model and empty text stand in, which hides
// the clear button.
SearchBarLook SearchBar::look() const {
    SearchBarModel fallback;
    return searchBarLook(effective(), m_viewModel ? m_viewModel->model() : fallback,
                         m_viewModel ? m_viewModel->searchText() : QString(), m_focused);
}

void SearchBar::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

// Can be called at any time after the child widgets and the row layout exist; the constructor
// therefore calls it last.
void SearchBar::refresh() {
    // The theme is needed beside the look because the look carries no animation.
    const SearchBarTheme current = effective();
    const SearchBarLook shown = look();
    const ColorScheme scheme = theme().colorScheme();
    // The cast relies on the constructor having given the plate a QHBoxLayout.
    auto* row = static_cast<QHBoxLayout*>(m_plate->layout());
    row->setContentsMargins(searchBarRound(shown.horizontalPadding), searchBarRound(shown.verticalPadding),
                            searchBarRound(shown.horizontalPadding), searchBarRound(shown.verticalPadding));
    row->setSpacing(searchBarRound(shown.spacing));
    // A size such as 0.3 rounds to 0 and would ask for an empty pixmap, so one pixel is the
    // minimum.
    const int iconSide = std::max(1, searchBarRound(shown.iconSize));
    const QColor iconInk = shown.iconColor.resolved(scheme);
    m_icon->setPixmap(Symbols::pixmap(shown.searchSymbol, iconSide, iconInk, devicePixelRatioF()));
    m_icon->setFixedSize(iconSide, iconSide);
    m_clear->setIcon(Symbols::icon(shown.clearSymbol, iconInk));
    m_clear->setIconSize(QSize(iconSide, iconSide));
    // A hidden widget takes no room in a Qt layout, so the field widens into the button's place.
    m_clear->setVisible(shown.showsClear);
    m_field->applyLook(shown.font, shown.foreground.resolved(scheme), SystemColors::placeholderText().resolved(scheme),
                       current.focusBorderColor.resolved(scheme));
    m_field->setPlaceholderText(shown.placeholder);
    // After a user edit both texts already match and the field is left alone. Calling setText()
    // regardless would move the cursor to the end and drop the undo history while someone types in
    // the middle of a word.
    if (m_viewModel && m_field->text() != m_viewModel->searchText()) {
        m_field->setText(m_viewModel->searchText());
    }
    m_plate->setPlateLook(shown.plate, current.animation);
}

} // namespace PeloxComponents::Kit

#include "moc_SearchBar.cpp"
