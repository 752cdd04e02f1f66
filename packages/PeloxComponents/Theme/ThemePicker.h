// The theme picker: a "Theme" section listing every catalogue entry grouped
// by category (System, Brand, Specialty, Accessibility; empty categories
// left out), one selectable row per entry. The selected id is a two-way
// binding: the section shows a check mark on the row whose id equals it, and
// choosing a row first sets it (selectedThemeIdChanged) and then calls the
// change callback, also when the row was already selected. The catalogue is
// read when the section is built or reloaded.
#pragma once

#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>

namespace PeloxComponents {

class ThemeOptionRow final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    ThemeOptionRow(ThemeLibrary::ThemeEntry entry, bool isSelected, std::function<void()> onSelect,
                   QWidget* parent = nullptr);

    const ThemeLibrary::ThemeEntry& entry() const { return m_entry; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ThemeLibrary::ThemeEntry m_entry;
    bool m_isSelected;
};

class ThemePickerSection final : public QWidget {
    Q_OBJECT

public:
    explicit ThemePickerSection(QString selectedThemeId, std::function<void(const QString&)> onChange = {},
                                ThemeLibrary& library = ThemeLibrary::shared(), QWidget* parent = nullptr);

    const QString& selectedThemeId() const { return m_selectedThemeId; }
    void setSelectedThemeId(const QString& id);
    // Rebuilds the rows from the catalogue.
    void reload();

    QList<ThemeOptionRow*> rows() const { return m_rows; }

signals:
    void selectedThemeIdChanged(const QString& id);

private:
    void choose(const QString& id);

    ThemeLibrary& m_library;
    QString m_selectedThemeId;
    std::function<void(const QString&)> m_onChange;
    QWidget* m_content = nullptr;
    QList<ThemeOptionRow*> m_rows;
};

} // namespace PeloxComponents
