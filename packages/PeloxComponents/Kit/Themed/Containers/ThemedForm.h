// The themed form: the caller's form content between an optional title
// (title 3, semibold) and an optional footer text (caption, secondary), its
// controls tinted with the brand colour. The grouped and inset styles put
// the content on a rounded group over the grouped background; the plain
// style puts it straight on the primary background. Scrolling can be
// switched off. The view model's dirty flag is the caller's: nothing in the
// form sets or shows it.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QScrollArea>

#include <optional>

class QLabel;

namespace PeloxComponents::Kit {

struct ThemedFormModel {
    std::optional<QString> title;
    std::optional<QString> footer;
    bool isScrollDisabled = false;
    bool operator==(const ThemedFormModel&) const = default;
};

struct ThemedFormTheme {
    enum class FormStyle { grouped, plain, inset };
    // Carried by the presets; the form's look does not depend on it.
    enum class Spacing { compact, regular, comfortable };

    FormStyle style = FormStyle::grouped;
    Spacing spacing = Spacing::regular;

    static ThemedFormTheme default_();
    static ThemedFormTheme grouped();
    static ThemedFormTheme plain();
    static ThemedFormTheme inset();
    static ThemedFormTheme compact();
    static ThemedFormTheme comfortable();
    static ThemedFormTheme groupedCompact();
    static ThemedFormTheme insetComfortable();
    bool operator==(const ThemedFormTheme&) const = default;
};

class ThemedFormViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedFormViewModel(ThemedFormModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}

    const ThemedFormModel& model() const { return m_model; }
    void setModel(ThemedFormModel model) { assign(m_model, std::move(model)); }
    bool isDirty() const { return m_isDirty; }
    void setDirty(bool value) { assign(m_isDirty, value); }
    void markDirty() { setDirty(true); }
    void markClean() { setDirty(false); }

private:
    ThemedFormModel m_model;
    bool m_isDirty = false;
};

struct ThemedFormLook {
    bool showsTitle = false;
    bool showsFooter = false;
    bool grouped = true;
    bool scrolls = true;
    QFont titleFont;
    QColor titleColor;
    QFont footerFont;
    QColor footerColor;
    QColor tint;
    QColor background;
    QColor groupBackground;
    double cornerRadius = 0;
    double spacing = 0;
};

ThemedFormLook themedFormLook(const ThemedFormModel& model, const ThemedFormTheme& formTheme, const ResolvedTheme& theme);

class ThemedForm final : public Themed<QScrollArea> {
    Q_OBJECT

public:
    ThemedForm(ThemedFormViewModel* viewModel, ThemedFormTheme formTheme, QWidget* content, QWidget* parent = nullptr);
    ThemedForm(std::optional<QString> title, ThemedFormTheme formTheme, QWidget* content, QWidget* parent = nullptr);

    ThemedFormViewModel* viewModel() const { return m_viewModel; }
    ThemedFormLook look() const;
    void themeDidChange() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QPointer<ThemedFormViewModel> m_viewModel;
    ThemedFormTheme m_formTheme;
    QWidget* m_page;
    QLabel* m_title;
    QWidget* m_group;
    QLabel* m_footer;
};

} // namespace PeloxComponents::Kit
