// The standard control with which a feature screen switches between its own
// sub-sections: a pop-up menu for more than six values, a segmented row of
// buttons otherwise. The titles are given in declaration order; the selection
// is an index the embedding screen owns (selectedIndex / setSelectedIndex /
// selectionChanged).
#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QComboBox;

namespace Corvak {

class FeatureSectionPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxSegments = 6;

    FeatureSectionPicker(const QString& title, const QStringList& sectionTitles, QWidget* parent = nullptr);

    bool isMenu() const { return m_menu != nullptr; }
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);

signals:
    void selectionChanged(int index);

private:
    QComboBox* m_menu = nullptr;
    QButtonGroup* m_segments = nullptr;
    int m_selected = 0;
};

} // namespace Corvak
