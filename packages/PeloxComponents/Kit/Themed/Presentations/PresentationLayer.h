// What the themed presentations share.
//
// ThemedPresentationBinding: the caller's "is presented" flag, two-way: the
// caller sets it to present or to close; a presentation's own dismiss or
// close buttons, and the closing of an alert or dialog after a choice, set
// it to false. Equal writes are silent.
//
// ThemedPresentationLayer: a presentation shown over the window of the
// presenting widget, as a child of that window: a dimming scrim (or none,
// for a popover) over the whole window that takes every click, and the
// presented card placed centred or at a given rectangle. While it is open
// the keyboard focus stays inside the card (Tab cycles through it) and
// Escape asks to close; when it closes, the focus goes back to where it was.
// A click on the scrim asks to close when the presentation allows it.
//
// ThemedSheetPanel: the frame of a sheet or cover: a toolbar row with the
// title (shown verbatim) and an optional dismiss button (a symbol), then the
// caller's content, centred in all the space the panel offers over the
// content background.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace PeloxComponents::Kit {

class FormSymbolButton;
class ThemedTextLine;

class ThemedPresentationBinding final : public QObject {
    Q_OBJECT

public:
    explicit ThemedPresentationBinding(bool isPresented = false, QObject* parent = nullptr)
        : QObject(parent), m_isPresented(isPresented) {}

    bool isPresented() const { return m_isPresented; }
    void setPresented(bool presented);

signals:
    void presentedChanged(bool isPresented);

private:
    bool m_isPresented;
};

class ThemedPresentationLayer final : public Themed<QWidget> {
    Q_OBJECT

public:
    enum class Scrim { dimmed, clear };

    // Opens over the window of `presenting` at once; `card` becomes its child.
    ThemedPresentationLayer(QWidget* presenting, QWidget* card, Scrim scrim, bool closesOnOutsideClick);
    ~ThemedPresentationLayer() override;

    QWidget* card() const { return m_card; }
    // Where the card goes, in the layer's coordinates; none centres it at
    // its size hint, kept inside the window.
    void setCardPlacement(std::function<QRect(const QRect& window)> place);
    void place();

signals:
    // Escape, or a click outside the card when allowed.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void keepFocusInside(QWidget* now);

    QPointer<QWidget> m_window;
    QWidget* m_card;
    Scrim m_scrim;
    bool m_closesOnOutsideClick;
    QPointer<QWidget> m_focusBefore;
    std::function<QRect(const QRect&)> m_place;
};

struct ThemedSheetPanelLook {
    // None: the platform's window colour.
    std::optional<ColorRole> panelBackground;
    // None: the platform's own corners.
    std::optional<double> cornerRadius;
    ColorRole contentBackground = ColorRole::primaryBackground;
    ColorRole dismissColor = ColorRole::secondaryText;
    FontRole dismissFont = FontRole::title3;
};

class ThemedSheetPanel final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedSheetPanel(QString objectNamePrefix, QWidget* content, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    // None hides the dismiss button.
    void setDismissSymbol(std::optional<QString> symbol);
    void setLook(const ThemedSheetPanelLook& look);
    FormSymbolButton* dismissButton() const { return m_dismiss; }
    QWidget* content() const { return m_content; }
    QSize sizeHint() const override;
    void themeDidChange() override;

signals:
    void dismissClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    ThemedSheetPanelLook m_look;
    std::optional<QString> m_dismissSymbol;
    QLabel* m_title;
    FormSymbolButton* m_dismiss;
    QWidget* m_body;
    QWidget* m_content;
};

// Sheets and covers take the platform's size: their content's wish, at least
// 460 by 320, within the window less a 40-point margin.
QRect themedSheetRect(const QRect& window, const QSize& wanted);

} // namespace PeloxComponents::Kit
