// A themed one-line search bar: a magnifier symbol, a plain text field and,
// while there is text, a clear button, on a padded plate (glass or a solid
// rounded rectangle with a shadow) whose one-point border fades in while the
// field has keyboard focus. The bar filters nothing itself: it tells its
// owner of every edit, submission (Return), press of the clear button and
// focus change through the view model's four optional callbacks, each after
// the state change it reports:
//
//   edit          searchText = new text     onSearchTextChanged(new text)
//   Return        none                      onSearchCommit()
//   clear button  searchText = ""           onClearTapped(), onSearchTextChanged("")
//   focus change  isFocused = new focus     onFocusChanged(new focus)
//
// Writing searchText or isFocused on the view model calls nothing; the
// view model's isFocused is a copy of the field's focus, so writing it moves
// no focus. The model's accessibility identifier, when set, becomes the
// bar's object name. See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Navigation/SearchPlate.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QToolButton;

namespace PeloxComponents::Kit {

class FormLineEdit;

struct SearchBarModel {
    QString placeholder;
    QString searchIconName = QStringLiteral("magnifyingglass");
    QString clearIconName = QStringLiteral("xmark.circle.fill");
    std::optional<QString> accessibilityIdentifier;

    bool operator==(const SearchBarModel&) const = default;
};

struct SearchBarTheme {
    double cornerRadius = 8;
    double horizontalPadding = 10;
    double verticalPadding = 8;
    double spacing = 8;
    double iconSize = 14;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor iconColor;
    ThemeColor focusBorderColor;
    double focusBorderOpacity = 0.2;
    ThemeFont font;
    ThemeColor shadowColor;
    double shadowRadius = 0;
    QSizeF shadowOffset{0, 0};
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.15);
    bool usesGlassEffect = false;

    static SearchBarTheme fromTheme(const Theme& theme);
    static SearchBarTheme default_();
    static SearchBarTheme filled();
    static SearchBarTheme strongFocus();
    bool operator==(const SearchBarTheme&) const = default;
};

class SearchBarViewModel final : public KitViewModel {
public:
    using TextChanged = std::function<void(const QString&)>;
    using Commit = std::function<void()>;
    using ClearTapped = std::function<void()>;
    using FocusChanged = std::function<void(bool)>;

    SearchBarViewModel(SearchBarModel model, QString searchText = {}, TextChanged onSearchTextChanged = {},
                       Commit onSearchCommit = {}, ClearTapped onClearTapped = {}, FocusChanged onFocusChanged = {},
                       QObject* parent = nullptr);
    // A bar with `placeholder`, the default symbols, empty text and only the
    // text callback (which may be empty).
    static SearchBarViewModel* withPlaceholder(const QString& placeholder, TextChanged onSearchTextChanged = {},
                                               QObject* parent = nullptr);

    const SearchBarModel& model() const { return m_model; }
    const QString& searchText() const { return m_searchText; }
    void setSearchText(QString text) { assign(m_searchText, std::move(text)); }
    bool isFocused() const { return m_isFocused; }
    void setFocused(bool focused) { assign(m_isFocused, focused); }
    // Spaces count as text: nothing trims it.
    bool hasSearchText() const { return !m_searchText.isEmpty(); }

    const TextChanged& onSearchTextChanged() const { return m_onSearchTextChanged; }
    const Commit& onSearchCommit() const { return m_onSearchCommit; }
    const ClearTapped& onClearTapped() const { return m_onClearTapped; }
    const FocusChanged& onFocusChanged() const { return m_onFocusChanged; }

    // What the bar does, in the order of the table above. An edit reports
    // its text even when it equals the stored one.
    void editFromField(const QString& text);
    void commitFromField();
    void clearFromButton();
    void focusFromField(bool focused);

private:
    const SearchBarModel m_model;
    QString m_searchText;
    bool m_isFocused = false;
    const TextChanged m_onSearchTextChanged;
    const Commit m_onSearchCommit;
    const ClearTapped m_onClearTapped;
    const FocusChanged m_onFocusChanged;
};

struct SearchBarLook {
    QString searchSymbol;
    QString clearSymbol;
    ThemeColor iconColor;
    double iconSize = 14;
    QString placeholder;
    ThemeFont font;
    ThemeColor foreground;
    double horizontalPadding = 0;
    double verticalPadding = 0;
    double spacing = 0;
    // The clear button stands in the row exactly while there is text.
    bool showsClear = false;
    SearchPlateLook plate;

    bool operator==(const SearchBarLook&) const = default;
};

// `focused` is the field's own keyboard focus, not the view model's copy.
SearchBarLook searchBarLook(const SearchBarTheme& theme, const SearchBarModel& model, const QString& searchText,
                            bool focused);

class SearchBar final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit SearchBar(SearchBarViewModel* viewModel, std::optional<SearchBarTheme> theme = std::nullopt,
                       QWidget* parent = nullptr);

    SearchBarViewModel* viewModel() const { return m_viewModel; }
    SearchBarTheme effective() const;
    SearchBarLook look() const;
    bool fieldHasFocus() const { return m_focused; }
    QWidget* field() const;
    SearchPlate* plate() const { return m_plate; }

    void themeDidChange() override;

private:
    void refresh();

    QPointer<SearchBarViewModel> m_viewModel;
    std::optional<SearchBarTheme> m_explicitTheme;
    SearchPlate* m_plate;
    QLabel* m_icon;
    FormLineEdit* m_field;
    QToolButton* m_clear;
    bool m_focused = false;
};

} // namespace PeloxComponents::Kit
