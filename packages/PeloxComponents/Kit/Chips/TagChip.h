// A small capsule label for a keyword: tinted, filled or outlined, with an
// optional symbol. It reacts to clicks only while its view model has a tap
// action. A filled chip's text takes a colour that reads on its fill (at
// least 4.5:1; KitContrast.h). TagGroup shows strings as a scrolling row of
// chips sharing one symbol and style.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QScrollArea>
#include <QStringList>

#include <optional>

class QHBoxLayout;

namespace PeloxComponents::Kit {

struct TagChipModel {
    enum class Style { tinted, filled, outlined };

    QString text;
    std::optional<QString> icon;
    Style style = Style::tinted;
    bool operator==(const TagChipModel&) const = default;
};

struct TagChipTheme {
    ThemeColor tintColor;
    // Carried with the theme; no style draws with it.
    ThemeColor textColor;
    ThemeColor backgroundColor;
    // Carried with the theme; the outlined style draws in the tint.
    ThemeColor borderColor;
    ThemeFont font;
    ThemeFont iconFont = ThemeFont::system(12);
    // Carried with the theme; the outline is always a capsule.
    double cornerRadius = 50;
    double horizontalPadding = 12;
    double verticalPadding = 6;
    bool usesGlassEffect = false;

    static TagChipTheme fromTheme(const Theme& theme);
    static TagChipTheme standard();
};

class TagChipViewModel final : public KitViewModel {
public:
    TagChipViewModel(TagChipModel model, KitAction onTap = {}, QObject* parent = nullptr);

    const TagChipModel& model() const { return m_model; }
    bool hasTapAction() const { return static_cast<bool>(m_onTap); }
    void setOnTap(KitAction onTap);

    // Runs the tap action, when there is one.
    QCoro::Task<> performAction();

private:
    TagChipModel m_model;
    KitAction m_onTap;
};

KitLabelLook tagChipLook(const TagChipTheme& theme, const TagChipModel& model);

class TagChip final : public KitButton {
    Q_OBJECT

public:
    explicit TagChip(TagChipViewModel* viewModel, std::optional<TagChipTheme> theme = std::nullopt,
                     QWidget* parent = nullptr);

    static TagChip* create(QString text, std::optional<QString> icon, TagChipModel::Style style,
                           QWidget* parent = nullptr);

    TagChipViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;

private:
    void followTapAction();

    QPointer<TagChipViewModel> m_viewModel;
    std::optional<TagChipTheme> m_explicitTheme;
};

class TagGroup final : public Themed<QScrollArea> {
    Q_OBJECT

public:
    TagGroup(QStringList tags, std::optional<QString> icon, TagChipModel::Style style, QWidget* parent = nullptr);

    QList<TagChip*> chips() const;
    void themeDidChange() override;

private:
    QWidget* m_row;
    QHBoxLayout* m_layout;
};

} // namespace PeloxComponents::Kit
