// The themed section: a header row (the header text in one of three header
// styles and, for a collapsible section, a chevron), the caller's content and
// an optional footer. The content shows while the view model is expanded; a
// click on the header of a collapsible section (or Space or Enter on it)
// toggles that flag. Sections start expanded.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;

namespace PeloxComponents::Kit {

struct ThemedSectionModel {
    std::optional<QString> header;
    std::optional<QString> footer;
    bool isCollapsible = false;
    bool operator==(const ThemedSectionModel&) const = default;
};

struct ThemedSectionTheme {
    // Carried by the presets; only the header style changes the look.
    enum class SectionStyle { standard, grouped, card, minimal };
    enum class HeaderStyle { regular, prominent, subtle };

    SectionStyle style = SectionStyle::standard;
    HeaderStyle headerStyle = HeaderStyle::regular;

    static ThemedSectionTheme default_();
    static ThemedSectionTheme standard();
    static ThemedSectionTheme grouped();
    static ThemedSectionTheme card();
    static ThemedSectionTheme minimal();
    static ThemedSectionTheme prominent();
    static ThemedSectionTheme subtle();
    static ThemedSectionTheme groupedProminent();
    static ThemedSectionTheme cardSubtle();
    bool operator==(const ThemedSectionTheme&) const = default;
};

class ThemedSectionViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedSectionViewModel(ThemedSectionModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    static ThemedSectionViewModel* collapsible(QString header, QObject* parent = nullptr);

    const ThemedSectionModel& model() const { return m_model; }
    void setModel(ThemedSectionModel model) { assign(m_model, std::move(model)); }
    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool value) { assign(m_isExpanded, value); }
    // Flips the expansion of a collapsible section, signalling every flip;
    // does nothing for one that is not collapsible.
    void toggle();

private:
    ThemedSectionModel m_model;
    bool m_isExpanded = true;
};

struct ThemedSectionLook {
    bool showsHeader = false;
    QString header;
    QFont headerFont;
    QColor headerColor;
    // The chevron's symbol; absent for a section that is not collapsible.
    std::optional<QString> chevron;
    QColor chevronColor;
    bool showsContent = true;
    bool showsFooter = false;
    QString footer;
    QFont footerFont;
    QColor footerColor;
};

ThemedSectionLook themedSectionLook(const ThemedSectionViewModel& viewModel, const ThemedSectionTheme& sectionTheme,
                                    const ResolvedTheme& theme);

class ThemedSection final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedSection(ThemedSectionViewModel* viewModel, ThemedSectionTheme sectionTheme, QWidget* content,
                  QWidget* parent = nullptr);
    ThemedSection(std::optional<QString> header, std::optional<QString> footer, ThemedSectionTheme sectionTheme,
                  QWidget* content, QWidget* parent = nullptr);

    ThemedSectionViewModel* viewModel() const { return m_viewModel; }
    ThemedSectionLook look() const;
    void themeDidChange() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QPointer<ThemedSectionViewModel> m_viewModel;
    ThemedSectionTheme m_sectionTheme;
    QWidget* m_headerRow;
    QLabel* m_header;
    QLabel* m_chevron;
    QWidget* m_content;
    QLabel* m_footer;
};

} // namespace PeloxComponents::Kit
