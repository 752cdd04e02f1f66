// The design system's look for lists, rows and tables.
//
// BrandListAccessoryButton: the small capsule button of list rows and section
// headers, holding text or a glyph (icon). The capsule is the theme's fill,
// or the accent with on-accent content while selected; a 1-point border in
// the secondary text colour shows under increased contrast (the setting
// only) and is otherwise clear but still laid out. Pressing fades it to 0.7
// with a spring, at once under reduced motion; disabled it draws at 0.45.
//
//     auto* edit = new BrandListAccessoryButton(tr("Edit"));
//     auto* add = BrandListAccessoryButton::icon(QStringLiteral("OvalynCircle"), tr("Add"));
//
// BrandListSelectionToggle: a checkable icon accessory that shows a checkmark
// while on (the mark keeps its space while off), for selecting rows. Its
// accessible name is the caller's label and its description reads "Selected"
// or "Not selected".
//
// Treatments for item views the caller owns; each follows theme changes:
// - brandListTreatment(view): the plain list look: no frame, the theme's
//   surface behind the rows, the body font;
// - brandListRowTreatment(view): rows inset 4 points on the leading and
//   trailing edges with a separator in the theme's separator colour below
//   each row (an item delegate);
// - brandTableTreatment(table): the inset table look: no frame or grid, no
//   alternating row colours, the surface behind, the body font.
// Both select rows in the application's one selection colour
// (selectionColors), which every other list and table of the application
// selects in too, not in the design accent: in the dark theme the accent is a
// pale blue that the on-accent white cannot be read on.
#pragma once

#include "PeloxDesignSystem/DesignThemed.h"
#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

#include <QAbstractButton>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QTableView;

namespace PeloxComponents {
class ResolvedTheme;
}

namespace PeloxDesignSystem {

class MotionAware;

// The application's selection: the palette highlight (the theme's brand fill,
// darkened or lightened until its on-brand text reads on it at 4.5 : 1) with
// its on-brand text, or black or white where that text is not readable on the
// fill (a contrast of at least 3).
struct SelectionColors {
    QColor fill;
    QColor text;
    bool operator==(const SelectionColors&) const = default;
};
SelectionColors selectionColors(const PeloxComponents::ResolvedTheme& theme);

class BrandListAccessoryButton : public DesignThemed<QAbstractButton> {
    Q_OBJECT

public:
    explicit BrandListAccessoryButton(const QString& text, bool selected = false, QWidget* parent = nullptr);
    // An icon-only button; `label` is its accessible name.
    static BrandListAccessoryButton* icon(const QString& glyph, const QString& label, bool selected = false,
                                          QWidget* parent = nullptr);

    ListAccessoryContent content() const { return m_content; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    QString glyph() const { return m_glyph; }
    // The opacity drawn now (the press feedback may be between two values).
    double drawnOpacity() const { return m_opacity; }
    StyleInsets insets() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    BrandListAccessoryButton(ListAccessoryContent content, const QString& text, const QString& glyph, bool selected,
                             QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The glyph's side and whether it shows; the selection toggle keeps a
    // fixed square for its checkmark.
    virtual double glyphSide() const;
    virtual double glyphOpacity() const { return 1; }

private:
    QFont labelFont() const;
    void pressChanged();

    ListAccessoryContent m_content;
    QString m_glyph;
    bool m_selected;
    double m_opacity = 1;
    MotionAware* m_press = nullptr;
};

class BrandListSelectionToggle : public BrandListAccessoryButton {
    Q_OBJECT

public:
    explicit BrandListSelectionToggle(const QString& label, bool on = false, QWidget* parent = nullptr);

protected:
    double glyphSide() const override;
    double glyphOpacity() const override { return isChecked() ? 1 : 0; }

private:
    void stateChanged(bool on);
};

// The separators and insets of the row treatment.
class BrandListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit BrandListRowDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractItemView* m_view;
};

void brandListTreatment(QAbstractItemView* view);
void brandListRowTreatment(QAbstractItemView* view);
void brandTableTreatment(QTableView* table);

} // namespace PeloxDesignSystem
