#include "Corvak/AutoResearch/AutoResearchPage.h"

#include "Corvak/AutoResearch/AutoResearchWidgets.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace Corvak {

AutoResearchPage::AutoResearchPage(std::shared_ptr<AutoResearchStore> store, QWidget* parent)
    : Themed<QScrollArea>(parent), m_store(std::move(store)) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("autoResearchPageContent"));
    m_outer = new QVBoxLayout(m_content);
    m_header = new QVBoxLayout;
    m_header->setSpacing(8);
    m_column = new QVBoxLayout;
    m_column->setContentsMargins(0, 0, 0, 0);
    m_outer->addLayout(m_header);
    m_outer->addLayout(m_column, 1);
    setWidget(m_content);
    const auto changes = {&AutoResearchStore::programChanged,        &AutoResearchStore::nightsChanged,
                          &AutoResearchStore::candidatesChanged,     &AutoResearchStore::attemptsChanged,
                          &AutoResearchStore::hasMoreAttemptsChanged, &AutoResearchStore::tradesChanged,
                          &AutoResearchStore::decisionFilterChanged, &AutoResearchStore::searchTextChanged,
                          &AutoResearchStore::errorChanged,          &AutoResearchStore::isLiveChanged,
                          &AutoResearchStore::currentTagChanged,     &AutoResearchStore::isLoadingAttemptsChanged,
                          &AutoResearchStore::pinnedChanged,         &AutoResearchStore::liveRowsChanged};
    for (auto change : changes) {
        connect(m_store.get(), change, this, &AutoResearchPage::scheduleRebuild);
    }
    themeDidChange();
}

int AutoResearchPage::largeSpacing() const {
    return static_cast<int>(theme().theme().layout()->spacingLarge());
}

int AutoResearchPage::extraLargeSpacing() const {
    return static_cast<int>(theme().theme().layout()->spacingXL());
}

void AutoResearchPage::themeDidChange() {
    const int inset = largeSpacing();
    m_outer->setContentsMargins(inset, inset, inset, inset);
    m_outer->setSpacing(extraLargeSpacing());
    m_column->setSpacing(extraLargeSpacing());
}

void AutoResearchPage::scheduleRebuild() {
    if (m_rebuildQueued) {
        return;
    }
    m_rebuildQueued = true;
    QTimer::singleShot(0, this, &AutoResearchPage::rebuildWhenIdle);
}

void AutoResearchPage::rebuildWhenIdle() {
    if (!m_rebuildQueued) {
        return;
    }
    // Redrawing between a press and its release would drop the click: wait
    // until the buttons are up.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(30, this, &AutoResearchPage::rebuildWhenIdle);
        return;
    }
    rebuildNow();
}

void AutoResearchPage::rebuildNow() {
    m_rebuildQueued = false;
    const int scroll = verticalScrollBar()->value();
    clearLayout(m_column);
    rebuild(m_column);
    m_column->addStretch(1);
    verticalScrollBar()->setValue(scroll);
}

} // namespace Corvak

#include "moc_AutoResearchPage.cpp"
