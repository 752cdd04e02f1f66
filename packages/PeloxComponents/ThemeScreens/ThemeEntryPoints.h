// The small views that lead to the theme screens:
// - ThemeEntryRow: a row with a symbol, a title, a subtitle and a chevron;
//   BrowseThemesButton ("Browse Themes", brush in the brand colour) and
//   AIThemeButton ("AI Theme Generator", sparkles in the accent colour) are
//   its two forms;
// - ThemeSettingsSection: an "Appearance" section of those two rows; each
//   opens its screen (the marketplace, the generator) in a window of its own,
//   or hands it to `present` when the host gives one;
// - CurrentThemeIndicator: a capsule with a brand-coloured dot and the name
//   of the theme the widget finds.
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace PeloxComponents {

class ThemeEntryRow final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    ThemeEntryRow(QString symbol, ColorRole symbolColor, QString title, QString subtitle, QWidget* parent = nullptr);

    static ThemeEntryRow* browseThemesButton(QWidget* parent = nullptr);
    static ThemeEntryRow* aiThemeButton(QWidget* parent = nullptr);

    const QString& subtitle() const { return m_subtitle; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    ColorRole m_symbolColor;
    QString m_subtitle;
};

class ThemeSettingsSection final : public QWidget {
    Q_OBJECT

public:
    // Shows a screen the section made; a window of its own when empty.
    using Presenter = std::function<void(QWidget* screen, const QString& title)>;
    // Makes the generator screen (the host chooses its models); the sample
    // replies only when empty.
    using GeneratorFactory = std::function<QWidget*(QWidget* parent)>;

    explicit ThemeSettingsSection(Presenter present = {}, GeneratorFactory makeGenerator = {}, QWidget* parent = nullptr);

    void openMarketplace();
    void openGenerator();

private:
    void show(QWidget* screen, const QString& title);

    Presenter m_present;
    GeneratorFactory m_makeGenerator;
};

class CurrentThemeIndicator final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit CurrentThemeIndicator(QWidget* parent = nullptr);
    QString themeName() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace PeloxComponents
