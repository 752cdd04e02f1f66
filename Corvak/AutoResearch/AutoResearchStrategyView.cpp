#include "Corvak/AutoResearch/AutoResearchStrategyView.h"

#include "Corvak/AutoResearch/AutoResearchViewTexts.h"
#include "Corvak/AutoResearch/AutoResearchWidgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// "TITLE  detail" on one baseline: the title monospaced and semibold.
QWidget* sectionHeader(const QString& title, const std::optional<QString>& detail, const QString& name, QWidget* parent) {
    auto* header = new QWidget(parent);
    header->setObjectName(name);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* heading = new AutoResearchText(title, FontRole::subheadline, ColorRole::primaryText, header);
    heading->setMonospaced(true);
    auto font = heading->font();
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    heading->setWordWrap(false);
    row->addWidget(heading, 0, Qt::AlignBaseline);
    if (detail) {
        auto* text = new AutoResearchText(*detail, FontRole::caption, ColorRole::secondaryText, header);
        text->setObjectName(name + QStringLiteral("Detail"));
        text->setWordWrap(false);
        row->addWidget(text, 0, Qt::AlignBaseline);
    }
    row->addStretch(1);
    return header;
}

// The code block's rounded backing in the control-background colour.
class SourceBlock : public PeloxComponents::Themed<QScrollArea> {
public:
    SourceBlock(const QString& source, QWidget* parent) : Themed<QScrollArea>(parent) {
        setObjectName(QStringLiteral("autoResearchStrategySource"));
        setAccessibleName(QStringLiteral("Strategy source"));
        setFixedHeight(420);
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto* text = new AutoResearchText(source, FontRole::callout, ColorRole::primaryText);
        text->setObjectName(QStringLiteral("autoResearchStrategySourceText"));
        text->setMonospaced(true);
        text->setWordWrap(false);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setContentsMargins(12, 12, 12, 12);
        text->adjustSize();
        setWidget(text);
        themeDidChange();
    }
    void themeDidChange() override {
        setStyleSheet(QStringLiteral("QScrollArea#autoResearchStrategySource { background: %1; border-radius: 8px; }"
                                     "QScrollArea#autoResearchStrategySource > QWidget > QWidget { background: transparent; }")
                          .arg(theme().color(ColorRole::secondaryBackground).name(QColor::HexArgb)));
    }
};

} // namespace

AutoResearchStrategyView::AutoResearchStrategyView(const std::optional<Params>& params, const std::optional<std::string>& source,
                                                   bool isLoading, bool failed, const QString& missing, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("autoResearchStrategyView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(sectionHeader(QStringLiteral("PARAMS"), paramsCountDetail(params), QStringLiteral("autoResearchParamsHeader"), this));
    if (params && !params->empty()) {
        column->addWidget(autoResearchParamsTable(*params, this));
    } else {
        column->addWidget(autoResearchMissingRows(isLoading, failed, QStringLiteral("the best attempt's PARAMS"), missing, this));
    }
    column->addWidget(sectionHeader(QStringLiteral("strategy.py"), sourceLinesDetail(source), QStringLiteral("autoResearchSourceHeader"), this));
    if (source && !source->empty()) {
        column->addWidget(new SourceBlock(QString::fromStdString(*source), this));
    } else {
        auto* text = secondaryText(missing, this);
        text->setObjectName(QStringLiteral("autoResearchSourceMissing"));
        column->addWidget(text);
    }
}

AutoResearchProse::AutoResearchProse(const QString& text, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("autoResearchProse"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (const auto& block : proseBlocks(text)) {
        if (block.kind == ProseBlock::Kind::paragraph) {
            auto* paragraph = researchProse(block.text, ColorRole::primaryText, this);
            paragraph->setObjectName(QStringLiteral("autoResearchProseParagraph"));
            column->addWidget(paragraph);
            continue;
        }
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("autoResearchProseTable"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setWidgetResizable(false);
        auto* table = new QWidget;
        auto* grid = new QGridLayout(table);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(4);
        int gridRow = 0;
        int widest = 1;
        for (std::size_t r = 0; r < block.rows.size(); ++r) {
            const auto& cells = block.rows[r];
            widest = std::max(widest, static_cast<int>(cells.size()));
            for (int c = 0; c < cells.size(); ++c) {
                // The cell's size comes from its theme font, which the
                // label keeps through theme changes, so the grid measures
                // the text that is drawn.
                auto* cell = researchProse(proseCellText(cells[c]), ColorRole::primaryText, table, FontRole::caption);
                if (r == 0) {
                    cell->setWeight(QFont::DemiBold);
                }
                cell->setWordWrap(false);
                grid->addWidget(cell, gridRow, c, Qt::AlignLeft | Qt::AlignTop);
            }
            ++gridRow;
            if (r == 0) {
                auto* divider = new QFrame(table);
                divider->setFrameShape(QFrame::HLine);
                divider->setFrameShadow(QFrame::Plain);
                grid->addWidget(divider, gridRow++, 0, 1, -1);
            }
        }
        grid->setColumnStretch(widest, 1);
        table->adjustSize();
        scroll->setWidget(table);
        scroll->setFixedHeight(table->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height());
        column->addWidget(scroll);
    }
}

} // namespace Corvak

#include "moc_AutoResearchStrategyView.cpp"
