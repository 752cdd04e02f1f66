// Small pieces the three launch forms share: a titled section of a grouped
// form with an optional footer, and a row showing a chosen file's name (or
// "None") with its buttons.
#pragma once

#include <QGroupBox>
#include <QString>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace Corvak {

class StudioLabel;

// A section with a header title and an optional footer below its rows.
class FormSection : public QGroupBox {
    Q_OBJECT
public:
    explicit FormSection(const QString& title, QWidget* parent = nullptr);
    void addRow(QWidget* row);
    void addRow(const QString& label, QWidget* field);
    // A secondary-style note under the rows; an empty text hides it.
    void setFooter(const QString& text);
    StudioLabel* footer() const { return m_footer; }

private:
    QVBoxLayout* m_rows;
    StudioLabel* m_footer;
};

// "Title   name-or-None   [Choose…] [Clear]": the name middle-elided with the
// full path as its tooltip; Clear shows only while a path is set.
class FileRow : public QWidget {
    Q_OBJECT
public:
    FileRow(const QString& title, const QString& chooseAccessibleName, bool clearable, QWidget* parent = nullptr);
    void setPath(const QString& path);
    QPushButton* chooseButton() const { return m_choose; }
    QPushButton* clearButton() const { return m_clear; }
    StudioLabel* nameLabel() const { return m_name; }

signals:
    void chooseRequested();
    void clearRequested();

private:
    StudioLabel* m_name;
    QPushButton* m_choose;
    QPushButton* m_clear;
};

} // namespace Corvak
