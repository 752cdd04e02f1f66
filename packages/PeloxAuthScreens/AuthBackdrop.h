// The further pieces of the sign-in look:
// - ModernAuthBackground: a full-window mesh gradient tinted with the brand
//   colours (AuthLook::backdropMesh), drawn once per size and scheme;
// - ModernAuthContainer: a card with 32 points of padding around its content,
//   lifted off the background by a soft shadow (black at 0.4 in dark, 0.08 in
//   light, radius 24, 12 points down);
// - AuthHeader: the application's logo (or a brand-gradient tile with
//   "sparkles" when no logo image is found) over a title and a subtitle; both
//   fade and rise in once, on a spring, when the header is first shown;
// - ModernSocialAuthRow and ModernSocialButton: square 50-point buttons for
//   Apple, Google and GitHub, one per action given.
// They own no data and call no service. Main thread.
#pragma once

#include "PeloxAuthScreens/AuthComponentLook.h"
#include "PeloxAuthScreens/AuthControls.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace PeloxAuth {

class ModernAuthBackground : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit ModernAuthBackground(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void themeDidChange() override;

private:
    QImage m_cache;
    QString m_cacheKey;
};

class ModernAuthContainer : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // Takes `content` as its child.
    explicit ModernAuthContainer(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    // The card's rectangle inside the widget (the rest is room for the shadow).
    QRectF cardRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content;
};

class AuthHeader : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // `logoImageName` is looked up among the application's images each time
    // the header is drawn; an empty or missing one gives the gradient tile.
    AuthHeader(QString title, QString subtitle, QString logoImageName, QWidget* parent = nullptr);

    // 0 before the entrance, 1 once in place.
    double appearance() const { return m_appearance; }
    // Whether the logo image was found (else the tile is drawn).
    bool showsLogoImage() const;

    // Where an image named `name` is found among the application's images:
    // ":/images/<name>.png", ".svg", then ":/<name>"; empty when none is.
    static QString logoImagePath(const QString& name);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_subtitle;
    QString m_logoImageName;
    double m_appearance = 0;
    Entrance* m_entrance;
};

class ModernSocialButton : public PeloxComponents::Themed<QPushButton> {
    Q_OBJECT
public:
    ModernSocialButton(QString icon, PeloxComponents::ThemeColor color, QWidget* parent = nullptr);

    const QString& icon() const { return m_icon; }
    const PeloxComponents::ThemeColor& symbolColor() const { return m_color; }
    double pressScale() const { return m_press->scale(); }

    QSize sizeHint() const override { return {50, 50}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    PeloxComponents::ThemeColor m_color;
    PressFeedback* m_press;
};

class ModernSocialAuthRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // One button per action given, in the order Apple, Google, GitHub.
    ModernSocialAuthRow(std::function<void()> onApple, std::function<void()> onGoogle, std::function<void()> onGitHub,
                        QWidget* parent = nullptr);

    QList<ModernSocialButton*> buttons() const { return m_buttons; }

private:
    QList<ModernSocialButton*> m_buttons;
};

} // namespace PeloxAuth
