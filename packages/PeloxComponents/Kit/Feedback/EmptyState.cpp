/*
 * Shows an icon, a title, an optional subtitle and an optional action button in a vertically
 * centred column. The labels are filled by apply(), at construction and on a theme change, while
 * the button takes its look from emptyStateActionLook(). The view model holds the action and a
 * busy flag: performAction() refuses to start while the flag is set, and the same flag makes the
 * button show a spinner and refuse presses.
 */
#include "PeloxComponents/Kit/Feedback/EmptyState.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

EmptyStateModel EmptyStateModel::placeholder() {
    return preset<EmptyStateModel>([] {
        return EmptyStateModel{QString::fromLatin1("tray"_symbol), QStringLiteral("Nothing Here Yet"), std::nullopt,
                               std::nullopt};
    });
}

EmptyStateModel EmptyStateModel::empty(QString title, std::optional<QString> subtitle) {
    return {QString::fromLatin1("tray"_symbol), std::move(title), std::move(subtitle), std::nullopt};
}

EmptyStateModel EmptyStateModel::error(QString message) {
    return {QString::fromLatin1("exclamationmark.triangle"_symbol), QStringLiteral("Something Went Wrong"),
            std::move(message), std::nullopt};
}

// The query is quoted exactly as given: cat yields No results for 'cat', and an empty query leaves
// an empty pair of quotes.
EmptyStateModel EmptyStateModel::noResults(const QString& query) {
    return {QString::fromLatin1("magnifyingglass"_symbol), QStringLiteral("No Results"),
            QStringLiteral("No results for '") + query + QLatin1Char('\''), std::nullopt};
}

// Filled by position in the order of the struct's fields. The icon size of 40 appears twice, once
// as a font and once as a plain number; apply() sizes the icon from the number.
EmptyStateTheme EmptyStateTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto typography = theme.typography();
    return {colors->tertiaryText(),
            colors->secondaryText(),
            colors->tertiaryText(),
            colors->brandPrimary(),
            colors->primaryBackground(),
            ThemeFont::system(40),
            typography->headline(),
            typography->footnote(),
            typography->subheadline(),
            theme.layout()->spacingLarge(),
            40,
            theme.usesGlassEffect(),
            theme.animations()->medium()};
}

namespace {

// One iconSize feeds both the icon font and the numeric size, which keeps the two equal in every
// preset.
EmptyStateTheme emptyStatePreset(double iconSize, TextStyle title, TextStyle subtitle, double spacing) {
    return {SystemColors::secondaryLabel(),
            SystemColors::secondaryLabel(),
            SystemColors::secondaryLabel().opacity(0.8),
            SystemColors::blue(),
            ThemeColor::white(),
            ThemeFont::system(iconSize),
            ThemeFont::preferred(title),
            ThemeFont::preferred(subtitle),
            ThemeFont::preferred(TextStyle::subheadline),
            spacing,
            iconSize,
            false,
            ThemeAnimation::easeInOut(0.3)};
}

} // namespace

EmptyStateTheme EmptyStateTheme::default_() {
    return preset<EmptyStateTheme>([] { return emptyStatePreset(40, TextStyle::headline, TextStyle::footnote, 16); });
}
EmptyStateTheme EmptyStateTheme::compact() {
    return preset<EmptyStateTheme>([] { return emptyStatePreset(28, TextStyle::subheadline, TextStyle::caption1, 10); });
}
EmptyStateTheme EmptyStateTheme::large() {
    return preset<EmptyStateTheme>([] { return emptyStatePreset(56, TextStyle::title2, TextStyle::body, 20); });
}

// The caller owns the new object unless a parent is given.
EmptyStateViewModel* EmptyStateViewModel::noResults(const QString& query, QObject* parent) {
    return new EmptyStateViewModel(EmptyStateModel::noResults(query), {}, parent);
}

// Signals a change on every call, without comparing the actions. It does not make a button appear:
// that depends on the model's actionTitle when the EmptyState is built.
void EmptyStateViewModel::setAction(KitAction action) {
    m_action = std::move(action);
    emit changed();
}

QCoro::Task<> EmptyStateViewModel::performAction() {
    // Returns at once when there is no action or when one is still running, so a second call
    // during a run is dropped rather than queued.
    if (!m_action || m_isPerformingAction) {
        co_return;
    }
    // The busy flag is not touched here; its setter is handed to runWhileBusy along with the
    // action.
    co_await runWhileBusy(this, &EmptyStateViewModel::setPerformingAction, m_action);
}

// Derives the button's look from the theme and the view model's state alone. While busy, the
// spinner takes the place of the title instead of standing beside it.
KitLabelLook emptyStateActionLook(const EmptyStateTheme& theme, const EmptyStateViewModel& viewModel) {
    KitLabelLook look;
    look.showsSpinner = viewModel.isPerformingAction();
    look.title = viewModel.isPerformingAction() ? QString() : viewModel.model().actionTitle.value_or(QString());
    look.titleFont = theme.actionFont;
    // The weight is fixed here whatever the theme's action font says.
    look.titleFont.weight = FontWeight::medium;
    look.foreground = theme.actionForegroundColor;
    look.padding = {10, 24, 10, 24};
    // Keeps the button from shrinking to the spinner's width when the title is blank.
    look.minWidth = 120;
    look.background = {theme.usesGlassEffect, true, GlassShape::rect(10), theme.actionBackgroundColor, std::nullopt,
                       ThemeColor::clear(), 0, QSizeF()};
    return look;
}

namespace {

class EmptyStateActionButton final : public KitButton {
public:
    EmptyStateActionButton(EmptyState* state, EmptyStateViewModel* viewModel)
        : KitButton(state), m_state(state), m_viewModel(viewModel) {
        setObjectName(QStringLiteral("emptyState.action"));
        // Wiring and refreshing come after m_state and m_viewModel are set, since look() and
        // canAct() read them.
        wire(viewModel);
        refresh();
    }

    KitLabelLook look() const override {
        // The view model may be deleted before the button; the QPointer is then null and a default
        // look is returned.
        return m_viewModel ? emptyStateActionLook(m_state->effective(), *m_viewModel) : KitLabelLook{};
    }
    // Refuses presses during a run. A missing action is not tested here, so such a press is
    // accepted and performAction() simply returns.
    bool canAct() const override { return m_viewModel && !m_viewModel->isPerformingAction(); }
    std::optional<ThemeAnimation> changeAnimation() const override { return m_state->effective().animation; }

private:
    EmptyState* m_state;
    QPointer<EmptyStateViewModel> m_viewModel;
};

} // namespace

EmptyState::EmptyState(EmptyStateViewModel* viewModel, std::optional<EmptyStateTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    setObjectName(QStringLiteral("emptyState"));
    auto* column = new QVBoxLayout(this);
    // This stretch and the one at the end have the same factor, so they share the spare height
    // equally and hold the column in the middle.
    column->addStretch(1);
    const auto makeLabel = [this, column](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        // The full width, so a long text wraps centred instead of clipping.
        column->addWidget(label);
        return label;
    };
    m_icon = makeLabel("emptyState.icon");
    m_title = makeLabel("emptyState.title");
    m_subtitle = makeLabel("emptyState.subtitle");
    // Decided once, at construction: without an actionTitle m_action gets no button, and apply()
    // does not create one later.
    if (m_viewModel && m_viewModel->model().actionTitle) {
        m_action = new EmptyStateActionButton(this, m_viewModel);
        // Centring keeps the button at its own width, whereas the labels above fill the column.
        column->addWidget(m_action, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    apply();
}

EmptyStateTheme EmptyState::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

QAbstractButton* EmptyState::actionButton() const { return m_action; }

// The icon's colour is baked into its pixmap and the text colours are stored in palettes, so a new
// theme or scheme needs them produced again.
void EmptyState::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

// Without a view model nothing is touched: labels stay empty after construction, or keep their
// last content if the view model was deleted later.
void EmptyState::apply() {
    if (!m_viewModel) {
        return;
    }
    const EmptyStateTheme shown = effective();
    const EmptyStateModel& model = m_viewModel->model();
    const ColorScheme scheme = theme().colorScheme();
    // The cast holds because the constructor installed a QVBoxLayout. The theme's spacing is
    // rounded to whole pixels, so 16 stays 16 and 10.5 becomes 11.
    static_cast<QVBoxLayout*>(layout())->setSpacing(static_cast<int>(std::lround(shown.spacing)));
    const int side = static_cast<int>(std::lround(shown.iconSize));
    m_icon->setFixedHeight(side);
    m_icon->setPixmap(Symbols::pixmap(model.icon, side, shown.iconColor.resolved(scheme), devicePixelRatioF()));
    const auto style = [this, scheme](QLabel* label, const QString& text, const ThemeFont& font, const ThemeColor& color) {
        label->setText(text);
        label->setFont(font.toQFont());
        QPalette palette = label->palette();
        // Its words read on the backgrounds the row may lie on.
        palette.setColor(QPalette::WindowText, readableOnTint(color.resolved(scheme), Qt::transparent, theme()));
        label->setPalette(palette);
    };
    style(m_title, model.title, shown.titleFont, shown.titleColor);
    // An absent subtitle is hidden, so the column reserves no room for it; a present but empty one
    // stays visible.
    m_subtitle->setVisible(model.subtitle.has_value());
    style(m_subtitle, model.subtitle.value_or(QString()), shown.subtitleFont, shown.subtitleColor);
}

} // namespace PeloxComponents::Kit

#include "moc_EmptyState.cpp"
