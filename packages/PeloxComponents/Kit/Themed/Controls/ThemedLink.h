// The themed link: an optional symbol and a title that open an address. The
// colour follows the variant (the underlined variant underlines), the fonts
// the size. Only http, https and mailto addresses go to the desktop; a
// disabled link neither opens nor reports a tap.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"

#include <QPointer>
#include <QUrl>

#include <array>
#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

struct ThemedLinkModel {
    QString title;
    QUrl url;
    std::optional<QString> icon;
    bool isDisabled = false;

    static ThemedLinkModel withIcon(QString icon, QString title, QUrl url) {
        return {std::move(title), std::move(url), std::move(icon)};
    }
    // A link to an outside page with the external-link symbol; none when the
    // text is not a valid absolute address.
    static std::optional<ThemedLinkModel> external(QString title, const QString& address);
    bool operator==(const ThemedLinkModel&) const = default;
};

struct ThemedLinkTheme {
    enum class Variant { primary, secondary, accent, underlined, subtle };
    using Size = ControlSize;
    static constexpr std::array allVariants{Variant::primary, Variant::secondary, Variant::accent,
                                            Variant::underlined, Variant::subtle};
    static constexpr std::array allSizes{Size::small, Size::medium, Size::large};

    Variant variant = Variant::primary;
    Size size = Size::medium;

    static ThemedLinkTheme defaultTheme();
    static ThemedLinkTheme primary();
    static ThemedLinkTheme secondary();
    static ThemedLinkTheme accent();
    static ThemedLinkTheme underlined();
    static ThemedLinkTheme subtle();
    static ThemedLinkTheme small();
    static ThemedLinkTheme large();
    static ThemedLinkTheme prominent();
    static ThemedLinkTheme muted();
};

// Whether an address may go to the desktop: http, https or mailto.
bool linkOpensOnDesktop(const QUrl& url);

class ThemedLinkViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using OnTap = std::function<void()>;

    ThemedLinkViewModel(ThemedLinkModel model, OnTap onTap = {}, QObject* parent = nullptr);
    ThemedLinkViewModel(QString title, QUrl url, OnTap onTap = {}, QObject* parent = nullptr);
    ThemedLinkViewModel(QString icon, QString title, QUrl url, OnTap onTap = {}, QObject* parent = nullptr);
    // None when the address does not parse.
    static ThemedLinkViewModel* external(QString title, const QString& address, OnTap onTap = {},
                                         QObject* parent = nullptr);

    const ThemedLinkModel& model() const { return m_model; }
    void setModel(ThemedLinkModel model) { assign(m_model, std::move(model)); }
    void setOnTap(OnTap onTap);

    // The tap: unless disabled, reports it and opens an allowed address.
    void activate();

private:
    ThemedLinkModel m_model;
    OnTap m_onTap;
};

KitLabelLook themedLinkLook(const ResolvedTheme& theme, const ThemedLinkTheme& linkTheme, const ThemedLinkModel& model);

class ThemedLink final : public KitButton {
    Q_OBJECT

public:
    ThemedLink(ThemedLinkViewModel* viewModel, ThemedLinkTheme linkTheme, QWidget* parent = nullptr);
    ThemedLink(QString title, QUrl url, ThemedLinkTheme linkTheme, QWidget* parent = nullptr);
    ThemedLink(QString icon, QString title, QUrl url, ThemedLinkTheme linkTheme, QWidget* parent = nullptr);

    ThemedLinkViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    bool canAct() const override;

private:
    QPointer<ThemedLinkViewModel> m_viewModel;
    ThemedLinkTheme m_linkTheme;
};

} // namespace PeloxComponents::Kit
