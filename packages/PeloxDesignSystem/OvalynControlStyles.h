// The design kit's look for five standard controls. Each is the standard Qt
// control with only colours, a font, letter tracking and insets taken from
// the design theme (and handed again when it changes); pressed, hover, focus,
// disabled and contrast looks stay the platform style's.
//
// - OvalynButtonToggle: a push button that stays down while on, tinted with
//   the input tint, in the body font;
// - OvalynCheckbox: a checkbox whose mark takes the theme's secondary colour,
//   in the body font;
// - OvalynProgressBar: a linear progress bar in the input tint, body font;
// - OvalynTextLabel: a title in one of three sizes (OvalynLabelSize), always
//   at the design kit's comfortable sizes (neither the theme's font provider
//   nor its density applies), in the text colour, inset 4 points at the
//   sides and wrapping rather than being cut;
// - OvalynTextEditor: a plain text editor with no bezel or background of its
//   own (whatever lies behind shows through), 24 points from its edges, in
//   the action role at the comfortable size with the input tint.
//
//     auto* notes = new OvalynTextEditor;
//     auto* caption = new OvalynTextLabel(tr("Notes"), OvalynLabelSize::small);
#pragma once

#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxDesignSystem/DesignThemed.h"
#include "PeloxDesignSystem/Tokens/OvalynLabelSize.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace PeloxDesignSystem {

class OvalynButtonToggle : public DesignThemed<QPushButton> {
    Q_OBJECT

public:
    explicit OvalynButtonToggle(const QString& text, QWidget* parent = nullptr);
    void designThemeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLook();
};

class OvalynCheckbox : public DesignThemed<QCheckBox> {
    Q_OBJECT

public:
    explicit OvalynCheckbox(const QString& text, QWidget* parent = nullptr);
    void designThemeDidChange() override;

private:
    void applyLook();
};

class OvalynProgressBar : public DesignThemed<QProgressBar> {
    Q_OBJECT

public:
    explicit OvalynProgressBar(QWidget* parent = nullptr);
    void designThemeDidChange() override;

private:
    void applyLook();
};

class OvalynTextLabel : public DesignLabel {
    Q_OBJECT

public:
    OvalynTextLabel(const QString& title, OvalynLabelSize size, QWidget* parent = nullptr);
    OvalynLabelSize size() const { return m_size; }

private:
    OvalynLabelSize m_size;
};

class OvalynTextEditor : public DesignThemed<QPlainTextEdit> {
    Q_OBJECT

public:
    explicit OvalynTextEditor(QWidget* parent = nullptr);
    void designThemeDidChange() override;

private:
    void applyLook();
};

} // namespace PeloxDesignSystem
