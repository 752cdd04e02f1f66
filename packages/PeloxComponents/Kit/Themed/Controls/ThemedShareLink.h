// The themed share link: a share symbol and a title (or the symbol alone, or
// the caller's label) in the size's font and the variant's colour. Sharing
// on the desktop: a click offers to copy the address or text to the
// clipboard and, for text, to send it by mail (a mailto: address with the
// subject and the message before the text).
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"

#include <QPointer>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>
#include <variant>

class QMenu;

namespace PeloxComponents::Kit {

struct ThemedShareLinkModel {
    std::optional<QString> subject;
    std::optional<QString> message;
    bool isDisabled = false;

    bool operator==(const ThemedShareLinkModel&) const = default;
};

struct ThemedShareLinkTheme {
    enum class Variant { primary, secondary, accent };
    using Size = ControlSize;
    static constexpr std::array allVariants{Variant::primary, Variant::secondary, Variant::accent};
    static constexpr std::array allSizes{Size::small, Size::medium, Size::large};

    Variant variant = Variant::primary;
    Size size = Size::medium;

    static ThemedShareLinkTheme defaultTheme();
    static ThemedShareLinkTheme primary();
    static ThemedShareLinkTheme secondary();
    static ThemedShareLinkTheme accent();
    static ThemedShareLinkTheme small();
    static ThemedShareLinkTheme large();
    static ThemedShareLinkTheme prominent();
    static ThemedShareLinkTheme subtle();
};

// What is shared: a web address or a text, with an optional subject and
// message.
struct ThemedShareItem {
    std::variant<QUrl, QString> item;
    std::optional<QString> subject;
    std::optional<QString> message;

    bool isText() const { return std::holds_alternative<QString>(item); }
    bool operator==(const ThemedShareItem&) const = default;
};

// The label a share link shows: a symbol and a title, either optional.
struct ThemedShareLabel {
    std::optional<QString> symbol;
    QString title;
};

// The text the clipboard receives: the address in its encoded form, or the
// text as it is.
QString shareClipboardText(const ThemedShareItem& item);
// The mail a text share offers: mailto: with the subject and a body of the
// message, a blank line and the text; none for a web address.
std::optional<QUrl> shareMailUrl(const ThemedShareItem& item);

class ThemedShareLinkViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using Item = std::variant<QUrl, QString>;

    ThemedShareLinkViewModel(ThemedShareLinkModel model, Item item, QObject* parent = nullptr);
    explicit ThemedShareLinkViewModel(Item item, QObject* parent = nullptr);
    static ThemedShareLinkViewModel* withSubject(QString subject, Item item, QObject* parent = nullptr);
    static ThemedShareLinkViewModel* withMessage(QString message, Item item, QObject* parent = nullptr);

    const ThemedShareLinkModel& model() const { return m_model; }
    void setModel(ThemedShareLinkModel model) { assign(m_model, std::move(model)); }
    const Item& item() const { return m_item; }
    // Every assignment tells the views.
    void setItem(Item item);
    // The share link's item with the model's subject and message.
    ThemedShareItem shareItem() const { return {m_item, m_model.subject, m_model.message}; }

private:
    ThemedShareLinkModel m_model;
    Item m_item;
};

KitLabelLook themedShareLinkLook(const ResolvedTheme& theme, const ThemedShareLinkTheme& linkTheme,
                                 const ThemedShareLabel& label);

class ThemedShareLink final : public KitButton {
    Q_OBJECT

public:
    using LabelBuilder = std::function<ThemedShareLabel()>;

    // The share symbol and a title.
    ThemedShareLink(QString title, ThemedShareItem item, ThemedShareLinkTheme linkTheme, QWidget* parent = nullptr);
    // The share symbol alone.
    ThemedShareLink(ThemedShareItem item, ThemedShareLinkTheme linkTheme, QWidget* parent = nullptr);
    // The caller's label, built once.
    ThemedShareLink(ThemedShareItem item, ThemedShareLinkTheme linkTheme, bool isDisabled, const LabelBuilder& label,
                    QWidget* parent = nullptr);

    const ThemedShareItem& item() const { return m_item; }
    bool isShareDisabled() const { return m_isDisabled; }
    // The menu a click opens.
    QMenu* shareMenu() const { return m_menu; }
    KitLabelLook look() const override;
    bool canAct() const override { return !m_isDisabled; }

private:
    void openMenu();

    ThemedShareItem m_item;
    ThemedShareLabel m_label;
    ThemedShareLinkTheme m_linkTheme;
    bool m_isDisabled;
    QMenu* m_menu;
};

} // namespace PeloxComponents::Kit
