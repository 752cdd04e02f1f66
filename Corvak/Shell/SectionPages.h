// A feature screen's sub-sections as pages under the standard section picker
// (FeatureSectionPicker: a segmented row for up to six pages, a menu above).
// The interface follows a tab widget's, so a screen that switched pages with
// tabs keeps its wiring: addTab, count, widget, tabText, currentIndex,
// setCurrentIndex and currentChanged, which fires on every page change, from
// the picker or from code.
#pragma once

#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QStackedWidget;

namespace Corvak {

class FeatureSectionPicker;

class SectionPages : public QWidget {
    Q_OBJECT
public:
    // `title` names the picker for assistive technology ("Price Action View").
    explicit SectionPages(const QString& title, QWidget* parent = nullptr);

    // Appends `page` with `title` and returns its index; the first page added
    // is the one shown.
    int addTab(QWidget* page, const QString& title);
    int count() const;
    QWidget* widget(int index) const;
    QString tabText(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    FeatureSectionPicker* picker() const { return m_picker; }
    // The row the picker stands in, for a screen that adds controls beside it.
    QHBoxLayout* bar() const { return m_bar; }

signals:
    void currentChanged(int index);

private:
    void rebuildPicker();

    QString m_title;
    QStringList m_titles;
    QHBoxLayout* m_bar;
    FeatureSectionPicker* m_picker = nullptr;
    QStackedWidget* m_stack;
};

} // namespace Corvak
