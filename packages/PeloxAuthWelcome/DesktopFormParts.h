// What the sign-in, sign-up and password-reset forms of the welcome-style
// flow share: the light card that holds a form (white, or the control
// background in the dark appearance, with the theme's large shadow and
// extra-large corners), the white header above it, the back link below it,
// the plain-text link buttons inside it, and the confirmation line.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace PeloxAuth {

// The card's fill for a colour scheme.
QColor desktopCardFill(const PeloxComponents::ResolvedTheme& theme);

class DesktopFormCard : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit DesktopFormCard(QWidget* parent = nullptr);

    QVBoxLayout* rows() const { return m_rows; }
    // Rows `spacingMedium` apart instead of `spacingLarge`, for a long form
    // that must fit a laptop window.
    void setCompact(bool compact);
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();
    QVBoxLayout* m_rows;
    bool m_compact = false;
};

// A text button in a theme colour and font, without frame.
class ThemedLinkButton : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT
public:
    ThemedLinkButton(const QString& title, PeloxComponents::FontRole font, PeloxComponents::FontWeight weight,
                     PeloxComponents::ColorRole colour, QWidget* parent = nullptr, QString leadingSymbol = {});
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
    PeloxComponents::FontRole m_font;
    PeloxComponents::FontWeight m_weight;
    PeloxComponents::ColorRole m_colour;
    QString m_symbol;
};

namespace DesktopFormParts {

// The header above a card: `symbolArea` (a picture, or a symbol in a circle),
// a bold title1 title and a subheadline subtitle, all white.
QWidget* header(QWidget* symbolArea, const QString& title, const QString& subtitle, QWidget* parent);
// A symbol in white, optionally inside a translucent white circle of `circle` points.
QWidget* symbolBadge(const QString& symbol, int symbolSize, int circle, QWidget* parent);
// The centred "<prompt> <link>" row at the foot of a card, added to `rows`
// (body text in the secondary colour, the link semibold in the brand colour,
// `spacingXS` apart and below the row above); returns the link for wiring.
ThemedLinkButton* addSwitchRow(QVBoxLayout* rows, const QString& prompt, const QString& linkTitle,
                               const PeloxComponents::ResolvedTheme& theme, QWidget* card);
// The foot both account forms end with: the "<prompt> <link>" row closing
// the card (addSwitchRow), the card's `wrapper` added to `layout`, then, one
// medium spacing below, a "Back" link (chevron, caption medium, white at
// 0.8) and the stretch. Each link calls its action only while `busy` says
// the form is not busy. Returns both links for naming and disabling.
struct FormFoot {
    ThemedLinkButton* switchLink = nullptr;
    QAbstractButton* back = nullptr;
};
FormFoot addFormFoot(QVBoxLayout* layout, QWidget* wrapper, QVBoxLayout* rows, QWidget* card, const QString& prompt,
                     const QString& linkTitle, const PeloxComponents::ResolvedTheme& theme, QObject* context,
                     std::function<bool()> busy, std::function<void()> onSwitch, std::function<void()> onBack);
// A check symbol in the success colour and a caption line on a success-tinted panel.
QWidget* confirmationLine(const QString& objectName, QWidget* parent);
void setConfirmationText(QWidget* line, const QString& text);
// Points rounded to whole pixels.
int points(double value);

} // namespace DesktopFormParts

} // namespace PeloxAuth
