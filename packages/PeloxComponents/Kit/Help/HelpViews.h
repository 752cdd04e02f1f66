// The help kit's views, over the global theme (no component theme):
//   - PeloxHelpButton: a small question mark that carries the definition's
//     summary as its tooltip and opens a popover with the full text; without
//     a definition it shows nothing and takes no space;
//   - PeloxHelpPopover: the popover's content, the title and up to four
//     labelled sections (Meaning, Calculation, Source, Operator Action; a
//     section whose text is absent or empty is left out);
//   - PeloxHelpTitleRow: a one-line label with a symbol, then a help button,
//     for headings of metrics, fields and panels.
#pragma once

#include "PeloxComponents/Kit/Help/HelpCatalog.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <optional>

class QFrame;

namespace PeloxComponents::Kit {

class KitText;

// The edge of the popover that points at its button.
enum class HelpArrowEdge { top, bottom, leading, trailing };

struct HelpPopoverSection {
    QString label;
    QString text;
    bool operator==(const HelpPopoverSection&) const = default;
};

// The sections the popover shows, in their fixed order.
QList<HelpPopoverSection> helpPopoverSections(const PeloxHelpDefinition& definition);
// What assistive technologies announce for the button: "About <title>".
QString helpButtonAccessibleName(const PeloxHelpDefinition& definition);

// Where the popover of `size` goes for a button at `anchor` (global
// coordinates), kept inside `screen`: below the button for the top edge,
// above it for the bottom edge, beside it for the side edges.
QRect helpPopoverGeometry(const QRect& anchor, const QSize& size, HelpArrowEdge edge, const QRect& screen);

class PeloxHelpPopover final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit PeloxHelpPopover(PeloxHelpDefinition definition, QWidget* parent = nullptr);
    const PeloxHelpDefinition& definition() const { return m_definition; }
    void themeDidChange() override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    PeloxHelpDefinition m_definition;
    KitText* m_title;
    QList<std::pair<KitText*, KitText*>> m_sections;
};

class PeloxHelpButton final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    explicit PeloxHelpButton(std::optional<PeloxHelpDefinition> definition,
                             HelpArrowEdge arrowEdge = HelpArrowEdge::top, QWidget* parent = nullptr);

    static QString componentIdentifier() { return QStringLiteral("pelox-help-button"); }
    const std::optional<PeloxHelpDefinition>& definition() const { return m_definition; }
    void setDefinition(std::optional<PeloxHelpDefinition> definition);
    HelpArrowEdge arrowEdge() const { return m_arrowEdge; }
    bool isPresented() const { return m_popup != nullptr && m_popupVisible; }
    // The open popover's window, while presented.
    QWidget* popoverWindow() const;
    void present();
    void dismiss();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    std::optional<PeloxHelpDefinition> m_definition;
    HelpArrowEdge m_arrowEdge;
    QPointer<QFrame> m_popup;
    bool m_popupVisible = false;
};

class PeloxHelpTitleRow final : public Themed<QWidget> {
    Q_OBJECT

public:
    PeloxHelpTitleRow(QString title, QString systemImage, std::optional<PeloxHelpDefinition> definition,
                      std::optional<ThemeColor> iconTint = std::nullopt, QWidget* parent = nullptr);

    static QString componentIdentifier() { return QStringLiteral("pelox-help-title-row"); }
    // The sample row the kit's gallery shows.
    static PeloxHelpTitleRow* registryPreview(QWidget* parent = nullptr);
    static PeloxHelpDefinition previewDefinition();

    PeloxHelpButton* button() const { return m_button; }
    void themeDidChange() override;

private:
    void restyle();

    std::optional<ThemeColor> m_iconTint;
    KitText* m_label;
    PeloxHelpButton* m_button;
};

} // namespace PeloxComponents::Kit
