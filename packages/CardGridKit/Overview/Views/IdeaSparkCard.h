#pragma once

// The idea spark card: a nudge, the idea's source, title, body and note
// beside a coloured accent bar, its context chips (one row, or one per line
// when the row does not fit), and, with at least one spark, the position
// counter and the shuffle and open buttons the host offers.

#include <functional>

#include <QWidget>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/IdeaSparkModel.h"
#include "CardGridKit/Views/CardGridSurface.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace CardGridOverview {

// The context chips, laid in one row when they fit the width, else one per line.
class IdeaChipRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit IdeaChipRow(std::vector<IdeaChip> chips, QWidget* parent = nullptr);
    QColor chipColor(IdeaChipRole role) const;
    // True when the last layout stacked the chips.
    bool isStacked() const { return m_stacked; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double rowWidth() const;
    double chipHeight() const;

    std::vector<IdeaChip> m_chips;
    bool m_stacked = false;
};

// The layout both resurfacing cards share.
class ResurfacedCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    ResurfacedCard(ResurfaceContent content, std::function<void()> onOpen, std::function<void()> onShuffle,
                   QWidget* parent = nullptr);
    void themeDidChange() override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor accentColor() const;
    void elideNudge();

    ResurfaceContent m_data;
    std::function<void()> m_onOpen;
    std::function<void()> m_onShuffle;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_panel = nullptr;
    QLabel* m_nudge = nullptr;
    QList<QPair<QLabel*, int>> m_looks;
};

class IdeaSparkCard : public ResurfacedCard {
    Q_OBJECT

public:
    IdeaSparkCard(CardGridKit::CardSize size, const IdeaSparkData& data, std::function<void()> onOpen = {},
                  std::function<void()> onShuffle = {}, QWidget* parent = nullptr);
};

// The someday card: the same layout for an item parked without a deadline,
// in the brand accent.
class SomedayCard : public ResurfacedCard {
    Q_OBJECT

public:
    SomedayCard(CardGridKit::CardSize size, const SomedayData& data, std::function<void()> onOpen = {},
                std::function<void()> onShuffle = {}, QWidget* parent = nullptr);
};

} // namespace CardGridOverview
