// A themed capsule search field of fixed height: a magnifier symbol, a plain
// text field and, while there is text, a clear button that fades and shrinks
// out when pressed. The row sits on the glass material or a solid fill
// clipped to the capsule, under a one-point capsule border that grows
// stronger while the field has keyboard focus (solid 0.3 -> 0.6, glass
// 0 -> 0.4). The field's object name is the model's accessibility
// identifier, "styledSearchField" when there is none.
//
// Return starts the owner's asynchronous submit action, which nobody awaits.
// A field can also run a search that yields a result: `onSearch` gets the
// submitted text and hands back how to show its result. Only the latest
// submission's result is shown; a slower, older search that ends after a
// newer one was submitted is dropped, and `isSearching` stays true until the
// latest search has ended. See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Navigation/SearchPlate.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;
class QToolButton;
class QVariantAnimation;

namespace PeloxComponents::Kit {

class FormLineEdit;

struct StyledSearchFieldModel {
    QString placeholder;
    QString searchIconName = QStringLiteral("magnifyingglass");
    QString clearIconName = QStringLiteral("xmark.circle.fill");
    std::optional<QString> accessibilityIdentifier;

    // Placeholder "Search", the default symbols, no identifier.
    static StyledSearchFieldModel default_();
    bool operator==(const StyledSearchFieldModel&) const = default;
};

// The object name of a field whose model carries no identifier.
QString styledSearchFieldIdentifier(const StyledSearchFieldModel& model);

struct StyledSearchFieldTheme {
    ThemeColor backgroundColor;
    ThemeColor borderColor;
    ThemeColor textColor;
    ThemeColor placeholderColor;
    ThemeColor iconColor;
    ThemeFont font;
    // Carried with the theme: the field is always a capsule.
    double cornerRadius = 20;
    double height = 44;
    double horizontalPadding = 16;
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.15);
    bool usesGlassEffect = false;

    static StyledSearchFieldTheme fromTheme(const Theme& theme);
    static StyledSearchFieldTheme default_();
    static StyledSearchFieldTheme bordered();
    static StyledSearchFieldTheme minimal();
    bool operator==(const StyledSearchFieldTheme&) const = default;
};

class StyledSearchFieldViewModel final : public KitViewModel {
public:
    // How to show a search's result; called only for the latest submission.
    using SearchShow = std::function<void()>;
    using Search = std::function<QCoro::Task<SearchShow>(QString text)>;

    explicit StyledSearchFieldViewModel(StyledSearchFieldModel model, QString text = {}, KitAction onSubmit = {},
                                        QObject* parent = nullptr);
    static StyledSearchFieldViewModel* withPlaceholder(const QString& placeholder, QObject* parent = nullptr);

    const StyledSearchFieldModel& model() const { return m_model; }
    const QString& text() const { return m_text; }
    void setText(QString text) { assign(m_text, std::move(text)); }
    bool isFocused() const { return m_isFocused; }
    void setFocused(bool focused) { assign(m_isFocused, focused); }
    // Spaces count as text: nothing trims it.
    bool isEmpty() const { return m_text.isEmpty(); }
    // Empties the text (silently when it already is empty).
    void clear() { setText(QString()); }

    const KitAction& onSubmit() const { return m_onSubmit; }
    // Always signals, even with the same action: actions cannot be compared.
    void setOnSubmit(KitAction action);
    void setOnSearch(Search search);
    bool isSearching() const { return m_isSearching; }
    // The number of submissions so far.
    quint64 submissions() const { return m_submissions; }

    // What Return does: starts the submit action, when there is one, in a
    // task nobody awaits, and the search, when there is one, for the text.
    void submit();

private:
    static QCoro::Task<> runSearch(QPointer<StyledSearchFieldViewModel> self, quint64 submission, Search search,
                                   QString text);

    const StyledSearchFieldModel m_model;
    QString m_text;
    bool m_isFocused = false;
    KitAction m_onSubmit;
    Search m_onSearch;
    bool m_isSearching = false;
    quint64 m_submissions = 0;
};

struct StyledSearchFieldLook {
    QString searchSymbol;
    QString clearSymbol;
    ThemeColor iconColor;
    QString placeholder;
    ThemeColor placeholderColor;
    ThemeFont font;
    ThemeColor textColor;
    double height = 44;
    double horizontalPadding = 16;
    bool showsClear = false;
    SearchPlateLook plate;

    bool operator==(const StyledSearchFieldLook&) const = default;
};

inline constexpr double styledSearchFieldSpacing = 8;
inline constexpr double styledSearchFieldSearchIconSize = 16;
inline constexpr double styledSearchFieldClearIconSize = 14;

// `focused` is the field's own keyboard focus, not the view model's copy.
StyledSearchFieldLook styledSearchFieldLook(const StyledSearchFieldTheme& theme, const StyledSearchFieldModel& model,
                                            const QString& text, bool focused);

class StyledSearchField final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit StyledSearchField(StyledSearchFieldViewModel* viewModel,
                               std::optional<StyledSearchFieldTheme> theme = std::nullopt, QWidget* parent = nullptr);

    StyledSearchFieldViewModel* viewModel() const { return m_viewModel; }
    StyledSearchFieldTheme effective() const;
    StyledSearchFieldLook look() const;
    bool fieldHasFocus() const { return m_focused; }
    QWidget* field() const;
    SearchPlate* plate() const { return m_plate; }
    // Whether the clear button is fading out after a press.
    bool isClearLeaving() const;

    void themeDidChange() override;

private:
    void refresh();
    void pressClear();

    QPointer<StyledSearchFieldViewModel> m_viewModel;
    std::optional<StyledSearchFieldTheme> m_explicitTheme;
    SearchPlate* m_plate;
    QLabel* m_icon;
    FormLineEdit* m_field;
    QToolButton* m_clear;
    QGraphicsOpacityEffect* m_clearFade;
    QVariantAnimation* m_clearLeave;
    bool m_focused = false;
};

} // namespace PeloxComponents::Kit
