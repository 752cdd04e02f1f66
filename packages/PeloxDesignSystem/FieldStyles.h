// The design system's text-entry widgets and its switch.
//
// BrandTextField: a text field in a filled box with large rounded corners
// (the theme's control radius when compact, 30 points when comfortable). A
// floating title in the caption font shows above the text while the field
// has focus or holds text, and the box tightens vertically to make room for
// it. A 1.5-point border shows in the input tint while focused, and in the
// text colour under increased contrast (the setting or the design system's
// preview override). lineEdit() is the editor inside; its accessible name is
// the title.
//
//     auto* name = new BrandTextField(tr("Display name"));
//     connect(name->lineEdit(), &QLineEdit::textChanged, model, &Profile::setName);
//
// BrandSearchField: a QLineEdit drawn as a filled capsule with a magnifier
// glyph before the text and, when the caller gives a clear action, a close
// button after it, named "Clear search" for assistive technologies (the
// magnifier is never announced). setClearsText(true) is the usual clear
// action: the button shows while the field holds text and empties it.
//
//     auto* search = new BrandSearchField;
//     search->setPlaceholderText(tr("Search symbols"));
//     search->setClearsText(true);
//
// BrandSwitch: an on/off switch with an optional text before it, its track in
// the theme's accent while on; the knob slides with the theme's feedback
// motion, at once under reduced motion.
#pragma once

#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxDesignSystem/DesignThemed.h"
#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <functional>

class QVBoxLayout;

namespace PeloxDesignSystem {

class MotionAware;

// The focus border both text-field styles draw, for a widget.
FocusBorder currentFocusBorder(const QWidget* field, bool focused);

class BrandTextField : public DesignThemed<QWidget> {
    Q_OBJECT

public:
    explicit BrandTextField(const QString& title, QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return m_edit; }
    QString title() const { return m_titleText; }
    bool showsTitle() const;
    StyleInsets currentInsets() const;
    double cornerRadius() const;

    void designThemeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLook();

    QString m_titleText;
    DesignLabel* m_title = nullptr;
    QLineEdit* m_edit = nullptr;
    QVBoxLayout* m_stack = nullptr;
};

class BrandSearchField : public DesignThemed<QLineEdit> {
    Q_OBJECT

public:
    explicit BrandSearchField(QWidget* parent = nullptr);

    // An empty action removes the clear button.
    void setClearAction(std::function<void()> action);
    // The clear button shows while the field holds text and empties it.
    void setClearsText(bool clears);
    bool hasClearButton() const;
    QAbstractButton* clearButton() const { return m_clear; }
    StyleInsets currentInsets() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void designThemeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyLook();
    void placeClearButton();

    std::function<void()> m_clearAction;
    bool m_clearsText = false;
    QAbstractButton* m_clear = nullptr;
};

class BrandSwitch : public DesignThemed<QAbstractButton> {
    Q_OBJECT

public:
    explicit BrandSwitch(const QString& text = {}, QWidget* parent = nullptr);

    // Where the knob is drawn now, 0 (off) to 1 (on).
    double knobPosition() const { return m_knob; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    double m_knob = 0;
    MotionAware* m_motion = nullptr;
};

} // namespace PeloxDesignSystem
