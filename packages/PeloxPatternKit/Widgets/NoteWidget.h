// The note widget: a quick note pad. The editor writes every edit through to
// the caller's storage (onTextChanged) and shows the note in the headline
// role, growing to 4 lines (10 on a full row) and scrolling past them. A click
// on the card's empty part starts editing. The bottom row holds the caller's
// status line (in the danger colour when it reports an error) and the
// new-note and open-all buttons, each present only with its action; a new
// note runs the action first and then puts the focus in the editor.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <optional>

class QPlainTextEdit;

namespace PeloxPatternKit {

class NoteWidget : public WidgetFrame {
    Q_OBJECT

public:
    NoteWidget(QString text, std::function<void(const QString&)> onTextChanged, QString placeholder,
               std::optional<QString> status = std::nullopt, bool isStatusError = false,
               WidgetBrick brick = WidgetBrick::regular, std::function<void()> onNew = nullptr,
               std::function<void()> onOpenAll = nullptr, QWidget* parent = nullptr);

    // Shows the caller's text (after it changed it, say on a new note) without reporting it back.
    void setText(const QString& text);
    QString text() const;
    QPlainTextEdit* editor() const;
    bool isEditing() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Editor;
    Editor* m_editor;
    QWidget* m_tapArea;
    std::function<void(const QString&)> m_onTextChanged;
    bool m_settingText = false;
};

} // namespace PeloxPatternKit
