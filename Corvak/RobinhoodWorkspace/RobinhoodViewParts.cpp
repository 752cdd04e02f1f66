#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"

#include "PeloxComponents/Theme/ThemeFont.h"
#include "SharedInterfaces/Environment.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Corvak {

namespace {

struct RobinhoodWorkspaceEnvironmentKey {
    using Value = std::shared_ptr<RobinhoodWorkspaceEnvironment>;
    static Value defaultValue() { return nullptr; }
};

} // namespace

void setRobinhoodWorkspaceEnvironment(QWidget* widget, std::shared_ptr<RobinhoodWorkspaceEnvironment> environment) {
    SharedInterfaces::setEnvironment<RobinhoodWorkspaceEnvironmentKey>(widget, std::move(environment));
}

const RobinhoodWorkspaceEnvironment* robinhoodWorkspaceEnvironment(const QWidget* widget) {
    const auto* found = SharedInterfaces::findEnvironment<RobinhoodWorkspaceEnvironmentKey>(widget);
    return found != nullptr ? found->get() : nullptr;
}

namespace RobinhoodViewParts {

QFont monospaced(const PeloxComponents::ResolvedTheme& theme, FontRole role) {
    QFont font = theme.font(role);
    font.setFamily(PeloxComponents::monospacedFont().family());
    font.setStyleHint(QFont::Monospace);
    return font;
}

QLabel* text(const QString& content, const PeloxComponents::ResolvedTheme& theme, QWidget* parent, FontRole font, ColorRole color) {
    auto* label = new QLabel(content, parent);
    // Most texts here come from the broker: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(theme.font(font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme.color(color));
    label->setPalette(palette);
    return label;
}

QLabel* secondary(const QString& content, const PeloxComponents::ResolvedTheme& theme, QWidget* parent, FontRole font) {
    return text(content, theme, parent, font, ColorRole::secondaryText);
}

QWidget* labelledRow(const QString& title, QWidget* value, const PeloxComponents::ResolvedTheme& theme, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* titleLabel = text(title, theme, row);
    titleLabel->setWordWrap(false);
    layout->addWidget(titleLabel);
    layout->addStretch(1);
    value->setParent(row);
    layout->addWidget(value, 0, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}

QWidget* labelledRow(const QString& title, const QString& value, const PeloxComponents::ResolvedTheme& theme, QWidget* parent) {
    auto* valueLabel = text(value, theme, nullptr, FontRole::body, ColorRole::secondaryText);
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A short value (a date, an amount) stays on one line; only prose wraps.
    valueLabel->setWordWrap(value.size() > 40);
    return labelledRow(title, valueLabel, theme, parent);
}

QWidget* group(const QString& header, const QString& footer, const PeloxComponents::ResolvedTheme& theme, QWidget* parent,
               QBoxLayout** rows) {
    auto* outer = new QWidget(parent);
    auto* column = new QVBoxLayout(outer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (!header.isEmpty()) {
        column->addWidget(secondary(header, theme, outer, FontRole::subheadline));
    }
    auto* frame = new QFrame(outer);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, theme.color(ColorRole::secondaryBackground));
    frame->setPalette(palette);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(8);
    inner->setContentsMargins(12, 10, 12, 10);
    column->addWidget(frame);
    if (!footer.isEmpty()) {
        column->addWidget(secondary(footer, theme, outer));
    }
    *rows = inner;
    return outer;
}

QWidget* replaceContent(QWidget* old, QBoxLayout* layout, QWidget* parent, int spacing) {
    if (old) {
        old->hide();
        layout->removeWidget(old);
        old->setParent(nullptr);
        old->deleteLater();
    }
    auto* content = new QWidget(parent);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    layout->addWidget(content);
    return content;
}

QVBoxLayout* scrollingColumn(QWidget* owner) {
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(owner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(16, 8, 16, 16);
    column->addStretch(1);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
    return column;
}

QWidget* replaceScrolledContent(QWidget* old, QVBoxLayout* column, int spacing) {
    auto* content = replaceContent(old, column, column->parentWidget(), spacing);
    // Above the closing stretch.
    column->removeWidget(content);
    column->insertWidget(0, content);
    return content;
}

QMessageBox* confirmDisconnect(QWidget* parent, const QString& objectName, const QString& message, std::function<void()> confirmed) {
    const auto title = QStringLiteral("Disconnect Robinhood?");
    auto* box = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::Cancel, parent);
    box->setObjectName(objectName);
    box->setInformativeText(message);
    auto* confirm = box->addButton(QStringLiteral("Disconnect"), QMessageBox::DestructiveRole);
    confirm->setObjectName(QStringLiteral("robinhoodConfirmDisconnect"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(confirm, &QPushButton::clicked, box, std::move(confirmed));
    box->open();
    return box;
}

} // namespace RobinhoodViewParts

} // namespace Corvak
