/*
 * Keeps a line edit, a clear button and a capsule plate in step with a view model. Typing writes
 * to the view model, whose changed signal leads back to refresh(), and refresh() computes the look
 * and pushes it into the widgets. Return calls submit(), which starts the submit action and the
 * search as detached tasks; a submission counter decides whose result may be shown. Pressing clear
 * has to start the fade before it empties the text, because refresh() leaves the button alone only
 * while the fade runs.
 */
#include "PeloxComponents/Kit/Navigation/StyledSearchField.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/Symbols.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVariantAnimation>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// Border opacity of the capsule: (glass, focused) -> opacity.
double styledFieldBorderOpacity(bool glass, bool focused) {
    // Glass without focus has no visible border, 0.0, and gains one at 0.4; a solid field goes
    // from 0.3 to 0.6.
    if (glass) {
        return focused ? 0.4 : 0.0;
    }
    return focused ? 0.6 : 0.3;
}

// default_() and bordered() return these values unchanged, so a change here alters both. minimal()
// replaces only the fill and border colours and keeps the 44 height and 16 padding.
StyledSearchFieldTheme styledFieldPresetBase() {
    StyledSearchFieldTheme theme;
    theme.backgroundColor = SystemColors::gray().opacity(0.15);
    theme.borderColor = SystemColors::gray().opacity(0.3);
    theme.textColor = SystemColors::label();
    theme.placeholderColor = SystemColors::secondaryLabel().opacity(0.6);
    theme.iconColor = SystemColors::secondaryLabel();
    theme.font = ThemeFont::preferred(TextStyle::body);
    theme.cornerRadius = 20;
    theme.height = 44;
    theme.horizontalPadding = 16;
    theme.animation = ThemeAnimation::easeInOut(0.15);
    theme.usesGlassEffect = false;
    return theme;
}

} // namespace

StyledSearchFieldModel StyledSearchFieldModel::default_() {
    return preset<StyledSearchFieldModel>([] {
        StyledSearchFieldModel model;
        model.placeholder = QStringLiteral("Search");
        return model;
    });
}

// Only a missing identifier falls back to the fixed name; one that is set but empty is used as it
// is.
QString styledSearchFieldIdentifier(const StyledSearchFieldModel& model) {
    return model.accessibilityIdentifier.value_or(QStringLiteral("styledSearchField"));
}

StyledSearchFieldTheme StyledSearchFieldTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    StyledSearchFieldTheme derived;
    derived.backgroundColor = colors->inputBackground();
    derived.borderColor = colors->inputBorder();
    derived.textColor = colors->primaryText();
    derived.placeholderColor = colors->placeholderText();
    derived.iconColor = colors->secondaryText();
    derived.font = theme.typography()->body();
    // Corner radius and height are fixed numbers; the other values come from the theme.
    derived.cornerRadius = 20;
    derived.height = 44;
    derived.horizontalPadding = theme.layout()->spacingMedium();
    derived.animation = theme.animations()->fast();
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

StyledSearchFieldTheme StyledSearchFieldTheme::default_() {
    return preset<StyledSearchFieldTheme>([] { return styledFieldPresetBase(); });
}

StyledSearchFieldTheme StyledSearchFieldTheme::bordered() {
    return preset<StyledSearchFieldTheme>([] { return styledFieldPresetBase(); });
}

StyledSearchFieldTheme StyledSearchFieldTheme::minimal() {
    return preset<StyledSearchFieldTheme>([] {
        StyledSearchFieldTheme theme = styledFieldPresetBase();
        theme.backgroundColor = ThemeColor::clear();
        theme.borderColor = ThemeColor::clear();
        return theme;
    });
}

StyledSearchFieldViewModel::StyledSearchFieldViewModel(StyledSearchFieldModel model, QString text, KitAction onSubmit,
                                                       QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_text(std::move(text)), m_onSubmit(std::move(onSubmit)) {}

StyledSearchFieldViewModel* StyledSearchFieldViewModel::withPlaceholder(const QString& placeholder, QObject* parent) {
    StyledSearchFieldModel model;
    model.placeholder = placeholder;
    return new StyledSearchFieldViewModel(std::move(model), {}, {}, parent);
}

void StyledSearchFieldViewModel::setOnSubmit(KitAction action) {
    m_onSubmit = std::move(action);
    emit changed();
}

// Takes effect at the next submit(); a search already running keeps its own copy of the function.
// No signal is needed, as nothing in the look depends on it.
void StyledSearchFieldViewModel::setOnSearch(Search search) { m_onSearch = std::move(search); }

void StyledSearchFieldViewModel::submit() {
    // Counted before anything starts, and also when no search is set, so each submission has its
    // own number to compare later.
    ++m_submissions;
    // Called before m_text is read below, so a text change made during this call is what the
    // search receives.
    if (m_onSubmit) {
        startDetached(m_onSubmit());
    }
    if (m_onSearch) {
        // Set before the search starts, because a QCoro task runs at once until it first suspends.
        // A search that finishes without suspending would otherwise clear the flag first and leave
        // it stuck at true.
        assign(m_isSearching, true);
        startDetached(runSearch(QPointer(this), m_submissions, m_onSearch, m_text));
    }
}

// Static and with parameters by value, so the coroutine holds its own copies and never relies on
// `this` after waiting. The copied function also keeps a lambda's captures alive while its
// coroutine is suspended.
QCoro::Task<> StyledSearchFieldViewModel::runSearch(QPointer<StyledSearchFieldViewModel> self, quint64 submission,
                                                    Search search, QString text) {
    // Suppose submission 1 is slow and 2 is sent meanwhile. When 2 ends, the counter is 2, so it
    // clears the flag and shows its result. When 1 ends, it compares 1 with 2 and returns without
    // touching the flag. If the view model was deleted during the wait, `self` is null and nothing
    // is touched either.
    SearchShow show = co_await search(std::move(text));
    // A newer submission has replaced this one: its result is never shown.
    if (!self || self->m_submissions != submission) {
        co_return;
    }
    // Cleared before show() runs, so code in show() already sees the search as ended.
    self->assign(self->m_isSearching, false);
    // A search may return an empty function when it has nothing to show; calling an empty
    // std::function would throw.
    if (show) {
        show();
    }
}

StyledSearchFieldLook styledSearchFieldLook(const StyledSearchFieldTheme& theme, const StyledSearchFieldModel& model,
                                            const QString& text, bool focused) {
    StyledSearchFieldLook look;
    look.searchSymbol = model.searchIconName;
    look.clearSymbol = model.clearIconName;
    look.iconColor = theme.iconColor;
    look.placeholder = model.placeholder;
    look.placeholderColor = theme.placeholderColor;
    look.font = theme.font;
    look.textColor = theme.textColor;
    look.height = theme.height;
    look.horizontalPadding = theme.horizontalPadding;
    look.showsClear = !text.isEmpty();
    // Neither background carries a border of its own. The border goes to the plate as a colour and
    // an opacity, so focus can change its strength without touching the fill.
    if (theme.usesGlassEffect) {
        look.plate.background = {true, false, GlassShape::capsule(), ThemeColor::clear(), std::nullopt,
                                 ThemeColor::clear(), 0, QSizeF()};
    } else {
        look.plate.background = {false, false, GlassShape::capsule(), theme.backgroundColor, std::nullopt,
                                 ThemeColor::clear(), 0, QSizeF()};
    }
    look.plate.borderColor = theme.borderColor;
    // The only value in the look that depends on focus.
    look.plate.borderOpacity = styledFieldBorderOpacity(theme.usesGlassEffect, focused);
    return look;
}

StyledSearchField::StyledSearchField(StyledSearchFieldViewModel* viewModel, std::optional<StyledSearchFieldTheme> theme,
                                     QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)),
      m_plate(new SearchPlate(this)) {
    setObjectName(viewModel ? styledSearchFieldIdentifier(viewModel->model()) : QStringLiteral("styledSearchField"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_plate);
    m_plate->setObjectName(QStringLiteral("styledSearchField.plate"));
    auto* row = new QHBoxLayout(m_plate);
    row->setSpacing(static_cast<int>(styledSearchFieldSpacing));
    m_icon = new QLabel(m_plate);
    m_icon->setObjectName(QStringLiteral("styledSearchField.icon"));
    m_field = new FormLineEdit(m_plate);
    m_field->setObjectName(QStringLiteral("styledSearchField.field"));
    m_clear = new QToolButton(m_plate);
    m_clear->setObjectName(QStringLiteral("styledSearchField.clear"));
    m_clear->setAutoRaise(true);
    m_clear->setCursor(Qt::ArrowCursor);
    // A click on the button leaves keyboard focus in the field, so the user can type on after
    // clearing.
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setToolTip(tr("Clear the search"));
    m_clear->setAccessibleName(tr("Clear the search"));
    m_clearFade = new QGraphicsOpacityEffect(m_clear);
    m_clearFade->setOpacity(1);
    m_clear->setGraphicsEffect(m_clearFade);
    m_clearLeave = new QVariantAnimation(this);
    m_clearLeave->setStartValue(1.0);
    m_clearLeave->setEndValue(0.0);
    connect(m_clearLeave, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // Fade and shrink about the centre together.
        const double progress = value.toDouble();
        m_clearFade->setOpacity(progress);
        // At progress 0.5 the side is 7, at 0.25 it is 3.5 rounded to 4, and at 0 the lower bound
        // keeps it at 1 instead of an empty size.
        const int side = std::max(1, static_cast<int>(std::lround(styledSearchFieldClearIconSize * progress)));
        m_clear->setIconSize(QSize(side, side));
    });
    // The animation is no longer running when this signal arrives, so refresh() restores full size
    // and opacity, then hides the button, or keeps it visible if the user typed during the fade.
    connect(m_clearLeave, &QVariantAnimation::finished, this, [this] { refresh(); });
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    row->addWidget(m_field, 1, Qt::AlignVCenter);
    row->addWidget(m_clear, 0, Qt::AlignVCenter);
    // Giving focus to the whole widget or to the plate puts the caret in the line edit.
    setFocusProxy(m_field);
    m_plate->setFocusProxy(m_field);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // textEdited fires for the user's edits only, so the setText() in refresh() is not sent back
    // to the view model as typing.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_viewModel) {
            m_viewModel->setText(text);
        }
    });
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (m_viewModel) {
            m_viewModel->submit();
        }
    });
    connect(m_clear, &QToolButton::clicked, this, [this] { pressClear(); });
    connect(m_field, &FormLineEdit::focusChanged, this, [this](bool focused) {
        if (focused == m_focused) {
            return;
        }
        // Stored before the view model is told, because its changed signal can run refresh(),
        // which reads m_focused for the border.
        m_focused = focused;
        if (m_viewModel) {
            m_viewModel->setFocused(focused);
        }
        // Called directly as well, so the border follows focus even without a view model to signal
        // the change.
        refresh();
    });
    if (m_viewModel) {
        m_field->setText(m_viewModel->text());
        // The placeholder doubles as the name for assistive tools. Setting it once is enough, as
        // the model is const.
        setAccessibleName(m_viewModel->model().placeholder);
        connect(m_viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    }
    refresh();
}

QWidget* StyledSearchField::field() const { return m_field; }

bool StyledSearchField::isClearLeaving() const { return m_clearLeave->state() == QAbstractAnimation::Running; }

StyledSearchFieldTheme StyledSearchField::effective() const {
    return effectiveTheme(m_explicitTheme, theme().theme());
}

// With a null or deleted view model the field still draws, using the default model and empty text.
StyledSearchFieldLook StyledSearchField::look() const {
    return styledSearchFieldLook(effective(),
                                 m_viewModel ? m_viewModel->model() : StyledSearchFieldModel::default_(),
                                 m_viewModel ? m_viewModel->text() : QString(), m_focused);
}

void StyledSearchField::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

void StyledSearchField::pressClear() {
    if (!m_viewModel) {
        return;
    }
    const StyledSearchFieldTheme current = effective();
    // With no duration, a hidden widget or reduced motion there is no fade, and the refresh that
    // follows the text change hides the button at once.
    const bool animates = current.animation.durationMilliseconds() > 0 && isVisible() && !reducesMotion(this);
    if (animates) {
        // start() does nothing on a running animation, so a second press during a fade must stop
        // it first to begin again from full size.
        m_clearLeave->stop();
        m_clearLeave->setDuration(current.animation.durationMilliseconds());
        m_clearLeave->setEasingCurve(current.animation.easingCurve());
        m_clearLeave->start();
    }
    // Must follow start(): this change triggers refresh(), which would hide the button immediately
    // if the fade were not yet running.
    m_viewModel->setText(QString());
}

// Safe to repeat, since it sets the widgets from the current state and keeps none of its own. It
// runs after text, focus, theme and view model changes, and when the fade ends.
void StyledSearchField::refresh() {
    const StyledSearchFieldTheme current = effective();
    const StyledSearchFieldLook shown = look();
    const ColorScheme scheme = theme().colorScheme();
    const int padding = static_cast<int>(std::lround(shown.horizontalPadding));
    m_plate->layout()->setContentsMargins(padding, 0, padding, 0);
    const int height = std::max(1, static_cast<int>(std::lround(shown.height)));
    m_plate->setFixedHeight(height);
    const QColor iconInk = shown.iconColor.resolved(scheme);
    const int searchSide = static_cast<int>(styledSearchFieldSearchIconSize);
    m_icon->setPixmap(Symbols::pixmap(shown.searchSymbol, searchSide, iconInk, devicePixelRatioF()));
    m_icon->setFixedSize(searchSide, searchSide);
    m_clear->setIcon(Symbols::icon(shown.clearSymbol, iconInk));
    // While the fade runs, the animation alone sets the button's size and opacity, and it stays
    // visible although the text is already empty. Its icon above is still recoloured.
    if (!isClearLeaving()) {
        const int clearSide = static_cast<int>(styledSearchFieldClearIconSize);
        m_clear->setIconSize(QSize(clearSide, clearSide));
        m_clearFade->setOpacity(1);
        m_clear->setVisible(shown.showsClear);
    }
    m_field->applyLook(shown.font, shown.textColor.resolved(scheme),
                       fieldPlaceholderInk(shown.placeholderColor.resolved(scheme), shown.plate.background, theme()),
                       current.borderColor.resolved(scheme));
    m_field->setPlaceholderText(shown.placeholder);
    // QLineEdit::setText() moves the caret to the end and drops the undo history. While the user
    // types, both texts already match, so inserting a letter in the middle of a word leaves the
    // caret there. Only changes from elsewhere, such as clearing, get through.
    if (m_viewModel && m_field->text() != m_viewModel->text()) {
        m_field->setText(m_viewModel->text());
    }
    m_plate->setPlateLook(shown.plate, current.animation);
}

} // namespace PeloxComponents::Kit

#include "moc_StyledSearchField.cpp"
