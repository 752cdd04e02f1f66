// The system action buttons: the edit button (switches a list between
// browsing and editing: "Edit" and "Done"), the paste button (hands the
// clipboard's content of the supported types to the caller; enabled only
// while the clipboard holds such content) and the rename button (the
// surrounding view connects its rename action to clicked()). All three draw
// a bordered button tinted by variant and sized by the platform control
// size of their size.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"

#include <QImage>
#include <QPointer>
#include <QUrl>

#include <array>
#include <functional>
#include <variant>
#include <vector>

class QMimeData;

namespace PeloxComponents::Kit {

// The component theme the three share: a variant and a size.
template <typename Tag>
struct ThemedSystemButtonTheme {
    enum class Variant { primary, secondary, accent };
    using Size = ControlSize;
    static constexpr std::array allVariants{Variant::primary, Variant::secondary, Variant::accent};
    static constexpr std::array allSizes{Size::small, Size::medium, Size::large};

    Variant variant = Variant::primary;
    Size size = Size::medium;

    static ThemedSystemButtonTheme defaultTheme() { return {Variant::primary, Size::medium}; }
    static ThemedSystemButtonTheme primary() { return {Variant::primary, Size::medium}; }
    static ThemedSystemButtonTheme secondary() { return {Variant::secondary, Size::medium}; }
    static ThemedSystemButtonTheme accent() { return {Variant::accent, Size::medium}; }
    static ThemedSystemButtonTheme small() { return {Variant::primary, Size::small}; }
    static ThemedSystemButtonTheme large() { return {Variant::primary, Size::large}; }
    static ThemedSystemButtonTheme prominent() { return {Variant::accent, Size::large}; }
    static ThemedSystemButtonTheme subtle() { return {Variant::secondary, Size::small}; }
};

struct EditButtonTag;
struct PasteButtonTag;
struct RenameButtonTag;
using ThemedEditButtonTheme = ThemedSystemButtonTheme<EditButtonTag>;
using ThemedPasteButtonTheme = ThemedSystemButtonTheme<PasteButtonTag>;
using ThemedRenameButtonTheme = ThemedSystemButtonTheme<RenameButtonTag>;

enum class SystemButtonVariant { primary, secondary, accent };
// brandPrimary, secondaryText, brandSecondary.
ColorRole systemButtonTintRole(SystemButtonVariant variant);

template <typename Tag>
SystemButtonVariant systemButtonVariant(const ThemedSystemButtonTheme<Tag>& theme) {
    return static_cast<SystemButtonVariant>(static_cast<int>(theme.variant));
}

// The bordered, tinted button the three draw.
KitLabelLook themedSystemButtonLook(const ResolvedTheme& theme, SystemButtonVariant variant, ControlSize size,
                                    QString symbol, QString title, bool isDisabled);

struct ThemedEditButtonModel {
    bool isDisabled = false;
    bool operator==(const ThemedEditButtonModel&) const = default;
};

struct ThemedRenameButtonModel {
    bool isDisabled = false;
    bool operator==(const ThemedRenameButtonModel&) const = default;
};

enum class PasteContentType { plainText, image, url };

struct ThemedPasteButtonModel {
    std::vector<PasteContentType> supportedContentTypes;
    bool isDisabled = false;

    static ThemedPasteButtonModel text() { return {{PasteContentType::plainText}}; }
    static ThemedPasteButtonModel image() { return {{PasteContentType::image}}; }
    static ThemedPasteButtonModel url() { return {{PasteContentType::url}}; }
    bool operator==(const ThemedPasteButtonModel&) const = default;
};

// One pasted item: text, an image or an address.
using PasteItem = std::variant<QString, QImage, QUrl>;

// The clipboard content of the supported types, in the model's type order.
std::vector<PasteItem> pasteItems(const QMimeData* data, const std::vector<PasteContentType>& types);

class ThemedEditButtonViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using OnEditingChange = std::function<void(bool)>;

    explicit ThemedEditButtonViewModel(ThemedEditButtonModel model = {}, QObject* parent = nullptr);
    static ThemedEditButtonViewModel* enabled(QObject* parent = nullptr);
    static ThemedEditButtonViewModel* disabled(QObject* parent = nullptr);

    const ThemedEditButtonModel& model() const { return m_model; }
    void setModel(ThemedEditButtonModel model) { assign(m_model, model); }
    // Whether the list it controls is being edited.
    bool isEditing() const { return m_isEditing; }
    void setEditing(bool editing);
    void setOnEditingChange(OnEditingChange callback);
    // The click: unless disabled, switches editing on or off and reports it.
    void toggleEditing();

private:
    ThemedEditButtonModel m_model;
    bool m_isEditing = false;
    OnEditingChange m_onEditingChange;
};

class ThemedPasteButtonViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using OnPaste = std::function<void(std::vector<PasteItem>)>;

    ThemedPasteButtonViewModel(ThemedPasteButtonModel model, OnPaste onPaste, QObject* parent = nullptr);
    static ThemedPasteButtonViewModel* text(OnPaste onPaste, QObject* parent = nullptr);
    static ThemedPasteButtonViewModel* image(OnPaste onPaste, QObject* parent = nullptr);
    static ThemedPasteButtonViewModel* url(OnPaste onPaste, QObject* parent = nullptr);

    const ThemedPasteButtonModel& model() const { return m_model; }
    void setModel(ThemedPasteButtonModel model) { assign(m_model, std::move(model)); }
    void setOnPaste(OnPaste onPaste);
    // Hands the data's supported items to onPaste; nothing when disabled or
    // when none is there.
    void paste(const QMimeData* data);

private:
    ThemedPasteButtonModel m_model;
    OnPaste m_onPaste;
};

class ThemedRenameButtonViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedRenameButtonViewModel(ThemedRenameButtonModel model = {}, QObject* parent = nullptr);
    static ThemedRenameButtonViewModel* enabled(QObject* parent = nullptr);
    static ThemedRenameButtonViewModel* disabled(QObject* parent = nullptr);

    const ThemedRenameButtonModel& model() const { return m_model; }
    void setModel(ThemedRenameButtonModel model) { assign(m_model, model); }

private:
    ThemedRenameButtonModel m_model;
};

class ThemedEditButton final : public KitButton {
    Q_OBJECT

public:
    ThemedEditButton(ThemedEditButtonViewModel* viewModel, ThemedEditButtonTheme buttonTheme, QWidget* parent = nullptr);
    explicit ThemedEditButton(ThemedEditButtonTheme buttonTheme, QWidget* parent = nullptr);

    ThemedEditButtonViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    bool canAct() const override;

private:
    QPointer<ThemedEditButtonViewModel> m_viewModel;
    ThemedEditButtonTheme m_buttonTheme;
};

class ThemedPasteButton final : public KitButton {
    Q_OBJECT

public:
    ThemedPasteButton(ThemedPasteButtonViewModel* viewModel, ThemedPasteButtonTheme buttonTheme,
                      QWidget* parent = nullptr);
    ThemedPasteButton(ThemedPasteButtonTheme buttonTheme, ThemedPasteButtonViewModel::OnPaste onPaste,
                      QWidget* parent = nullptr);

    ThemedPasteButtonViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    // Enabled and the clipboard holds content of a supported type.
    bool canAct() const override;

private:
    QPointer<ThemedPasteButtonViewModel> m_viewModel;
    ThemedPasteButtonTheme m_buttonTheme;
};

class ThemedRenameButton final : public KitButton {
    Q_OBJECT

public:
    ThemedRenameButton(ThemedRenameButtonViewModel* viewModel, ThemedRenameButtonTheme buttonTheme,
                       QWidget* parent = nullptr);
    explicit ThemedRenameButton(ThemedRenameButtonTheme buttonTheme, QWidget* parent = nullptr);

    ThemedRenameButtonViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    bool canAct() const override;

private:
    QPointer<ThemedRenameButtonViewModel> m_viewModel;
    ThemedRenameButtonTheme m_buttonTheme;
};

} // namespace PeloxComponents::Kit
