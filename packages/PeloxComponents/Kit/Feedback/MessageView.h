// The kit's inline feedback banner: a status symbol and a text, tinted by one
// of four message types. It has no component theme of its own: every style
// value comes from the theme the view finds when it paints. The full form
// uses the body size for the symbol and the footnote size for the text, the
// compact form the caption size for both and a tighter gap. The text wraps
// over as many lines as it needs and is never cut; the banner takes the
// whole width it is offered. A click reports tapped(), so a host can dismiss
// what the banner says.
//
// MessageOverlay lays a banner over the top edge of a host widget and slides
// it in from the top (and out again) while it fades, over 0.3 seconds, or at
// once under the reduce-motion setting.
#pragma once

#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace PeloxComponents::Kit {

enum class MessageType { success, error, warning, info };

QString messageSymbol(MessageType type);
ThemeColor messageColor(const Theme& theme, MessageType type);

// What a banner shows for a theme.
struct MessageLook {
    QString symbol;
    ThemeColor tint;
    ThemeFont symbolFont;
    ThemeFont textFont;
    // Between symbol and text, and the padding on every edge.
    double gap = 8;
    double cornerRadius = 8;
    ThemeColor fill;
    ThemeColor stroke;

    bool operator==(const MessageLook&) const = default;
};

MessageLook messageLook(const Theme& theme, MessageType type, bool isCompact);

class MessageView final : public Themed<QWidget> {
    Q_OBJECT

public:
    MessageView(QString message, MessageType type, bool isCompact = false, QWidget* parent = nullptr);

    const QString& message() const { return m_message; }
    void setMessage(const QString& message);
    MessageType type() const { return m_type; }
    bool isCompact() const { return m_compact; }
    MessageLook look() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect textRect(int width, int height) const;

    QString m_message;
    MessageType m_type;
    bool m_compact;
};

class MessageOverlay final : public QObject {
    Q_OBJECT

public:
    // The banner sits over `host`, inset by the default padding on the
    // leading and trailing edges; hidden until presented.
    MessageOverlay(QWidget* host, MessageType type);

    void setPresented(bool presented, const QString& message = {});
    bool isPresented() const { return m_presented; }
    MessageView* banner() const { return m_banner; }
    // 0 hidden above the top edge, 1 fully in place.
    double progress() const { return m_progress; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* m_host;
    MessageView* m_banner;
    QVariantAnimation* m_motion;
    bool m_presented = false;
    double m_progress = 0;
};

// One overlay per type, as the hosts name them.
MessageOverlay* successMessage(QWidget* host, const QString& message, bool isPresented);
MessageOverlay* errorMessage(QWidget* host, const QString& message, bool isPresented);
MessageOverlay* warningMessage(QWidget* host, const QString& message, bool isPresented);
MessageOverlay* infoMessage(QWidget* host, const QString& message, bool isPresented);

} // namespace PeloxComponents::Kit
