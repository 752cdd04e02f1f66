// Three small styles of the design system.
//
// BrandDisclosureGroup: a header row with the group's label (body font) and,
// at the trailing end, a chevron button in the secondary icon-button look;
// clicking the chevron (or within 2 points of it) shows or hides the content
// below, with a spring unless motion is reduced. The chevron points up while
// expanded and down while collapsed, in the small glyphs and a 20-point
// square at the small and mini control sizes (24 otherwise). Assistive
// technologies read the chevron by the group's label, with the checked state
// and the value "Expanded"/"Collapsed" and the hint "Collapse
// details"/"Expand details"; the header label is not read again. Disabling
// the group disables the chevron.
//
//     auto* advanced = new BrandDisclosureGroup(tr("Advanced"), advancedPanel);
//     advanced->setExpanded(settings.showAdvanced());
//
// BrandFormRow: a form row, the label leading and the value trailing, in the
// theme's body font with the accent as tint.
//
//     form->addWidget(new BrandFormRow(tr("Risk profile"), riskPicker));
//
// BrandTextLabel: a title alone, centred, wrapping onto more lines rather
// than being cut, inset 4 points at the sides; the font and tracking follow
// the control size (caption at small and mini, body at regular, action at
// large and extra large) and the text dims to the tertiary colour while
// disabled.
#pragma once

#include "PeloxDesignSystem/ButtonStyles.h"
#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxDesignSystem/DesignThemed.h"

#include <QWidget>

namespace PeloxDesignSystem {

class MotionAware;

class BrandDisclosureGroup : public DesignThemed<QWidget> {
    Q_OBJECT

public:
    BrandDisclosureGroup(const QString& label, QWidget* content, BrandButtonSizing sizing = BrandButtonSizing::app,
                         QWidget* parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    ControlSize controlSize() const { return m_size; }
    void setControlSize(ControlSize size);

    BrandButton* chevronButton() const { return m_chevron; }
    QWidget* content() const { return m_content; }
    QString accessibilityValue() const;
    QString accessibilityHint() const;

signals:
    void expandedChanged(bool expanded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateChevron();
    void revealed(double amount);

    QWidget* m_header = nullptr;
    DesignLabel* m_label = nullptr;
    BrandButton* m_chevron = nullptr;
    QWidget* m_content;
    ControlSize m_size = ControlSize::regular;
    bool m_expanded = false;
    MotionAware* m_motion = nullptr;
};

class BrandFormRow : public DesignThemed<QWidget> {
    Q_OBJECT

public:
    BrandFormRow(const QString& label, QWidget* value, QWidget* parent = nullptr);

    DesignLabel* label() const { return m_label; }
    QWidget* value() const { return m_value; }

    void designThemeDidChange() override;

private:
    void applyLook();

    DesignLabel* m_label;
    QWidget* m_value;
};

class BrandTextLabel : public DesignLabel {
    Q_OBJECT

public:
    explicit BrandTextLabel(const QString& title, ControlSize size = ControlSize::regular, QWidget* parent = nullptr);

    ControlSize controlSize() const { return m_size; }
    void setControlSize(ControlSize size);

private:
    ControlSize m_size;
};

} // namespace PeloxDesignSystem
