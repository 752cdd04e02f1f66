/*
 * The dialog builds its widgets once in the constructor, and from then on refreshState() carries
 * the flags, the error text and the draft over to them. The item's result seeds m_draft, the
 * status and notes widgets write their changes into it, and saveFeedback() uploads its pictures
 * before handing status and notes to the save handler. Messages are fetched on the first show and
 * replies are added to the same thread. Uploading, loading and sending are coroutines that can
 * resume after the sheet is gone, so they check a QPointer to it after a co_await before touching
 * members.
 */
#include "QATestingKit/Views/QAFeedbackSheet.h"

#include "QATestingKit/Views/QAAdminResponseSection.h"
#include "QATestingKit/Views/QAMessageThread.h"
#include "QATestingKit/Views/QAThemedParts.h"
#include "QATestingKit/Views/QAViewRules.h"

#include "QATestingKit/services/QATestingService.h"
#include "QATestingKit/services/QATestingViewModel.h"

#include "PeloxDesignSystem/ButtonStyles.h"
#include "PeloxDesignSystem/SegmentedTabBar.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace QATestingKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxDesignSystem::BrandButton;
using PeloxDesignSystem::BrandButtonTreatment;

namespace {

// A spinner that does not claim to know how far the work has got.
QWidget* sheetSpinner(QWidget* parent) {
    auto* busy = new QProgressBar(parent);
    // A range of 0 to 0 puts QProgressBar into its busy animation instead of a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(80, 6);
    return busy;
}

QAText* sheetSectionHeader(const QString& title, QWidget* parent) {
    auto* header = new QAText(title, FontRole::subheadline, roleColor(ColorRole::secondaryText), parent);
    header->setWeight(QFont::DemiBold);
    return header;
}

// Returns the card and hands its layout back through inside, to which the caller adds the
// contents. The gap between rows is half the padding: a padding of 16 gives margins of 16 and a
// spacing of 8.
QASurface* sheetCard(QWidget* parent, QVBoxLayout*& inside, double padding) {
    auto* card = new QASurface(roleColor(ColorRole::secondaryBackground), QACorner::medium, parent);
    inside = new QVBoxLayout(card);
    inside->setContentsMargins(int(padding), int(padding), int(padding), int(padding));
    inside->setSpacing(int(padding / 2));
    return card;
}

} // namespace

// m_draft is built from the member m_itemResult because the parameter itemResult has been moved
// from by then. This needs m_itemResult to be declared before m_draft in the class, since members
// are initialised in declaration order.
QAFeedbackSheet::QAFeedbackSheet(QATestingEnvironment environment, QATestItem item,
                                 std::optional<QATestItemResult> itemResult, SaveHandler onSave, QWidget* parent)
    : QDialog(parent), m_environment(std::move(environment)), m_item(std::move(item)), m_itemResult(std::move(itemResult)),
      m_onSave(std::move(onSave)), m_draft(m_itemResult) {
    setObjectName(QStringLiteral("qaFeedbackSheet"));
    setWindowTitle(tr("Test Feedback"));
    setModal(true);
    setSizeGripEnabled(true);
    resize(560, 720);
    // build() has to come first, as refreshState() dereferences the widgets it creates.
    build();
    refreshState();
}

// A result with an admin response or a flag opens the conversation before there are messages, so
// the tester can write the first reply. Otherwise the area, with the loading spinner inside it,
// stays hidden until m_messages has an entry.
bool QAFeedbackSheet::showsConversation() const {
    return !m_messages.empty() ||
           (m_itemResult && (m_itemResult->adminResponse.has_value() || m_itemResult->isFlagged));
}

// The order in which sections are added to the form is their order on screen. Widgets that change
// later are kept in members for refreshState().
void QAFeedbackSheet::build() {
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const double medium = theme.layout().spacingMedium();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* background = new QASurface(roleColor(ColorRole::primaryBackground), QACorner::small, this);
    background->setRadius(0);
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);
    backgroundLayout->setSpacing(0);
    outer->addWidget(background);

    // The toolbar: Cancel at the cancellation place, the title, Save at the
    // confirmation place, above the scrolling form, so the form's last
    // fields scroll to the sheet's edge instead of ending under the buttons.
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(int(medium * 1.5), int(medium), int(medium * 1.5), int(medium / 2));
    m_cancel = new BrandButton(tr("Cancel"), BrandButtonTreatment::secondary(), background);
    m_cancel->setObjectName(QStringLiteral("qaFeedbackCancel"));
    connect(m_cancel, &QAbstractButton::clicked, this, &QAFeedbackSheet::reject);
    m_save = new BrandButton(tr("Save"), BrandButtonTreatment::prominent(), background);
    m_save->setObjectName(QStringLiteral("qaFeedbackSave"));
    connect(m_save, &QAbstractButton::clicked, this, [this] { saveFeedback(); });
    auto* title = new QAText(tr("Test Feedback"), FontRole::headline, roleColor(ColorRole::primaryText), background);
    title->setAlignment(Qt::AlignCenter);
    toolbar->addWidget(m_cancel);
    toolbar->addWidget(title, 1);
    toolbar->addWidget(m_save);
    backgroundLayout->addLayout(toolbar);

    auto* scroll = new QScrollArea(background);
    scroll->setObjectName(QStringLiteral("qaFeedbackScroll"));
    // The content takes the width of the viewport, which matters because the horizontal scroll bar
    // is turned off and could not reach anything wider.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(int(medium * 1.5), int(medium / 2), int(medium * 1.5), int(medium));
    form->setSpacing(int(theme.layout().spacingLarge()));
    scroll->setWidget(content);
    backgroundLayout->addWidget(scroll, 1);

    // The item.
    QVBoxLayout* inside = nullptr;
    auto* itemCard = sheetCard(content, inside, medium);
    auto* description = new QAText(QString::fromStdString(m_item.description), FontRole::body,
                                   roleColor(ColorRole::primaryText), itemCard);
    description->setObjectName(QStringLiteral("qaFeedbackItem"));
    inside->addWidget(description);
    form->addWidget(itemCard);

    if (m_itemResult && m_itemResult->isFlagged) {
        // A flag without a reason is passed on as an absent value, and the badge then shows its
        // title alone.
        std::optional<QString> reason;
        if (m_itemResult->flaggedReason) {
            reason = QString::fromStdString(*m_itemResult->flaggedReason);
        }
        form->addWidget(new QAFlaggedBadge(reason, content));
    }
    if (m_itemResult && m_itemResult->adminResponse) {
        // The environment's clock decides what now is when one is set; the system clock is the
        // fallback.
        const auto now = m_environment.clock ? m_environment.clock->now() : Clock::SystemClock::shared().now();
        form->addWidget(new QAAdminResponseSection(QString::fromStdString(*m_itemResult->adminResponse),
                                                   m_itemResult->adminRespondedAt, m_itemResult->isResolved, now, content));
    }
    buildConversation(form);

    // The status, as a segmented choice of the five outcomes.
    form->addWidget(sheetSectionHeader(tr("Status"), content));
    m_statusPicker = new PeloxDesignSystem::SegmentedTabBar(content);
    m_statusPicker->setObjectName(QStringLiteral("qaStatusPicker"));
    m_statusPicker->setExpanding(true);
    m_statusPicker->setDrawBase(false);
    // Tabs are added in the order of allTestStatuses, so tab i stands for allTestStatuses[i].
    // Selecting a tab by int(status), here and in setStatus(), also needs the enum values to equal
    // those positions: reordering one without the other would select the wrong outcome.
    for (const auto status : allTestStatuses) {
        const int index = m_statusPicker->addTab(statusTitle(status));
        m_statusPicker->setTabIcon(index, Symbols::icon(QString::fromLatin1(statusSymbol(status)), statusColor(theme, status)));
    }
    m_statusPicker->setCurrentIndex(int(m_draft.status()));
    // Connected after the tabs are in and the draft's status is selected. QTabBar makes the first
    // tab added the current one and emits currentChanged for it, which would otherwise overwrite
    // the draft's status with the first outcome. An index of -1 means no current tab and is
    // ignored.
    connect(m_statusPicker, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0) {
            m_draft.setStatus(allTestStatuses[index]);
        }
    });
    form->addWidget(m_statusPicker);

    // Notes.
    form->addWidget(sheetSectionHeader(tr("Notes"), content));
    m_notes = new QPlainTextEdit(content);
    m_notes->setObjectName(QStringLiteral("qaFeedbackNotes"));
    m_notes->setMinimumHeight(100);
    // Tab moves on to the next field instead of putting a tab character into the notes.
    m_notes->setTabChangesFocus(true);
    m_notes->setFont(theme.font(FontRole::body));
    m_notes->setPlaceholderText(tr("What did you see?"));
    m_notes->setPlainText(m_draft.notes());
    // Copies the text into the draft on each change, so Save reads the draft and not the editor.
    // It is connected after setPlainText(), so filling in the existing notes does not count as an
    // edit.
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { m_draft.setNotes(m_notes->toPlainText()); });
    form->addWidget(m_notes);

    // Spoken feedback comes in through the desktop's own dictation, if any.
    form->addWidget(sheetSectionHeader(tr("Voice Input"), content));
    auto* voice = new QHBoxLayout;
    voice->addWidget(new QASymbol("mic.fill"_symbol, 14, roleColor(ColorRole::primaryText), content));
    voice->addWidget(new QAText(tr("Use keyboard dictation"), FontRole::body, roleColor(ColorRole::primaryText), content), 1);
    form->addLayout(voice);
    form->addWidget(new QAText(tr("Focus the Notes field above and use the system dictation microphone to capture spoken "
                                  "feedback without bundling a separate voice-notes package."),
                               FontRole::caption, roleColor(ColorRole::tertiaryText), content));

    buildScreenshots(form);

    m_error = new QAText(QString(), FontRole::caption, roleColor(ColorRole::error), content);
    m_error->setObjectName(QStringLiteral("qaFeedbackError"));
    form->addWidget(m_error);
    form->addStretch(1);

}

// Spinner, thread, reply field and sending row are created whatever the state of the item, and
// refreshState() chooses which of them show. The form must already be installed on its widget,
// because parentWidget() supplies the parent for the new widgets.
void QAFeedbackSheet::buildConversation(QVBoxLayout* form) {
    auto* content = form->parentWidget();
    m_conversation = new QWidget(content);
    m_conversation->setObjectName(QStringLiteral("qaConversation"));
    auto* column = new QVBoxLayout(m_conversation);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(PeloxComponents::resolvedTheme(this).layout().spacingSmall()));
    m_loadingMessages = new QWidget(m_conversation);
    auto* loading = new QHBoxLayout(m_loadingMessages);
    loading->addStretch(1);
    loading->addWidget(sheetSpinner(m_loadingMessages));
    loading->addStretch(1);
    column->addWidget(m_loadingMessages);
    m_thread = new QAMessageThread(m_conversation);
    column->addWidget(m_thread);
    m_input = new QAMessageInput(tr("Reply to admin..."), m_conversation);
    connect(m_input, &QAMessageInput::sendRequested, this, [this] { sendReply(); });
    column->addWidget(m_input);
    m_sending = new QWidget(m_conversation);
    m_sending->setObjectName(QStringLiteral("qaReplySending"));
    auto* sending = new QHBoxLayout(m_sending);
    sending->setContentsMargins(0, 0, 0, 0);
    sending->addStretch(1);
    sending->addWidget(sheetSpinner(m_sending));
    sending->addWidget(new QAText(tr("Sending..."), FontRole::caption, roleColor(ColorRole::tertiaryText), m_sending));
    sending->addStretch(1);
    column->addWidget(m_sending);
    form->addWidget(m_conversation);
}

void QAFeedbackSheet::buildScreenshots(QVBoxLayout* form) {
    auto* content = form->parentWidget();
    form->addWidget(sheetSectionHeader(tr("Screenshots"), content));
    m_addImages = new BrandButton(tr("Add Screenshots"), BrandButtonTreatment::secondary(), content);
    m_addImages->setObjectName(QStringLiteral("qaAddScreenshots"));
    m_addImages->setIcon(Symbols::icon(QString::fromLatin1("photo.on.rectangle.angled"_symbol),
                                       PeloxComponents::resolvedTheme(this).color(ColorRole::brandPrimary)));
    connect(m_addImages, &QAbstractButton::clicked, this, [this] {
        // A picker set in the environment replaces the file dialog. Either way the chosen paths go
        // through addImageFiles(), which applies the limit.
        const auto pick = m_environment.pickImageFiles ? m_environment.pickImageFiles : pickImageFilesWithDialog;
        addImageFiles(pick(this));
    });
    auto* row = new QHBoxLayout;
    row->addWidget(m_addImages);
    row->addStretch(1);
    form->addLayout(row);
    m_images = new QWidget(content);
    m_images->setObjectName(QStringLiteral("qaScreenshotGrid"));
    new QGridLayout(m_images);
    form->addWidget(m_images);
    auto* hint = new QAText(tr("Up to %1 screenshots can be attached").arg(QAFeedbackDraft::maximumScreenshots),
                            FontRole::caption, roleColor(ColorRole::tertiaryText), content);
    hint->setObjectName(QStringLiteral("qaScreenshotHint"));
    form->addWidget(hint);
}

// Builds the grid anew from the draft on each refresh, so order, names and error marks follow
// m_draft.images() without separate bookkeeping per cell.
void QAFeedbackSheet::refreshImages() {
    auto* grid = static_cast<QGridLayout*>(m_images->layout());
    while (auto* entry = grid->takeAt(0)) {
        delete entry->widget();
        delete entry;
    }
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setSpacing(8);
    int column = 0;
    int row = 0;
    for (const auto& image : m_draft.images()) {
        auto* cell = new QWidget(m_images);
        cell->setObjectName(QStringLiteral("qaScreenshot:") + image.name);
        cell->setFixedWidth(96);
        auto* stack = new QVBoxLayout(cell);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(2);
        auto* tile = new QASurface(roleColor(ColorRole::secondaryBackground), QACorner::small, cell);
        tile->setRadius(8);
        tile->setFixedSize(80, 80);
        if (image.uploadError) {
            tile->setBorder(roleColor(ColorRole::error));
        }
        auto* tileLayout = new QGridLayout(tile);
        tileLayout->setContentsMargins(4, 4, 4, 4);
        tileLayout->addWidget(new QASymbol(image.uploadError ? "exclamationmark.triangle.fill"_symbol : "photo"_symbol, 32,
                                           roleColor(image.uploadError ? ColorRole::error : ColorRole::tertiaryText), tile),
                              0, 0, Qt::AlignCenter);
        // Shares grid cell 0, 0 with the symbol. Being created later, it is stacked above the
        // symbol and receives the clicks in its corner.
        auto* remove = new QASymbolButton("xmark.circle.fill"_symbol, 18, roleColor(ColorRole::secondaryText), tile);
        remove->setObjectName(QStringLiteral("qaRemoveScreenshot"));
        remove->setToolTip(tr("Remove this picture"));
        // A copy for the handler, because image refers into the draft's vector, which can change
        // before the click comes.
        const auto id = image.id;
        connect(remove, &QToolButton::clicked, this, [this, id] { removeImage(id); });
        tileLayout->addWidget(remove, 0, 0, Qt::AlignTop | Qt::AlignRight);
        stack->addWidget(tile);
        auto* name = new QAText(image.name, FontRole::caption2,
                                roleColor(image.uploadError ? ColorRole::error : ColorRole::secondaryText), cell);
        name->setMaximumLines(1);
        // The name is cut to one line, so the tooltip carries the full name, or the upload error
        // when there is one.
        name->setToolTip(image.uploadError.value_or(image.name));
        stack->addWidget(name);
        grid->addWidget(cell, row, column, Qt::AlignLeft | Qt::AlignTop);
        // Columns run from 0 to 4: after the fifth picture column reaches 5 and goes back to 0 in
        // the next row.
        if (++column == 5) {
            column = 0;
            ++row;
        }
    }
    // The unused column 5 takes the spare width, which keeps the cells together at the left.
    grid->setColumnStretch(5, 1);
    m_images->setVisible(!m_draft.images().empty());
}

// Derives visibility, enabled state and texts from the members alone, so it can be called after
// any change and in any order. Code that changes a flag, the error or the pictures has to call it,
// or the sheet keeps showing the old state. Thread and reply field need a result, since messages
// are fetched and sent by its id. During an upload Save, Cancel and adding pictures are disabled.
void QAFeedbackSheet::refreshState() {
    m_conversation->setVisible(showsConversation());
    m_loadingMessages->setVisible(m_isLoadingMessages);
    m_thread->setVisible(!m_isLoadingMessages && m_itemResult.has_value());
    m_input->setVisible(!m_isLoadingMessages && m_itemResult.has_value());
    m_sending->setVisible(m_isSendingReply);
    m_error->setVisible(m_errorMessage.has_value());
    m_error->setText(m_errorMessage.value_or(QString()));
    m_save->setEnabled(!m_isUploading);
    m_save->setText(m_isUploading ? tr("Saving...") : tr("Save"));
    m_cancel->setEnabled(!m_isUploading);
    m_addImages->setEnabled(m_draft.remainingSlots() > 0 && !m_isUploading);
    refreshImages();
}

void QAFeedbackSheet::setError(const QString& text) {
    m_errorMessage = text;
    refreshState();
}

// Empty without a view model or a tester id. loadMessages() passes it to the thread along with the
// messages.
QString QAFeedbackSheet::currentUserId() const {
    if (!m_environment.viewModel || !m_environment.viewModel->testerId()) {
        return {};
    }
    return QString::fromStdString(m_environment.viewModel->testerId()->toString());
}

// Goes through the tab bar so that its currentChanged handler updates the draft. Choosing the tab
// that is already current emits nothing, and the draft holds that status already.
void QAFeedbackSheet::setStatus(QATestStatus status) { m_statusPicker->setCurrentIndex(int(status)); }

// A file that cannot be opened leaves an error and is passed over, while the rest are still
// attached. There is one error text, so a later failure replaces an earlier one, and the message
// about the limit replaces both.
void QAFeedbackSheet::addImageFiles(const QStringList& paths) {
    std::vector<QAAttachedImage> picked;
    for (const auto& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_errorMessage = tr("Failed to load image: ") + file.errorString();
            continue;
        }
        auto data = file.readAll();
        if (data.isEmpty()) {
            continue;
        }
        // The fresh id is what removal and upload marks go by, so the same file picked twice makes
        // two independent entries.
        picked.push_back({Uuid::random(), QFileInfo(path).fileName(), std::move(data), std::nullopt});
    }
    // With 4 screenshots stored, none picked and 3 chosen, the first is attached and leftOut is 2.
    const int leftOut = m_draft.attach(std::move(picked));
    if (leftOut > 0) {
        m_errorMessage = tr("An item holds at most %1 screenshots; %2 of the pictures were not attached.")
                             .arg(QAFeedbackDraft::maximumScreenshots)
                             .arg(leftOut);
    }
    refreshState();
}

void QAFeedbackSheet::removeImage(const Uuid& id) {
    m_draft.remove(id);
    refreshState();
}

QCoro::Task<> QAFeedbackSheet::saveFeedback() {
    // A second Save during an upload ends here, so a picture is not sent twice.
    if (m_isUploading) {
        co_return;
    }
    // The sheet can be destroyed while an upload is awaited. Once self is null no member may be
    // touched, which is why the check comes straight after the co_await.
    QPointer self = this;
    m_isUploading = true;
    m_errorMessage.reset();
    refreshState();
    if (QPointer viewModel = m_environment.viewModel) {
        // A copy, because markUploaded() erases from the draft's own vector inside the loop, and
        // the loop also stays suspended while events go on changing the sheet.
        const auto images = m_draft.images();
        for (const auto& image : images) {
            auto uploaded = co_await viewModel->attachScreenshot(image.data, m_item.id);
            if (!self) {
                co_return;
            }
            if (uploaded) {
                m_uploaded.append(*uploaded);
                m_draft.markUploaded(image.id);
            } else {
                // A failure does not stop the loop. If the second of three pictures fails, the
                // first and third leave the draft, the second stays with its error, and the next
                // Save uploads just that one again.
                m_draft.markFailed(image.id, uploaded.error());
                m_errorMessage = tr("Failed to upload screenshot: ") + uploaded.error();
            }
            refreshState();
            // The view model may have gone during the wait, and the next pass would call through
            // it.
            if (!viewModel) {
                break;
            }
        }
    }
    if (m_environment.viewModel && m_draft.hasFailedUploads()) {
        // Nothing is saved while a picture is still waiting to go up.
        m_isUploading = false;
        refreshState();
        co_return;
    }
    if (m_onSave) {
        m_onSave(m_draft.status(), m_draft.notesForSave());
    }
    m_isUploading = false;
    accept();
}

// Runs for an item that has a result, as messages belong to the result's id. A missing service and
// a failed fetch both end as an error text, and either way the loading flag is cleared at the end
// so the thread and reply field appear.
QCoro::Task<> QAFeedbackSheet::loadMessages() {
    if (!m_itemResult) {
        co_return;
    }
    QPointer self = this;
    m_isLoadingMessages = true;
    refreshState();
    QPointer testing = m_environment.testing;
    if (!testing) {
        m_errorMessage = tr("Failed to load messages: ") + QATestingServiceError::notConfigured().message();
    } else {
        auto fetched = co_await testing->fetchMessages(m_itemResult->id);
        if (!self) {
            co_return;
        }
        if (!fetched) {
            m_errorMessage = tr("Failed to load messages: ") + fetched.error().message();
        } else {
            m_messages = std::move(*fetched);
            // Collects what the tester is now about to see for the first time: messages from the
            // admin without a read time. Of five messages with two such, two ids are sent; with
            // none, the call is left out.
            std::vector<Uuid> unread;
            for (const auto& message : m_messages) {
                if (message.senderRole == "admin" && !message.readAt) {
                    unread.push_back(message.id);
                }
            }
            // The thread is filled before the messages are marked, so a failure to mark adds an
            // error but does not cost the tester the messages.
            m_thread->setMessages(m_messages, currentUserId());
            // The service is checked again because it may have gone while the fetch was awaited.
            if (!unread.empty() && testing) {
                auto marked = co_await testing->markMessageRead(std::move(unread));
                if (!self) {
                    co_return;
                }
                if (!marked) {
                    m_errorMessage = tr("Failed to load messages: ") + marked.error().message();
                }
            }
        }
    }
    m_isLoadingMessages = false;
    refreshState();
}

// Needs a result to attach the reply to, a tester id as its sender, and no other reply under way.
// The text is trimmed first, so "  ok " goes out as "ok" and blanks alone send nothing.
QCoro::Task<> QAFeedbackSheet::sendReply() {
    if (!m_itemResult || !m_environment.viewModel || !m_environment.viewModel->testerId() || m_isSendingReply) {
        co_return;
    }
    const auto trimmed = m_input->text().trimmed();
    if (trimmed.isEmpty()) {
        co_return;
    }
    QPointer self = this;
    m_isSendingReply = true;
    m_input->setText(QString());
    refreshState();
    QPointer testing = m_environment.testing;
    // Starts out as a failure, so without a service the code below takes the same path as a
    // refused message.
    QATestingService::Result<QAMessage> sent = tl::unexpected(QATestingServiceError::notConfigured());
    if (testing) {
        sent = co_await testing->sendMessage(m_itemResult->id, trimmed, *m_environment.viewModel->testerId(),
                                             QStringLiteral("Tester"));
        if (!self) {
            co_return;
        }
    }
    if (sent) {
        // Kept in both places: m_messages feeds showsConversation(), while the thread widget
        // displays the message.
        m_messages.push_back(*sent);
        m_thread->append(*sent);
    } else {
        // The field was emptied when sending began; putting the text back lets the tester try
        // again without retyping it.
        m_input->setText(trimmed);
        m_errorMessage = tr("Failed to send message: ") + sent.error().message();
    }
    m_isSendingReply = false;
    refreshState();
}

// Cancel is connected here and QDialog sends Escape here too, so both do nothing while isBusy()
// holds.
void QAFeedbackSheet::reject() {
    if (isBusy()) {
        return;
    }
    QDialog::reject();
}

// The window's own close button arrives as a close event; ignoring it keeps the sheet open under
// the same condition as reject().
void QAFeedbackSheet::closeEvent(QCloseEvent* event) {
    if (isBusy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void QAFeedbackSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events come again when the sheet is hidden and reopened. The flag is set before the
    // call, so the messages are fetched once per sheet, even if that fetch fails.
    if (!m_loadedMessages) {
        m_loadedMessages = true;
        loadMessages();
    }
}

} // namespace QATestingKit

#include "moc_QAFeedbackSheet.cpp"
