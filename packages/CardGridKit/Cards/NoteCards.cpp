// The quick notes and sticky note cards: a borderless text field in the
// theme's body font on the card's surface.
#include "CardGridKit/Cards/PlanningCards.h"

#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Views/CardChromeMetrics.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <cmath>

using namespace Symbols::Literals;

namespace CardGridCards {

namespace {

// The text field both note cards share. It paints no frame or background of its own, so the card's
// surface shows through, and it takes its font and colours from the theme.
class NoteEditor final : public PeloxComponents::Themed<QPlainTextEdit> {
public:
    NoteEditor() {
        setObjectName(QStringLiteral("noteEditor"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setPlaceholderText(QCoreApplication::translate("CardGridCards", "Jot something down\u2026"));
        // Tab moves on to the next control instead of typing a tab character, so keyboard users
        // can leave the field.
        setTabChangesFocus(true);
        // Without this the document's default margin would indent the text and take space from
        // heights worked out as whole lines.
        document()->setDocumentMargin(0);
        applyTheme();
    }
    // The font and palette are renewed before the base class handles the change.
    void themeDidChange() override {
        applyTheme();
        Themed<QPlainTextEdit>::themeDidChange();
    }
    // Rounded up, so a line spacing of 16.2 counts as 17 pixels and a height of several lines does
    // not fall short.
    int lineHeight() const { return static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing())); }

private:
    void applyTheme() {
        setFont(theme().font(FontRole::body));
        // Starts from the current palette so that roles not set here keep their colours.
        QPalette colours = palette();
        colours.setColor(QPalette::Base, Qt::transparent);
        colours.setColor(QPalette::Text, theme().color(ColorRole::primaryText));
        colours.setColor(QPalette::PlaceholderText, theme().color(ColorRole::tertiaryText));
        setPalette(colours);
        viewport()->setAutoFillBackground(false);
    }
};

double noteTight() {
    return CardGridViews::CardChromeMetrics::stackTight();
}

} // namespace

QuickNotesCard::QuickNotesCard(CardGridKit::CardSize size, std::vector<NoteSummary> recentNotes,
                               std::function<void(const std::string& text)> onSave, QWidget* parent)
    : CardBox(CardGridViews::CardChromeMetrics::stack(), true, parent), m_onSave(std::move(onSave)) {
    setObjectName(QStringLiteral("quickNotesCard"));
    auto* header = row(noteTight());
    header->addWidget(cardHeaderTitle(QCoreApplication::translate("CardGridCards", "Quick Notes")), 1);
    // Counts every note the host passed, not just those listed below, and formats the number for
    // the user's locale.
    auto* count = new CardText(QLocale().toString(static_cast<qlonglong>(recentNotes.size())),
                               {FontRole::caption2, QFont::Medium}, CardTint(ColorRole::secondaryText));
    count->setObjectName(QStringLiteral("quickNotesCount"));
    header->addWidget(count);
    m_save = new CardTextButton(QCoreApplication::translate("CardGridCards", "Save"), {FontRole::caption, QFont::DemiBold},
                                CardTint(ColorRole::tertiaryText));
    m_save->setObjectName(QStringLiteral("quickNotesSave"));
    connect(m_save, &QAbstractButton::clicked, this, &QuickNotesCard::save);
    header->addWidget(m_save);
    body()->addLayout(header);

    auto* editor = new NoteEditor;
    m_editor = editor;
    // Two to four lines, and never less than the size's least height.
    const int lines = editor->lineHeight();
    // `lines` is the height of one line in pixels. With 17 and a least height of 60, the field
    // ranges from max(60, 34) = 60 to max(60, 68) = 68; with a least height of 80 both limits are
    // 80 and the height is fixed.
    editor->setMinimumHeight(std::max(Notes::quickNotesEditorHeight(size), 2 * lines));
    editor->setMaximumHeight(std::max(Notes::quickNotesEditorHeight(size), 4 * lines));
    connect(editor, &QPlainTextEdit::textChanged, this, &QuickNotesCard::updateSave);
    body()->addWidget(editor);

    if (!recentNotes.empty()) {
        auto* list = column(noteTight());
        for (const auto& note : Notes::shownNotes(recentNotes, size)) {
            auto* title = new CardText(QString::fromStdString(Notes::shownTitle(note)), {FontRole::caption},
                                       CardTint(ColorRole::secondaryText));
            title->setObjectName(QStringLiteral("recentNote"));
            title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            list->addWidget(title);
        }
        body()->addLayout(list);
    }
    body()->addStretch(1);
    // Sets the button's first state, since no textChanged has arrived yet. It reads both m_editor
    // and m_save, so it must come after both are created.
    updateSave();
}

bool QuickNotesCard::canSave() const {
    return Notes::hasContent(m_editor->toPlainText().toStdString());
}

// Runs on each text change, so the button's enabled state and its tint change together.
void QuickNotesCard::updateSave() {
    const bool enabled = canSave();
    m_save->setEnabled(enabled);
    m_save->setTint(CardTint(enabled ? ColorRole::brandPrimary : ColorRole::tertiaryText));
}

// Can be called directly as well as by the button, so it tests the text itself. Text that trims to
// nothing is neither reported nor cleared.
void QuickNotesCard::save() {
    const std::string text = Notes::trimmed(m_editor->toPlainText().toStdString());
    if (text.empty()) {
        return;
    }
    if (m_onSave) {
        m_onSave(text);
    }
    // Comes after the callback. Clearing emits textChanged, which leads to updateSave and disables
    // the button again.
    m_editor->clear();
    m_editor->clearFocus();
}

StickyNoteCard::StickyNoteCard(CardGridKit::CardSize size, const QString& text,
                               std::function<void(const std::string& text)> onTextChanged, std::function<void()> onNewNote,
                               QWidget* parent)
    : CardBox(noteTight(), true, parent, Inset::dense),
      m_onTextChanged(std::move(onTextChanged)),
      m_onNewNote(std::move(onNewNote)) {
    setObjectName(QStringLiteral("stickyNoteCard"));
    auto* header = row(noteTight());
    header->addWidget(cardHeaderTitle(QCoreApplication::translate("CardGridCards", "Note")), 1);
    auto* mark = new CardSymbol(QString::fromLatin1("checkmark"_symbol), {FontRole::caption2, QFont::DemiBold},
                                CardTint(ColorRole::tertiaryText));
    mark->setObjectName(QStringLiteral("stickyHasContent"));
    mark->setAccessibleName(QCoreApplication::translate("CardGridCards", "Has content"));
    m_mark = mark;
    header->addWidget(mark);
    // Without a host callback there is no plus at all, rather than one that does nothing.
    if (m_onNewNote) {
        auto* plus = new CardSymbolButton(QString::fromLatin1("plus"_symbol), {FontRole::caption, QFont::DemiBold},
                                          CardTint(ColorRole::brandPrimary));
        plus->setObjectName(QStringLiteral("stickyNewNote"));
        plus->setFixedSize(20, 20);
        plus->setToolTip(QCoreApplication::translate("CardGridCards", "New Note"));
        connect(plus, &QAbstractButton::clicked, this, &StickyNoteCard::startNewNote);
        header->addWidget(plus);
    }
    body()->addLayout(header);
    auto* editor = new NoteEditor;
    m_editor = editor;
    editor->setPlainText(text);
    // Scales with the theme's body font: 5 lines of 17 pixels would ask for at least 85. The
    // stretch given below lets the field grow beyond that.
    editor->setMinimumHeight(Notes::stickyNoteLines(size) * editor->lineHeight());
    // Sets the mark for the initial text by hand, because the handler that later keeps it current
    // is not connected yet. hasContent reads m_editor, so that must be set first.
    mark->setVisible(hasContent());
    // The initial text is not a change; every edit after it is reported.
    connect(editor, &QPlainTextEdit::textChanged, this, [this] {
        m_mark->setVisible(hasContent());
        if (m_onTextChanged) {
            m_onTextChanged(m_editor->toPlainText().toStdString());
        }
    });
    body()->addWidget(editor, 1);
}

bool StickyNoteCard::hasContent() const {
    return Notes::hasContent(m_editor->toPlainText().toStdString());
}

// The host is told first, while the field still holds the old note. Clearing then emits
// textChanged, so onTextChanged receives an empty text after onNewNote.
void StickyNoteCard::startNewNote() {
    if (m_onNewNote) {
        m_onNewNote();
    }
    // Looks at the text after the callback has run. An already empty field is not cleared again,
    // and one holding only spaces is.
    if (!m_editor->toPlainText().isEmpty()) {
        m_editor->clear();
    }
    m_editor->setFocus(Qt::OtherFocusReason);
}

} // namespace CardGridCards
