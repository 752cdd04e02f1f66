// The seven views the package's screen templates are assembled from, all
// drawn from the current theme (sizes, fonts and colours), re-drawn when it
// changes:
// - PeloxTemplateScreen: a scrolling page on the primary background holding
//   one card (secondary background, large corners, a hairline in the divider
//   colour) at most 520 points wide, centred at the top;
// - PeloxTemplateHeader: symbol badge, upper-cased eyebrow, title, subtitle;
// - PeloxTemplateIcon: a symbol on a circle of the accent surface;
// - PeloxTemplateBanner: an error or success message box across the column,
//   its message wrapping onto as many lines as it needs;
// - PeloxTemplateTextField: a labelled single-line input, plain or masked,
//   whose symbol and border turn to the focus colours while it has focus;
// - PeloxTemplatePrimaryButton: a full-width filled button with a loading
//   state (spinner, no clicks) and a disabled state (dimmed, no clicks);
// - PeloxTemplateSecondaryButton: a full-width outlined button.
// All texts are shown verbatim. Keyboard and content-type hints are kept for
// platforms that use them; the desktop field behaves the same for all.
// Main thread.
#pragma once

#include "PeloxAuthScreens/AuthControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

namespace PeloxDesignSystem {
class MotionAware;
}

namespace PeloxAuth {

enum class PeloxTemplateBannerTone { error, success };
enum class KeyboardBridge { defaultKeyboard, emailAddress, URL };
enum class TextContentTypeBridge { emailAddress, password, newPassword, name, URL };

// What a banner of a tone shows: its symbol and its two theme colours.
struct PeloxTemplateBannerLook {
    QString symbol;
    PeloxComponents::ColorRole foreground;
    PeloxComponents::ColorRole background;
    bool operator==(const PeloxTemplateBannerLook&) const = default;
};
PeloxTemplateBannerLook bannerLook(PeloxTemplateBannerTone tone);

// How the primary button behaves for its two inputs.
struct PeloxTemplatePrimaryButtonState {
    bool showsProgress = false;
    bool isDimmed = false;
    bool reactsToClicks = false;
    bool operator==(const PeloxTemplatePrimaryButtonState&) const = default;
};
PeloxTemplatePrimaryButtonState primaryButtonState(bool isEnabled, bool isLoading);

// A wrapping, plain-text label in a theme font and colour.
class PeloxTemplateText : public PeloxComponents::Themed<QLabel> {
    Q_OBJECT
public:
    PeloxTemplateText(QString text, PeloxComponents::FontRole font, PeloxComponents::ColorRole color,
                      QWidget* parent = nullptr);
    void setColorRole(PeloxComponents::ColorRole color);
    void themeDidChange() override;

private:
    PeloxComponents::FontRole m_font;
    PeloxComponents::ColorRole m_color;
};

class PeloxTemplateScreen : public PeloxComponents::Themed<QScrollArea> {
    Q_OBJECT
public:
    static constexpr int maximumCardWidth = 520;

    // Takes `content` into its card.
    explicit PeloxTemplateScreen(QWidget* content, QWidget* parent = nullptr);

    QWidget* card() const { return m_card; }
    void themeDidChange() override;

private:
    QWidget* m_page;
    QWidget* m_card;
};

class PeloxTemplateIcon : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit PeloxTemplateIcon(QString systemImage, QWidget* parent = nullptr);
    const QString& systemImage() const { return m_systemImage; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_systemImage;
};

class PeloxTemplateHeader : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    PeloxTemplateHeader(QString eyebrow, QString title, QString subtitle, QString systemImage, QWidget* parent = nullptr);

    void setTexts(const QString& eyebrow, const QString& title, const QString& subtitle, const QString& systemImage);
    QString eyebrowText() const;
    QString titleText() const;
    QString subtitleText() const;
    QString systemImage() const;
    void themeDidChange() override;

private:
    PeloxTemplateIcon* m_icon;
    PeloxTemplateText* m_eyebrow;
    PeloxTemplateText* m_title;
    PeloxTemplateText* m_subtitle;
    QString m_eyebrowRaw;
};

class PeloxTemplateBanner : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    PeloxTemplateBanner(QString message, PeloxTemplateBannerTone tone, QWidget* parent = nullptr);

    QString message() const;
    PeloxTemplateBannerTone tone() const { return m_tone; }
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLook();

    PeloxTemplateBannerTone m_tone;
    QLabel* m_symbol;
    PeloxTemplateText* m_message;
};

class PeloxTemplateTextField : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    struct Options {
        QString title;
        QString placeholder;
        QString systemImage;
        bool isSecure = false;
        std::optional<TextContentTypeBridge> textContentType;
        KeyboardBridge keyboard = KeyboardBridge::defaultKeyboard;
    };

    explicit PeloxTemplateTextField(Options options, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* input() const { return m_input; }
    const Options& options() const { return m_options; }
    void setTextContentType(std::optional<TextContentTypeBridge> type) { m_options.textContentType = type; }
    bool isFocused() const { return m_focused; }
    // The row's border now: its width in points (full focus-ring width while
    // focused, half otherwise, animated between the two).
    double borderWidth() const;

    void themeDidChange() override;

signals:
    void textEdited(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLook();
    QRect rowRect() const;

    Options m_options;
    PeloxTemplateText* m_title;
    QWidget* m_row;
    QWidget* m_symbolSlot;
    QLineEdit* m_input;
    bool m_focused = false;
    double m_focusProgress = 0;
    PeloxDesignSystem::MotionAware* m_focusMotion = nullptr;
};

class PeloxTemplatePrimaryButton : public PeloxComponents::Themed<QPushButton> {
    Q_OBJECT
public:
    PeloxTemplatePrimaryButton(QString title, QString systemImage, QWidget* parent = nullptr);

    void setTitle(const QString& title, const QString& systemImage);
    void setLoading(bool loading);
    void setTemplateEnabled(bool enabled);
    bool isLoading() const { return m_isLoading; }
    bool isTemplateEnabled() const { return m_isEnabled; }
    PeloxTemplatePrimaryButtonState state() const { return primaryButtonState(m_isEnabled, m_isLoading); }
    const QString& systemImage() const { return m_systemImage; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    QString m_systemImage;
    bool m_isLoading = false;
    bool m_isEnabled = true;
    AuthSpinner* m_spinner;
};

class PeloxTemplateSecondaryButton : public PeloxComponents::Themed<QPushButton> {
    Q_OBJECT
public:
    PeloxTemplateSecondaryButton(QString title, QString systemImage, QWidget* parent = nullptr);
    const QString& systemImage() const { return m_systemImage; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_systemImage;
};

} // namespace PeloxAuth
