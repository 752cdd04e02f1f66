/*
 * Shows an editable note that grows with its text, over a spare area that passes clicks on to the
 * editor and a bottom row with the status and the optional buttons. Typing flows out through
 * `onTextChanged`, while text coming in through `setText` is kept from being reported back. The
 * editor works out its own height from the wrapped text and asks for a new layout whenever the
 * text or the theme changes. The card itself stores no copy of the note: the editor's document is
 * the one source for `text()`.
 */
#include "PeloxPatternKit/Widgets/NoteWidget.h"

#include "PeloxPatternKit/Data/WidgetContentRules.h"
#include "PeloxPatternKit/Widgets/WidgetIconButton.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"

#include "PeloxComponents/Theme/Themed.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxPatternKit {

using namespace Symbols::Literals;
using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

// A borderless plain-text editor in the headline role that is as tall as its
// lines, up to the limit; further lines scroll inside it.
class NoteWidget::Editor : public PeloxComponents::Themed<QPlainTextEdit> {
public:
    Editor(int lineLimit) : m_lineLimit(lineLimit) {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        // Without the document's own margin the text starts closer to the card's content edge.
        document()->setDocumentMargin(0);
        // Neither the viewport nor the editor paints a background, so the card's surface shows
        // through. The transparent base colour in `restyle` serves the same end.
        viewport()->setAutoFillBackground(false);
        setAutoFillBackground(false);
        setAccessibleName(QStringLiteral("Note"));
        // The wanted height depends on the text, so each change makes the layout ask again. This
        // also runs for text set from code.
        connect(this, &QPlainTextEdit::textChanged, this, [this] { updateGeometry(); });
        restyle();
    }

    void themeDidChange() override {
        restyle();
        Themed<QPlainTextEdit>::themeDidChange();
    }

    // As tall as the lines the text wraps to at a width: at least one, at most the limit.
    bool hasHeightForWidth() const override { return true; }
    // Measures the wrapped text in a box too tall to matter and turns its height into a number of
    // lines. With a line spacing of 20, text 60 high is 3 lines; under a limit of 2 the result is
    // 2 * 20 + 4 = 44. An empty editor is measured by its placeholder, so a long hint is given
    // room as well. The limit must be at least 1, or the clamp's bounds would cross.
    int heightForWidth(int width) const override {
        const QFontMetricsF metrics(font());
        const QString text = toPlainText().isEmpty() ? placeholderText() : toPlainText();
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, std::max(width - 4, 1), 1e6),
                                                   Qt::TextWordWrap, text);
        const double lines = std::clamp(std::round(bounds.height() / metrics.lineSpacing()), 1.0,
                                        static_cast<double>(m_lineLimit));
        return static_cast<int>(std::ceil(lines * metrics.lineSpacing())) + 4;
    }
    QSize sizeHint() const override { return {200, heightForWidth(200)}; }
    // The least height is the one for the current width, so the layout does not squeeze the editor
    // below the lines it should show.
    QSize minimumSizeHint() const override { return {40, heightForWidth(width())}; }

private:
    void restyle() {
        const DesignTheme theme = PeloxDesignSystem::designTheme(this);
        setFont(theme.font(DesignTypographyRole::headline));
        QPalette palette = this->palette();
        palette.setColor(QPalette::Text, theme.text);
        palette.setColor(QPalette::PlaceholderText, theme.tertiaryText);
        palette.setColor(QPalette::Base, Qt::transparent);
        setPalette(palette);
        // A new font changes the line spacing, and with it the height.
        updateGeometry();
    }

    int m_lineLimit;
};

NoteWidget::NoteWidget(QString text, std::function<void(const QString&)> onTextChanged, QString placeholder,
                       std::optional<QString> status, bool isStatusError, WidgetBrick brick,
                       std::function<void()> onNew, std::function<void()> onOpenAll, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, nullptr, parent),
      m_editor(new Editor(NoteRules::lineLimit(brick))), m_tapArea(new QWidget), m_onTextChanged(std::move(onTextChanged)) {
    setObjectName(QStringLiteral("noteWidget"));
    m_editor->setObjectName(QStringLiteral("noteEditor"));
    m_editor->setPlaceholderText(placeholder);
    // Set before the connection below is made, so the initial text is not reported as an edit.
    m_editor->setPlainText(text);
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText && m_onTextChanged) {
            m_onTextChanged(m_editor->toPlainText());
        }
    });

    auto* content = new QVBoxLayout(body());
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addWidget(m_editor);
    // The empty part of the card: a click there starts editing.
    m_tapArea->setObjectName(QStringLiteral("noteTapArea"));
    m_tapArea->setMinimumHeight(8);
    m_tapArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The spare area is a plain widget without a click signal; its presses are caught in
    // `eventFilter`.
    m_tapArea->installEventFilter(this);
    // The only stretch in this column, so spare height goes here and the bottom row stays at the
    // card's lower edge.
    content->addWidget(m_tapArea, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    if (status) {
        auto* statusLabel = new WidgetLabel(*status, DesignTypographyRole::caption,
                                            isStatusError ? &DesignTheme::danger : &DesignTheme::secondaryText);
        statusLabel->setObjectName(QStringLiteral("noteStatus"));
        statusLabel->setLineLimit(0);
        bottom->addWidget(statusLabel, 1, Qt::AlignVCenter);
    }
    addFlexibleSpace(bottom, 8);
    if (onNew) {
        auto* newNote = new WidgetIconButton(QString::fromLatin1("plus"_symbol), QStringLiteral("New note"));
        newNote->setObjectName(QStringLiteral("noteNew"));
        // The callback runs first, so it can replace the text through `setText` before the editor
        // takes the focus for typing.
        connect(newNote, &QAbstractButton::clicked, this, [this, onNew] {
            onNew();
            m_editor->setFocus(Qt::OtherFocusReason);
        });
        bottom->addWidget(newNote);
    }
    if (onOpenAll) {
        auto* openAll = new WidgetIconButton(QString::fromLatin1("arrow.up.right"_symbol), QStringLiteral("Open notes"));
        openAll->setObjectName(QStringLiteral("noteOpenAll"));
        connect(openAll, &QAbstractButton::clicked, this, [onOpenAll] { onOpenAll(); });
        bottom->addWidget(openAll);
    }
    content->addLayout(bottom);
}

void NoteWidget::setText(const QString& text) {
    // Setting the same text again would reset the cursor and the undo history. A caller that hands
    // each reported edit straight back therefore does not disturb the typing.
    if (text == m_editor->toPlainText()) {
        return;
    }
    // The editor emits `textChanged` while `setPlainText` is still running, so the flag covers
    // exactly that call. The editor's own handler does not look at the flag, and the height still
    // follows the new text.
    m_settingText = true;
    m_editor->setPlainText(text);
    m_settingText = false;
}

QString NoteWidget::text() const {
    return m_editor->toPlainText();
}

QPlainTextEdit* NoteWidget::editor() const {
    return m_editor;
}

bool NoteWidget::isEditing() const {
    return m_editor->hasFocus();
}

bool NoteWidget::eventFilter(QObject* watched, QEvent* event) {
    // The press is consumed here, so it does not travel on to the card behind the spare area.
    // Other events, and those of other objects, take the base class's path.
    if (watched == m_tapArea && event->type() == QEvent::MouseButtonPress) {
        m_editor->setFocus(Qt::MouseFocusReason);
        return true;
    }
    return WidgetFrame::eventFilter(watched, event);
}

} // namespace PeloxPatternKit

#include "moc_NoteWidget.cpp"
