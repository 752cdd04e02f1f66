/*
 * Shows one section's items and turns what the tester does there into calls on the view model. The
 * rows feed two paths: a feedback request opens the sheet, whose save callback ends in
 * saveFeedback, and a touch is remembered in m_currentItem. Separately, a folder watcher that runs
 * only between show and hide leads to the prompt, then to chooseScreenshotAction and, directly or
 * through the item picker, to attachLatestScreenshot. The sheet, prompt and picker delete
 * themselves on closing, so the QPointers to them double as "is it open" flags.
 */
#include "QATestingKit/Views/QATestSectionView.h"

#include "QATestingKit/Views/QAFeedbackSheet.h"
#include "QATestingKit/Views/QAProgressViews.h"
#include "QATestingKit/Views/QAScreenshotItemPicker.h"
#include "QATestingKit/Views/QATestItemRow.h"
#include "QATestingKit/Views/QAThemedParts.h"

#include "QATestingKit/services/QAScreenshotService.h"
#include "QATestingKit/services/QATestableApp.h"
#include "QATestingKit/services/QATestingViewModel.h"

#include "PeloxDesignSystem/ButtonStyles.h"
#include "PeloxDesignSystem/CardSurface.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

// The section is a copy held for the life of the screen, and the rows are built from it once.
// Later changes in the view model reach the progress bar through refreshProgress.
QATestSectionView::QATestSectionView(QATestingEnvironment environment, QATestSection section, QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment)), m_section(std::move(section)) {
    setObjectName(QStringLiteral("qaSectionView"));
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const int large = int(theme.layout().spacingLarge());
    const int medium = int(theme.layout().spacingMedium());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(large, medium, large, large);
    column->setSpacing(large);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    // Optional: a section without this text gets no block, not an empty one.
    if (m_section.howToAccess) {
        auto* block = new QASurface(roleColor(ColorRole::brandPrimary, 0.1), QACorner::medium, content);
        block->setObjectName(QStringLiteral("qaHowToAccess"));
        auto* inside = new QVBoxLayout(block);
        inside->setContentsMargins(medium, medium, medium, medium);
        inside->setSpacing(int(theme.layout().spacingXS()));
        auto* header = new QHBoxLayout;
        header->setSpacing(int(theme.layout().spacingXS()));
        header->addWidget(new QASymbol("mappin.circle.fill"_symbol, 14, roleColor(ColorRole::brandPrimary), block));
        auto* label = new QAText(tr("How to access:"), FontRole::caption, roleColor(ColorRole::secondaryText), block);
        label->setWeight(QFont::DemiBold);
        header->addWidget(label, 1);
        inside->addLayout(header);
        inside->addWidget(new QAText(QString::fromStdString(*m_section.howToAccess), FontRole::body,
                                     roleColor(ColorRole::primaryText), block));
        column->addWidget(block);
    }
    // The button exists only when there is a link to open, so goToFeature normally finds one.
    if (m_section.deepLink) {
        auto* go = new PeloxDesignSystem::BrandButton(tr("Go to Feature"),
                                                      PeloxDesignSystem::BrandButtonTreatment::prominent(), content);
        go->setObjectName(QStringLiteral("qaGoToFeature"));
        go->setIcon(Symbols::icon(QString::fromLatin1("link"_symbol), Qt::white));
        connect(go, &QAbstractButton::clicked, this, &QATestSectionView::goToFeature);
        auto* row = new QHBoxLayout;
        row->addWidget(go);
        row->addStretch(1);
        column->addLayout(row);
    }
    // The bar starts with the current figures because the signals connected below report only what
    // changes afterwards.
    if (m_environment.viewModel) {
        const auto figures = m_environment.viewModel->sectionProgress(m_section);
        m_progress = new QADetailedProgressBar(figures.completed, figures.total, 8, 4, content);
        m_progress->setObjectName(QStringLiteral("qaSectionProgress"));
        column->addWidget(m_progress);
        connect(m_environment.viewModel, &QATestingViewModel::itemResultsChanged, this, &QATestSectionView::refreshProgress);
        connect(m_environment.viewModel, &QATestingViewModel::selectedPlanChanged, this, &QATestSectionView::refreshProgress);
    }

    // Created empty and hidden, so it takes no room in the column until setScreenshotError has
    // something to show.
    m_screenshotErrorText = new QAText(QString(), FontRole::caption, roleColor(ColorRole::error), content);
    m_screenshotErrorText->setObjectName(QStringLiteral("qaScreenshotError"));
    m_screenshotErrorText->hide();
    column->addWidget(m_screenshotErrorText);

    auto* list = new PeloxDesignSystem::ThemedCardSurface(PeloxDesignSystem::CardSurface::Treatment::filled,
                                                          PeloxComponents::EdgeInsets{4, double(medium), 4, double(medium)},
                                                          content);
    list->setObjectName(QStringLiteral("qaItemList"));
    // The surface lays its content out in its own padded column.
    auto* rows = qobject_cast<QVBoxLayout*>(list->layout());
    rows->setSpacing(0);
    // Handed to each row as its way to ask for feedback. Capturing this is sound because the rows
    // are descendants of the screen and go with it.
    const auto request = [this](const QATestItem& item) { openFeedback(item); };
    for (std::size_t index = 0; index < m_section.items.size(); ++index) {
        auto* row = new QATestItemRow(m_section.items[index], m_environment.viewModel, 0, request, list);
        rows->addWidget(row);
        // A group's children report through their own rows.
        for (auto* each : row->findChildren<QATestItemRow*>()) {
            connect(each, &QATestItemRow::touched, this, [this](const QATestItem& item) { m_currentItem = item; });
        }
        // findChildren returns descendants but not the row itself, so the row needs a connection
        // of its own. The item is stored by value, and the latest touch replaces the one before.
        connect(row, &QATestItemRow::touched, this, [this](const QATestItem& item) { m_currentItem = item; });
        // Dividers go between rows only: three items get two, and a single item gets none.
        if (index + 1 < m_section.items.size()) {
            auto* divider = new PeloxDesignSystem::BrandSeparator(Qt::Horizontal, list);
            rows->addWidget(divider);
        }
    }
    column->addWidget(list);
    column->addStretch(1);

    // Without a folder m_watcher stays null, and showEvent and hideEvent then skip their
    // screenshot work. The folder itself is added on showing, not here.
    if (!m_environment.screenshotFolder.isEmpty()) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &QATestSectionView::screenshotsChanged);
    }
}

// Takes a fresh list of known files and starts watching. The check for an empty directory list
// keeps a repeated show event from resetting that list while watching is already under way.
void QATestSectionView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_watcher && m_watcher->directories().isEmpty()) {
        // What is there already is no news.
        m_knownScreenshots = QAScreenshotService::listScreenshots(m_environment.screenshotFolder, 0).value_or(QStringList());
        // If the folder cannot be watched, for instance because it does not exist, the directory
        // list stays empty and the next show tries again.
        m_watcher->addPath(m_environment.screenshotFolder);
    }
}

// Stops watching, which also empties the directory list that showEvent tests. Files added while
// the screen is hidden therefore count as known when it shows again and raise no prompt.
void QATestSectionView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (m_watcher && !m_watcher->directories().isEmpty()) {
        m_watcher->removePaths(m_watcher->directories());
    }
}

// The watcher tells only that the folder changed, not how, so the new listing is compared with the
// last one. With a and b known, a listing of b and c is fresh because of c, while a listing of a
// alone is a removal and raises nothing.
void QATestSectionView::screenshotsChanged() {
    const auto now = QAScreenshotService::listScreenshots(m_environment.screenshotFolder, 0).value_or(QStringList());
    bool fresh = false;
    for (const auto& path : now) {
        fresh = fresh || !m_knownScreenshots.contains(path);
    }
    // Updated even when no prompt follows, so a screenshot taken while the sheet, the prompt or
    // the picker is open is not announced later.
    m_knownScreenshots = now;
    if (fresh && !m_prompt && !m_sheet && !m_picker) {
        showScreenshotPrompt();
    }
}

// Returns at once with the prompt on screen; the answer arrives through buttonClicked. While one
// prompt is open, further calls return that one.
QMessageBox* QATestSectionView::showScreenshotPrompt() {
    if (m_prompt) {
        return m_prompt;
    }
    m_prompt = new QMessageBox(QMessageBox::Question, tr("Attach Screenshot?"),
                               tr("You took a screenshot. Attach it to your test feedback?"), QMessageBox::NoButton, this);
    m_prompt->setObjectName(QStringLiteral("qaScreenshotPrompt"));
    auto* current = m_prompt->addButton(tr("Attach to Current Test"), QMessageBox::AcceptRole);
    current->setObjectName(QStringLiteral("qaAttachToCurrent"));
    // Decided when the prompt is created: until some row has been touched there is no current test
    // to attach to.
    current->setEnabled(m_currentItem.has_value());
    auto* different = m_prompt->addButton(tr("Attach to Different Test"), QMessageBox::ActionRole);
    different->setObjectName(QStringLiteral("qaAttachToDifferent"));
    auto* discard = m_prompt->addButton(tr("Discard"), QMessageBox::RejectRole);
    discard->setObjectName(QStringLiteral("qaDiscardScreenshot"));
    // Makes the Escape key count as Discard.
    m_prompt->setEscapeButton(discard);
    m_prompt->setAttribute(Qt::WA_DeleteOnClose);
    m_prompt->setWindowModality(Qt::WindowModal);
    // Compares button pointers, so whatever is not one of the two attach buttons is treated as
    // discard.
    connect(m_prompt, &QMessageBox::buttonClicked, this, [this, current, different](QAbstractButton* button) {
        chooseScreenshotAction(button == current     ? ScreenshotChoice::attachToCurrent
                               : button == different ? ScreenshotChoice::attachToDifferent
                                                     : ScreenshotChoice::discard);
    });
    m_prompt->show();
    return m_prompt;
}

// Can also be called without a button press, which is why it closes the prompt itself. Discard, a
// missing view model and "current" without a touched item all end here with nothing uploaded.
QCoro::Task<> QATestSectionView::chooseScreenshotAction(ScreenshotChoice choice) {
    if (m_prompt) {
        m_prompt->close();
    }
    QPointer viewModel = m_environment.viewModel;
    if (!viewModel) {
        co_return;
    }
    if (choice == ScreenshotChoice::attachToDifferent) {
        showScreenshotItemPicker();
        co_return;
    }
    if (choice != ScreenshotChoice::attachToCurrent || !m_currentItem) {
        co_return;
    }
    co_await attachLatestScreenshot(m_currentItem->id);
}

// Keeps to one picker at a time and returns null without a view model, since the results it shows
// come from there.
QAScreenshotItemPicker* QATestSectionView::showScreenshotItemPicker() {
    QPointer viewModel = m_environment.viewModel;
    if (!viewModel) {
        return nullptr;
    }
    if (m_picker) {
        m_picker->raise();
        return m_picker;
    }
    // The whole plan when this section is one of the plan's, else this section.
    std::vector<QATestSection> sections{m_section};
    // Sections are matched by id. If this is s2 and the selected plan holds s1, s2 and s3, the
    // picker offers all three; if another plan or none is selected, it offers s2 alone.
    if (const auto& plan = viewModel->selectedPlan();
        plan && std::any_of(plan->sections.begin(), plan->sections.end(),
                            [&](const QATestSection& each) { return each.id == m_section.id; })) {
        sections = plan->sections;
    }
    std::optional<std::string> current;
    if (m_currentItem) {
        current = m_currentItem->id;
    }
    m_picker = new QAScreenshotItemPicker(std::move(sections), viewModel->itemResults(), current, this);
    m_picker->setAttribute(Qt::WA_DeleteOnClose);
    m_picker->setWindowModality(Qt::WindowModal);
    connect(m_picker, &QAScreenshotItemPicker::itemChosen, this,
            [this](const QString& itemId) { attachLatestScreenshot(itemId.toStdString()); });
    // Clears the flag however the dialog ends, by a choice or by cancelling. The QPointer is
    // captured because the view model may be gone by then.
    connect(m_picker, &QDialog::finished, this, [viewModel] {
        if (viewModel) {
            viewModel->setShowItemPickerForScreenshot(false);
        }
    });
    viewModel->setShowItemPickerForScreenshot(true);
    m_picker->show();
    return m_picker;
}

// Takes the id by value because a coroutine keeps a reference parameter only as a reference, and
// the caller's string may be gone after the first wait. No file path is passed in: the newest
// screenshot is looked up now, so it can be a later one than the file that raised the prompt.
QCoro::Task<> QATestSectionView::attachLatestScreenshot(std::string itemId) {
    QPointer viewModel = m_environment.viewModel;
    if (!viewModel) {
        co_return;
    }
    QPointer self = this;
    const QAScreenshotService screenshots(m_environment.screenshotFolder);
    auto latest = co_await screenshots.fetchLatestScreenshot();
    // Either object may have been destroyed during the wait, and both are needed below: the screen
    // for the error text, the view model for the upload.
    if (!self || !viewModel) {
        co_return;
    }
    if (!latest) {
        setScreenshotError(tr("Failed to attach screenshot: ") + latest.error().description());
        co_return;
    }
    auto attached = co_await viewModel->attachScreenshot(*latest, itemId);
    // Only the screen is used from here on, so only it is checked. A success passes an empty text,
    // which removes the message of an earlier failure.
    if (self) {
        setScreenshotError(attached ? QString() : tr("Failed to attach screenshot: ") + attached.error());
    }
}

// Keeps the stored text and the label in step; an empty text means no error and hides the label.
void QATestSectionView::setScreenshotError(const QString& text) {
    m_screenshotError = text;
    m_screenshotErrorText->setText(text);
    m_screenshotErrorText->setVisible(!text.isEmpty());
}

// Recounts from the view model rather than adjusting the old figures, so it may run any number of
// times. The bar is null when the screen was built without a view model.
void QATestSectionView::refreshProgress() {
    if (m_progress && m_environment.viewModel) {
        const auto figures = m_environment.viewModel->sectionProgress(m_section);
        m_progress->setCounts(figures.completed, figures.total);
    }
}

// Does nothing when there is no app to open the link.
void QATestSectionView::goToFeature() {
    if (m_environment.app && m_section.deepLink) {
        m_environment.app->openDeepLink(QString::fromStdString(*m_section.deepLink));
    }
}

// Allows one sheet at a time: a request for another item while a sheet is open raises the open
// one, which keeps its own item.
QAFeedbackSheet* QATestSectionView::openFeedback(const QATestItem& item) {
    if (m_sheet) {
        m_sheet->raise();
        return m_sheet;
    }
    // Stays empty without a view model, and the sheet then opens without an earlier result.
    std::optional<QATestItemResult> result;
    if (m_environment.viewModel) {
        result = m_environment.viewModel->itemResult(item.id);
    }
    m_sheet = new QAFeedbackSheet(m_environment, item, result,
                                  [this, item](QATestStatus status, std::optional<std::string> notes) {
                                      saveFeedback(item, status, std::move(notes));
                                  },
                                  this);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet->setWindowModality(Qt::WindowModal);
    m_sheet->show();
    return m_sheet;
}

// Looks the result up at the moment of saving instead of using the one the sheet was opened with.
// If that had one screenshot and a second was added since, both are passed on. An item for which
// the view model has no result is left alone.
void QATestSectionView::saveFeedback(const QATestItem& item, QATestStatus status, std::optional<std::string> notes) {
    auto* viewModel = m_environment.viewModel;
    if (!viewModel) {
        return;
    }
    const auto stored = viewModel->itemResult(item.id);
    if (!stored) {
        return;
    }
    viewModel->updateItemResult(item.id, status, std::move(notes), stored->voiceMemoUrl, stored->screenshotUrls);
}

} // namespace QATestingKit

#include "moc_QATestSectionView.cpp"
