// The small views settings pages are assembled from, so every page shows the
// same text styles, spacing, icon badges and grouped boxes. They take no style
// parameters: fonts, colours, spacings and radii come from the current theme
// and follow it when it changes; the fixed sizes are the 28-point icon badge
// with its 16-point white symbol and the half-point section border.
//
// - SettingsLabel: a title and an optional subtitle (padded above and below
//   only when there is a subtitle). SettingsCaption: an explanatory note.
// - SettingsSection: rows in one rounded box (no inner padding, no dividers)
//   under an optional header; an empty title still shows an empty header line.
// - SettingsRow: icon badge, title, optional subtitle (at most two lines) and
//   trailing content; SettingsToggleRow ends in a switch, SettingsActionRow is
//   a button as a whole that ends in a chevron, and SettingsInfoRow shows a
//   read-only value the user can select and copy.
//
// Titles, subtitles and values are shown as given; callers translate them.
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QVBoxLayout;

namespace SettingsKit {

class SettingsText;

// The coloured square behind a row's symbol.
class SettingsIconBadge : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    static constexpr int size = 28;
    static constexpr int symbolSize = 16;

    SettingsIconBadge(QString symbol, QColor color, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {size, size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    QColor m_color;
};

// A symbol drawn in a theme colour at a fixed size.
class SettingsSymbol : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    SettingsSymbol(QString symbol, int size, PeloxComponents::ColorRole color, QWidget* parent = nullptr);

    void setColorRole(PeloxComponents::ColorRole color);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    int m_size;
    PeloxComponents::ColorRole m_color;
};

class SettingsLabel : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    SettingsLabel(const QString& title, const std::optional<QString>& subtitle = std::nullopt,
                  QWidget* parent = nullptr);

    void themeDidChange() override;

private:
    QVBoxLayout* m_layout;
    bool m_hasSubtitle;
};

class SettingsCaption : public QWidget {
    Q_OBJECT

public:
    explicit SettingsCaption(const QString& text, QWidget* parent = nullptr);
};

class SettingsSection : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit SettingsSection(const std::optional<QString>& title = std::nullopt, QWidget* parent = nullptr);

    // Adds a row to the box, edge to edge.
    void addRow(QWidget* row);
    QWidget* box() const { return m_box; }

    void themeDidChange() override;

private:
    QVBoxLayout* m_layout;
    QWidget* m_box;
    QVBoxLayout* m_boxLayout;
    SettingsText* m_header = nullptr;
};

class SettingsRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    SettingsRow(const QString& title, const std::optional<QString>& subtitle, const QString& icon,
                const QColor& iconColor, QWidget* content = nullptr, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    // Replaces the trailing content (the old one is deleted).
    void setContent(QWidget* content);

    void themeDidChange() override;

private:
    QHBoxLayout* m_layout;
    QVBoxLayout* m_texts;
    QWidget* m_content;
};

class SettingsToggleRow : public QWidget {
    Q_OBJECT

public:
    SettingsToggleRow(const QString& title, const std::optional<QString>& subtitle, const QString& icon,
                      const QColor& iconColor, bool isOn, QWidget* parent = nullptr);

    bool isOn() const;
    void setOn(bool on);
    QAbstractButton* toggle() const { return m_toggle; }

Q_SIGNALS:
    void toggled(bool on);

private:
    QAbstractButton* m_toggle;
};

class SettingsActionRow : public QWidget {
    Q_OBJECT

public:
    SettingsActionRow(const QString& title, const std::optional<QString>& subtitle, const QString& icon,
                      const QColor& iconColor, std::function<void()> action, QWidget* parent = nullptr);

    // Runs the action once, as a click does.
    void trigger();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_action;
};

class SettingsInfoRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    SettingsInfoRow(const QString& title, const QString& value, QWidget* parent = nullptr);

    void themeDidChange() override;

private:
    QHBoxLayout* m_layout;
};

} // namespace SettingsKit
