// The themed disclosure group: a header row (chevron, optional symbol, label)
// on the kit's themed surface that expands and collapses the caller's
// content. The expansion lives in the view model; a click on the header (or
// Space or Enter on it) flips it. The style picks the label's font, weight
// and colour and the accent of symbol and chevron; the bordered style pads
// the header and gives it a fill and an outline. A leading chevron indents
// the content by the theme's medium spacing.
#pragma once

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;

namespace PeloxComponents::Kit {

struct ThemedDisclosureGroupModel {
    QString label;
    std::optional<QString> icon;
    bool isExpandedByDefault = false;

    static ThemedDisclosureGroupModel expanded(QString label) { return {std::move(label), std::nullopt, true}; }
    static ThemedDisclosureGroupModel collapsed(QString icon, QString label) {
        return {std::move(label), std::move(icon), false};
    }
    static ThemedDisclosureGroupModel expanded(QString icon, QString label) {
        return {std::move(label), std::move(icon), true};
    }
    bool operator==(const ThemedDisclosureGroupModel&) const = default;
};

struct ThemedDisclosureGroupTheme {
    enum class DisclosureStyle { standard, prominent, subtle, bordered };
    enum class ChevronPosition { leading, trailing };

    DisclosureStyle style = DisclosureStyle::standard;
    ChevronPosition chevronPosition = ChevronPosition::leading;

    static ThemedDisclosureGroupTheme default_();
    static ThemedDisclosureGroupTheme standard();
    static ThemedDisclosureGroupTheme prominent();
    static ThemedDisclosureGroupTheme subtle();
    static ThemedDisclosureGroupTheme bordered();
    static ThemedDisclosureGroupTheme standardTrailing();
    static ThemedDisclosureGroupTheme prominentTrailing();
    bool operator==(const ThemedDisclosureGroupTheme&) const = default;
};

class ThemedDisclosureGroupViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    // Starts expanded when the model says so; later models leave it.
    explicit ThemedDisclosureGroupViewModel(ThemedDisclosureGroupModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)), m_isExpanded(m_model.isExpandedByDefault) {}

    const ThemedDisclosureGroupModel& model() const { return m_model; }
    void setModel(ThemedDisclosureGroupModel model) { assign(m_model, std::move(model)); }
    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool value) { assign(m_isExpanded, value); }
    // Signals on every call.
    void toggle();
    // Signal only when the state changes.
    void expand() { setExpanded(true); }
    void collapse() { setExpanded(false); }

private:
    ThemedDisclosureGroupModel m_model;
    bool m_isExpanded;
};

struct ThemedDisclosureGroupLook {
    QString chevron;
    bool chevronLeads = true;
    std::optional<QString> icon;
    QString label;
    QFont labelFont;
    QColor labelColor;
    QColor accent;
    double headerSpacing = 0;
    double headerPadding = 0;
    double contentIndent = 0;
    bool showsContent = false;
    GlassBackground background;
};

ThemedDisclosureGroupLook themedDisclosureGroupLook(const ThemedDisclosureGroupViewModel& viewModel,
                                                    const ThemedDisclosureGroupTheme& disclosureTheme,
                                                    const ResolvedTheme& theme);

class ThemedDisclosureGroup final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedDisclosureGroup(ThemedDisclosureGroupViewModel* viewModel, ThemedDisclosureGroupTheme disclosureTheme,
                          QWidget* content, QWidget* parent = nullptr);
    // A new view model, collapsed, with the label and the optional symbol.
    ThemedDisclosureGroup(QString label, std::optional<QString> icon, ThemedDisclosureGroupTheme disclosureTheme,
                          QWidget* content, QWidget* parent = nullptr);
    static ThemedDisclosureGroup* expanded(QString label, ThemedDisclosureGroupTheme disclosureTheme, QWidget* content,
                                           QWidget* parent = nullptr);

    ThemedDisclosureGroupViewModel* viewModel() const { return m_viewModel; }
    ThemedDisclosureGroupLook look() const;
    QWidget* header() const { return m_header; }
    void themeDidChange() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QPointer<ThemedDisclosureGroupViewModel> m_viewModel;
    ThemedDisclosureGroupTheme m_disclosureTheme;
    QWidget* m_header;
    QLabel* m_leadingChevron;
    QLabel* m_icon;
    QLabel* m_label;
    QLabel* m_trailingChevron;
    QWidget* m_body;
    QWidget* m_content;
};

} // namespace PeloxComponents::Kit
