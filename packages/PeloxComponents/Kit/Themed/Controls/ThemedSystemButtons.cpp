/*
 * Builds the edit, paste and rename buttons, which share one look and differ in symbol, title and
 * what a click does. Each button has a view model whose changed signal triggers refresh, and
 * answers look() and canAct() from that view model's state. A click on the edit button flips the
 * editing state, and a click on the paste button passes the clipboard's contents to the view
 * model, which filters them by accepted type. The rename button adds no click handler of its own.
 * pasteItems decides both whether the paste button can act and what it delivers, so the two agree.
 */
#include "PeloxComponents/Kit/Themed/Controls/ThemedSystemButtons.h"

#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

ColorRole systemButtonTintRole(SystemButtonVariant variant) {
    switch (variant) {
    case SystemButtonVariant::primary:
        return ColorRole::brandPrimary;
    case SystemButtonVariant::secondary:
        return ColorRole::secondaryText;
    case SystemButtonVariant::accent:
        return ColorRole::brandSecondary;
    }
    // Reached only by a value outside the enum, which is tinted like primary.
    return ColorRole::brandPrimary;
}

// Combines the measures of the size with the colour of the variant. The title is shown as passed,
// so callers translate it first.
KitLabelLook themedSystemButtonLook(const ResolvedTheme& theme, SystemButtonVariant variant, ControlSize size,
                                    QString symbol, QString title, bool isDisabled) {
    // The platform's small, regular and large control sizes.
    double vertical = 5;
    // These starting values are the medium measures; the switch overwrites them for small and
    // large and leaves them alone for medium.
    double horizontal = 12;
    double minHeight = 28;
    switch (size) {
    case ControlSize::small:
        vertical = 3;
        horizontal = 8;
        minHeight = 22;
        break;
    case ControlSize::medium:
        break;
    case ControlSize::large:
        vertical = 8;
        horizontal = 16;
        minHeight = 36;
        break;
    }
    // One tint colours the text and, at opacities 0.12 and 0.35, the background too, so a variant
    // changes them together.
    const ThemeColor tint = roleColor(theme, systemButtonTintRole(variant));
    KitLabelLook look;
    look.symbol = std::move(symbol);
    look.title = std::move(title);
    look.titleFont = roleFont(theme, controlTitleRole(size));
    // The symbol takes the title's font, so the two grow together with the control size.
    look.symbolFont = look.titleFont;
    look.foreground = tint;
    look.spacing = theme.layout().spacingXS();
    look.padding = {vertical, horizontal, vertical, horizontal};
    look.minHeight = minHeight;
    look.background = {false,
                       true,
                       GlassShape::rect(theme.corners().small()),
                       tint.opacity(0.12),
                       tint.opacity(0.35),
                       ThemeColor::clear(),
                       0,
                       QSizeF(0, 0)};
    // The platform dims a disabled button.
    look.opacity = isDisabled ? theme.states().disabledOpacity() : 1.0;
    return look;
}

// Collects what the clipboard offers in the order of types, not in the clipboard's own order. With
// the types url and plainText, a clipboard holding two valid URLs and a text gives three items,
// the URLs first. A type listed twice is collected twice.
std::vector<PasteItem> pasteItems(const QMimeData* data, const std::vector<PasteContentType>& types) {
    std::vector<PasteItem> items;
    // The clipboard can have no data object, and that counts as nothing to paste.
    if (!data) {
        return items;
    }
    for (const PasteContentType type : types) {
        switch (type) {
        case PasteContentType::plainText:
            if (data->hasText()) {
                items.emplace_back(data->text());
            }
            break;
        case PasteContentType::image:
            if (data->hasImage()) {
                const QImage image = qvariant_cast<QImage>(data->imageData());
                // Image data can be announced and still not convert to a QImage; such an image is
                // left out, so the receiver does not get a null one.
                if (!image.isNull()) {
                    items.emplace_back(image);
                }
            }
            break;
        case PasteContentType::url:
            // One clipboard entry can carry several URLs, and each valid one becomes its own item.
            // Without URLs the list is empty and the loop adds nothing.
            for (const QUrl& url : data->urls()) {
                if (url.isValid()) {
                    items.emplace_back(url);
                }
            }
            break;
        }
    }
    return items;
}

ThemedEditButtonViewModel::ThemedEditButtonViewModel(ThemedEditButtonModel model, QObject* parent)
    : ThemedViewModel(parent), m_model(model) {}

// The flag in the braces is isDisabled, hence false here. With no parent given, the caller has to
// delete the view model or give it a parent.
ThemedEditButtonViewModel* ThemedEditButtonViewModel::enabled(QObject* parent) {
    return new ThemedEditButtonViewModel({false}, parent);
}

ThemedEditButtonViewModel* ThemedEditButtonViewModel::disabled(QObject* parent) {
    return new ThemedEditButtonViewModel({true}, parent);
}

// For changes made from code: it does not call the callback and works on a disabled model too,
// whereas toggleEditing does the opposite in both.
void ThemedEditButtonViewModel::setEditing(bool editing) { assign(m_isEditing, editing); }

void ThemedEditButtonViewModel::setOnEditingChange(OnEditingChange callback) {
    changeInPlace([&] { m_onEditingChange = std::move(callback); });
}

// The new state is stored before the callback runs, so a callback that asks the view model gets
// the same answer as its argument.
void ThemedEditButtonViewModel::toggleEditing() {
    if (m_model.isDisabled) {
        return;
    }
    assign(m_isEditing, !m_isEditing);
    if (m_onEditingChange) {
        m_onEditingChange(m_isEditing);
    }
}

ThemedPasteButtonViewModel::ThemedPasteButtonViewModel(ThemedPasteButtonModel model, OnPaste onPaste, QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_onPaste(std::move(onPaste)) {}

ThemedPasteButtonViewModel* ThemedPasteButtonViewModel::text(OnPaste onPaste, QObject* parent) {
    return new ThemedPasteButtonViewModel(ThemedPasteButtonModel::text(), std::move(onPaste), parent);
}

ThemedPasteButtonViewModel* ThemedPasteButtonViewModel::image(OnPaste onPaste, QObject* parent) {
    return new ThemedPasteButtonViewModel(ThemedPasteButtonModel::image(), std::move(onPaste), parent);
}

ThemedPasteButtonViewModel* ThemedPasteButtonViewModel::url(OnPaste onPaste, QObject* parent) {
    return new ThemedPasteButtonViewModel(ThemedPasteButtonModel::url(), std::move(onPaste), parent);
}

void ThemedPasteButtonViewModel::setOnPaste(OnPaste onPaste) {
    changeInPlace([&] { m_onPaste = std::move(onPaste); });
}

// Stops before converting anything if nobody would receive the result. The callback is not called
// with an empty list, so it can rely on having at least one item.
void ThemedPasteButtonViewModel::paste(const QMimeData* data) {
    if (m_model.isDisabled || !m_onPaste) {
        return;
    }
    std::vector<PasteItem> items = pasteItems(data, m_model.supportedContentTypes);
    if (!items.empty()) {
        m_onPaste(std::move(items));
    }
}

ThemedRenameButtonViewModel::ThemedRenameButtonViewModel(ThemedRenameButtonModel model, QObject* parent)
    : ThemedViewModel(parent), m_model(model) {}

ThemedRenameButtonViewModel* ThemedRenameButtonViewModel::enabled(QObject* parent) {
    return new ThemedRenameButtonViewModel({false}, parent);
}

ThemedRenameButtonViewModel* ThemedRenameButtonViewModel::disabled(QObject* parent) {
    return new ThemedRenameButtonViewModel({true}, parent);
}

// The view model is not owned here. If it is destroyed first, m_viewModel turns null, clicks do
// nothing and canAct() returns false.
ThemedEditButton::ThemedEditButton(ThemedEditButtonViewModel* viewModel, ThemedEditButtonTheme buttonTheme,
                                   QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_buttonTheme(buttonTheme) {
    setObjectName(QStringLiteral("themed-edit-button"));
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_viewModel) {
            m_viewModel->toggleEditing();
        }
    });
    // Comes last because look() and canAct() read m_viewModel and m_buttonTheme, which are set by
    // now.
    refresh();
}

ThemedEditButton::ThemedEditButton(ThemedEditButtonTheme buttonTheme, QWidget* parent)
    : ThemedEditButton(ThemedEditButtonViewModel::enabled(), buttonTheme, parent) {
    // The view model was created without a parent; adopting it here ties its lifetime to the
    // button.
    m_viewModel->setParent(this);
}

// Without a view model this gives the "Edit" look, dimmed, since canAct() is then false.
KitLabelLook ThemedEditButton::look() const {
    const bool editing = m_viewModel && m_viewModel->isEditing();
    return themedSystemButtonLook(theme(), systemButtonVariant(m_buttonTheme), m_buttonTheme.size,
                                  QString::fromLatin1(editing ? "checkmark"_symbol : "pencil"_symbol),
                                  editing ? tr("Done") : tr("Edit"), !canAct());
}

bool ThemedEditButton::canAct() const { return m_viewModel && !m_viewModel->model().isDisabled; }

ThemedPasteButton::ThemedPasteButton(ThemedPasteButtonViewModel* viewModel, ThemedPasteButtonTheme buttonTheme,
                                     QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_buttonTheme(buttonTheme) {
    setObjectName(QStringLiteral("themed-paste-button"));
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    // Whether this button can act depends on the clipboard as well as on its model, so a copy made
    // anywhere has to refresh it.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { refresh(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_viewModel) {
            // Reads the clipboard at the moment of the click, not a copy kept from the last
            // refresh.
            m_viewModel->paste(QGuiApplication::clipboard()->mimeData());
        }
    });
    refresh();
}

// This short form accepts plain text only; other content types need a view model made by the
// caller.
ThemedPasteButton::ThemedPasteButton(ThemedPasteButtonTheme buttonTheme, ThemedPasteButtonViewModel::OnPaste onPaste,
                                     QWidget* parent)
    : ThemedPasteButton(ThemedPasteButtonViewModel::text(std::move(onPaste)), buttonTheme, parent) {
    m_viewModel->setParent(this);
}

KitLabelLook ThemedPasteButton::look() const {
    return themedSystemButtonLook(theme(), systemButtonVariant(m_buttonTheme), m_buttonTheme.size,
                                  QString::fromLatin1("doc.on.clipboard"_symbol), tr("Paste"), !canAct());
}

// Runs the full conversion and not just a check of the formats, so an unreadable image or an
// invalid URL leaves the button disabled as well. look() calls this too, so each look reads the
// clipboard.
bool ThemedPasteButton::canAct() const {
    if (!m_viewModel || m_viewModel->model().isDisabled) {
        return false;
    }
    return !pasteItems(QGuiApplication::clipboard()->mimeData(), m_viewModel->model().supportedContentTypes).empty();
}

// Connects only the view model's changes; whoever uses the button connects to its clicked signal
// to start the renaming.
ThemedRenameButton::ThemedRenameButton(ThemedRenameButtonViewModel* viewModel, ThemedRenameButtonTheme buttonTheme,
                                       QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_buttonTheme(buttonTheme) {
    setObjectName(QStringLiteral("themed-rename-button"));
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    refresh();
}

ThemedRenameButton::ThemedRenameButton(ThemedRenameButtonTheme buttonTheme, QWidget* parent)
    : ThemedRenameButton(ThemedRenameButtonViewModel::enabled(), buttonTheme, parent) {
    m_viewModel->setParent(this);
}

KitLabelLook ThemedRenameButton::look() const {
    return themedSystemButtonLook(theme(), systemButtonVariant(m_buttonTheme), m_buttonTheme.size,
                                  QString::fromLatin1("pencil"_symbol), tr("Rename"), !canAct());
}

// A destroyed view model counts as disabled, so the button dims and does not act.
bool ThemedRenameButton::canAct() const { return m_viewModel && !m_viewModel->model().isDisabled; }

} // namespace PeloxComponents::Kit

#include "moc_ThemedSystemButtons.cpp"
