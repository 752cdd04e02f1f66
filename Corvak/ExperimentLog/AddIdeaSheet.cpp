/*
 * Builds the sheet in which a new experiment idea is written down. The constructor gives EditSheet
 * an empty draft, a validation function, the save callback and a builder that turns a draft
 * binding into the form. The form's text fields and kind box start from the draft's values, and
 * each later edit is written back through the binding's modify. After that the flow is one way:
 * the widgets do not reread the draft, so a change made to it elsewhere would not appear in them.
 */
#include "Corvak/ExperimentLog/AddIdeaSheet.h"

#include "platform/Coding/Enumeration.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpacerItem>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace Corvak {

using ExperimentLogKit::ExperimentLogEntry;
using ExperimentLogKit::IdeaDraft;
using Binding = PeloxPatternKit::DraftBinding<IdeaDraft>;

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* sectionHeading(const QString& text, QWidget* parent) {
    auto* heading = new QLabel(text, parent);
    auto font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

// The initial text is set in the constructor, before the connection, so filling the field does not
// report a change. The parent is the connection's context, which ends the callback when the parent
// is destroyed.
QLineEdit* lineField(const QString& objectName, const std::string& value, const QString& prompt, QWidget* parent,
                     std::function<void(const QString&)> changed) {
    auto* field = new QLineEdit(fromUtf8(value), parent);
    field->setObjectName(objectName);
    field->setPlaceholderText(prompt);
    QObject::connect(field, &QLineEdit::textChanged, parent, std::move(changed));
    return field;
}

// A text area that grows with its text between `minimumLines` and `maximumLines`.
QPlainTextEdit* textArea(const QString& objectName, const std::string& value, int minimumLines, int maximumLines,
                         QWidget* parent, std::function<void(const QString&)> changed) {
    auto* field = new QPlainTextEdit(fromUtf8(value), parent);
    field->setObjectName(objectName);
    // Tab moves to the next field instead of typing a tab character.
    field->setTabChangesFocus(true);
    // Height for a number of text lines: the lines themselves, the document margin and the frame
    // counted twice for top and bottom, the contents margins and 2 spare pixels. With a line
    // spacing of 16, a margin of 4, a frame of 1 and no contents margins, 3 lines need 48 + 8 + 2
    // + 2 = 60.
    const auto lines = [field](int count) {
        const auto margins = field->contentsMargins();
        return field->fontMetrics().lineSpacing() * count + 2 * static_cast<int>(field->document()->documentMargin()) +
               2 * field->frameWidth() + margins.top() + margins.bottom() + 2;
    };
    // Visual lines, wrapped ones included, as the document's layout has placed them.
    const auto fit = [field, lines, minimumLines, maximumLines] {
        int shown = 0;
        for (auto block = field->document()->begin(); block.isValid(); block = block.next()) {
            // A block not laid out yet reports no lines, so each block counts as at least one.
            shown += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
        }
        // With limits of 3 and 8, one line still gets the height of 3, and twelve lines get the
        // height of 8 and scroll.
        field->setFixedHeight(lines(std::clamp(shown, minimumLines, maximumLines)));
    };
    // Gives a first height at once; wrapped lines may not be placed yet, and the queued call below
    // corrects it.
    fit();
    // The size changes with the text and with the width the lines wrap at.
    // Queued, so every block has its lines placed by the time they are counted.
    QObject::connect(field->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, field,
                     fit, Qt::QueuedConnection);
    // This signal carries no text, unlike QLineEdit's, so the text is read from the field.
    QObject::connect(field, &QPlainTextEdit::textChanged, parent,
                     [field, changed = std::move(changed)] { changed(field->toPlainText()); });
    return field;
}

// The returned widget has no parent, so the caller must take ownership of it.
QWidget* ideaFields(const std::vector<ExperimentLogEntry>& buildsOn, Binding draft) {
    auto* fields = new QWidget;
    // One form, so every label lines up; the section headings span its columns.
    auto* form = new QFormLayout(fields);
    form->setContentsMargins(0, 0, 0, 0);

    // Turns a pointer to one of the draft's string members into a callback that stores the field's
    // text there. Each callback holds its own copy of the binding, since it runs long after this
    // function has returned.
    const auto set = [draft](auto member) {
        return [draft, member](const QString& text) {
            draft.modify([&](IdeaDraft& value) { value.*member = text.toStdString(); });
        };
    };

    form->addRow(sectionHeading(QStringLiteral("Idea"), fields));
    form->addRow(QStringLiteral("Title"),
                 lineField(QStringLiteral("ideaTitle"), draft.value().title, {}, fields, set(&IdeaDraft::title)));
    form->addRow(QStringLiteral("What you expect, and why"),
                 textArea(QStringLiteral("ideaHypothesis"), draft.value().hypothesis, 3, 8, fields,
                          set(&IdeaDraft::hypothesis)));
    form->addRow(QStringLiteral("The one change"), textArea(QStringLiteral("ideaChange"), draft.value().change, 1, 4,
                                                            fields, set(&IdeaDraft::change)));

    form->addRow(sectionHeading(QStringLiteral("How to test it"), fields));
    auto* kind = new QComboBox(fields);
    kind->setObjectName(QStringLiteral("ideaKind"));
    for (const auto value : Coding::allCases<ExperimentLogEntry::Kind>()) {
        // The kind travels as item data, so the handler does not depend on the order of the rows.
        kind->addItem(fromUtf8(ExperimentLogKit::kindLabel(value)), static_cast<int>(value));
        if (value == draft.value().kind) {
            kind->setCurrentIndex(kind->count() - 1);
        }
    }
    // Connected only after the box is filled, because adding the first item already changes the
    // current index and would write to the draft.
    QObject::connect(kind, &QComboBox::currentIndexChanged, fields, [draft, kind] {
        draft.modify([&](IdeaDraft& value) {
            value.kind = static_cast<ExperimentLogEntry::Kind>(kind->currentData().toInt());
        });
    });
    form->addRow(QStringLiteral("Kind"), kind);
    form->addRow(QStringLiteral("Symbols"), lineField(QStringLiteral("ideaSymbols"), draft.value().symbols,
                                                      QStringLiteral("META, TSLA"), fields, set(&IdeaDraft::symbols)));
    auto* parent = new QComboBox(fields);
    parent->setObjectName(QStringLiteral("ideaBuildsOn"));
    // This row carries no data, which is how the handler below recognises it: an invalid QVariant
    // becomes nullopt, while any other row gives its entry's id.
    parent->addItem(QStringLiteral("Nothing"));
    for (const auto& entry : buildsOn) {
        parent->addItem(fromUtf8(entry.title), fromUtf8(entry.id));
    }
    QObject::connect(parent, &QComboBox::currentIndexChanged, fields, [draft, parent] {
        const auto id = parent->currentData();
        draft.modify([&](IdeaDraft& value) {
            value.parent = id.isValid() ? std::optional(id.toString().toStdString()) : std::nullopt;
        });
    });
    form->addRow(QStringLiteral("Builds on"), parent);
    form->addRow(QStringLiteral("Entry and exit rules"),
                 textArea(QStringLiteral("ideaTradingRules"), draft.value().tradingRules, 2, 6, fields,
                          set(&IdeaDraft::tradingRules)));

    form->addItem(new QSpacerItem(0, 8));
    form->addRow(QStringLiteral("Tags"), lineField(QStringLiteral("ideaTags"), draft.value().tags,
                                                   QStringLiteral("exits, meta"), fields, set(&IdeaDraft::tags)));
    auto* footer = new QLabel(QStringLiteral("Separate tags with commas. Use lowercase letters, numbers and hyphens."),
                              fields);
    footer->setObjectName(QStringLiteral("ideaTagsFooter"));
    footer->setWordWrap(true);
    footer->setForegroundRole(QPalette::PlaceholderText);
    // The empty label puts the hint in the field column, directly under the tags.
    form->addRow(QString(), footer);
    return fields;
}

} // namespace

// The entries are moved into the builder's closure, so they stay available whenever the builder is
// run.
AddIdeaSheet::AddIdeaSheet(std::vector<ExperimentLogEntry> buildsOn, Save save, QWidget* parent)
    : EditSheet(QStringLiteral("New Idea"), IdeaDraft{}, &AddIdeaSheet::validationMessages, std::move(save),
                [buildsOn = std::move(buildsOn)](Binding draft) { return ideaFields(buildsOn, std::move(draft)); },
                parent) {
    setMinimumSize(480, 520);
    resize(540, 600);
}

// Converts the draft's own messages for the sheet, keeping their order; a draft with none gives an
// empty list.
QStringList AddIdeaSheet::validationMessages(const IdeaDraft& draft) {
    QStringList messages;
    for (const auto& message : draft.validationMessages()) {
        messages.append(QString::fromStdString(message));
    }
    return messages;
}

} // namespace Corvak
