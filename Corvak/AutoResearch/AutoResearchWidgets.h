// The small pieces every Auto Research view is made of: themed plain-text
// labels, the capsule badge, the error row, the attempt, night and programme
// rows, and the parameters table. Research rows are written by an outside
// loop, so every text from them is shown as plain text.
#pragma once

#include "Corvak/AutoResearch/AutoResearchFormat.h"

#include "AutoResearchKit/AutoResearchJSON.h"
#include "AutoResearchKit/AutoResearchRecords.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QGridLayout;
class QVBoxLayout;

namespace Corvak {

// An abbreviated date and a short time in the user's locale and time zone,
// with the zone's name ("Mar 4, 2026, 2:00 AM EST").
QString autoResearchDateTime(Clock::Instant instant);
// An abbreviated date without a time ("Mar 4, 2026").
QString autoResearchDate(Clock::Instant instant);

// A plain-text label in a theme font and colour, wrapped unless told otherwise.
class AutoResearchText : public PeloxComponents::Themed<QLabel> {
    Q_OBJECT
public:
    AutoResearchText(const QString& text, PeloxComponents::FontRole font = PeloxComponents::FontRole::body,
                     PeloxComponents::ColorRole color = PeloxComponents::ColorRole::primaryText, QWidget* parent = nullptr);
    void themeDidChange() override;
    void setMonospaced(bool monospaced);
    // A weight over the role's own, kept through theme changes.
    void setWeight(QFont::Weight weight);

private:
    PeloxComponents::FontRole m_font;
    PeloxComponents::ColorRole m_color;
    bool m_monospaced = false;
    std::optional<QFont::Weight> m_weight;
};

// Research prose: plain text whose inline http(s) Markdown links open in the
// browser on an explicit click; nothing else in the text is markup.
AutoResearchText* researchProse(const QString& text, PeloxComponents::ColorRole color, QWidget* parent = nullptr,
                                PeloxComponents::FontRole font = PeloxComponents::FontRole::body);

// A secondary-style line: the look of every "nothing here" message.
AutoResearchText* secondaryText(const QString& text, QWidget* parent = nullptr);

// A small capsule with a symbol and a title, both in the tone's colour.
class AutoResearchBadge : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit AutoResearchBadge(AutoResearchBadgeValue value, QWidget* parent = nullptr);
    const AutoResearchBadgeValue& value() const { return m_value; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AutoResearchBadgeValue m_value;
};

// An indeterminate progress bar across the available width.
QWidget* autoResearchProgress(QWidget* parent = nullptr);

// "Couldn't load AutoResearch" over the message (selectable).
QWidget* autoResearchErrorRow(const QString& message, QWidget* parent = nullptr);

// A failure label, a progress bar or the not-archived text.
QWidget* autoResearchMissingRows(bool isLoading, bool failed, const QString& what, const QString& notArchived,
                                 QWidget* parent = nullptr);

// One parameter a row: names ascending, values as display text, monospaced.
QWidget* autoResearchParamsTable(const std::map<std::string, AutoResearchKit::AutoResearchJSON::Value>& params,
                                 QWidget* parent = nullptr);

// A whole-row button: pressing anywhere on it (blank areas too) emits clicked().
class AutoResearchRowButton : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit AutoResearchRowButton(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The compact row of one attempt: number, decision, score, net P&L, trades and description.
AutoResearchRowButton* autoResearchAttemptRow(const AutoResearchKit::AutoResearchAttempt& attempt,
                                              const std::optional<std::string>& scoreKind, QWidget* parent = nullptr);

// One night of the root list, with its best attempt when the caller has it.
// The candidates (their gates) and `now` decide what its verdict and status
// read and whether it carries the "Live" badge.
AutoResearchRowButton* autoResearchNightRow(const AutoResearchKit::AutoResearchNight& night,
                                            const std::optional<AutoResearchKit::AutoResearchAttempt>& best,
                                            const std::vector<AutoResearchKit::AutoResearchCandidate>& candidates,
                                            Clock::Instant now, QWidget* parent = nullptr);

// The programme's verdict, its as-of date and its reason, collapsed until asked.
QWidget* autoResearchProgramRow(const AutoResearchKit::AutoResearchProgram& program, QWidget* parent = nullptr);

// Cards in as many columns of at least `minimumWidth` as the width holds,
// filled row by row, each column as wide as the others.
class AutoResearchCardGrid : public QWidget {
    Q_OBJECT
public:
    AutoResearchCardGrid(int minimumWidth, int spacing, QWidget* parent = nullptr);
    void addCard(QWidget* card);
    int columns() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int columns);

    int m_minimumWidth;
    int m_spacing;
    int m_columns = 0;
    QList<QWidget*> m_cards;
    QGridLayout* m_grid;
};

// Removes and deletes every item of a layout, nested layouts included.
void clearLayout(QLayout* layout);

} // namespace Corvak
