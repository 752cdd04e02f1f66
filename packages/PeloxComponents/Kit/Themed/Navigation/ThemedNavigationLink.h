// A themed navigation link: a row of an optional symbol, a title with an
// optional badge, an optional subtitle and an optional trailing chevron that,
// when clicked (or activated with Space or Enter), shows its destination in
// the enclosing navigation stack. The component theme picks the variant
// (colours, emphasis, a card) and the style (density).
#pragma once

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

struct ThemedNavigationLinkModel {
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> icon;
    bool showsChevron = true;
    std::optional<QString> badge;

    static ThemedNavigationLinkModel titled(QString title);
    static ThemedNavigationLinkModel withIcon(QString icon, QString title);
    static ThemedNavigationLinkModel withSubtitle(QString title, QString subtitle);
    static ThemedNavigationLinkModel withBadge(QString title, QString badge);
    static ThemedNavigationLinkModel withIconAndSubtitle(QString icon, QString title, QString subtitle);
    bool operator==(const ThemedNavigationLinkModel&) const = default;
};

struct ThemedNavigationLinkTheme {
    enum class Variant { standard, prominent, subtle, card };
    enum class Style { compact, comfortable, spacious };
    Variant variant = Variant::standard;
    Style style = Style::comfortable;

    static const ThemedNavigationLinkTheme& standard();
    static const ThemedNavigationLinkTheme& prominent();
    static const ThemedNavigationLinkTheme& subtle();
    static const ThemedNavigationLinkTheme& card();
    static const ThemedNavigationLinkTheme& compact();
    static const ThemedNavigationLinkTheme& spacious();
};

// What a link row draws, resolved against one theme.
struct ThemedNavigationLinkLook {
    std::optional<QString> icon;
    QFont iconFont;
    QColor iconColor;
    double iconSide = 24;
    QString title;
    QFont titleFont;
    QColor titleColor;
    std::optional<QString> badge;
    QFont badgeFont;
    QColor badgeInk;
    QColor badgeFill;
    double badgeRadius = 4;
    std::optional<QString> subtitle;
    QFont subtitleFont;
    QColor subtitleColor;
    bool showsChevron = true;
    double chevronSize = 14;
    QColor chevronColor;
    double gap = 12;
    double verticalPadding = 12;
    double horizontalPadding = 16;
    GlassBackground background;
};

ThemedNavigationLinkLook themedNavigationLinkLook(const ResolvedTheme& theme, const ThemedNavigationLinkTheme& linkTheme,
                                                  const ThemedNavigationLinkModel& model);

class ThemedNavigationLinkViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedNavigationLinkViewModel(ThemedNavigationLinkModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}

    const ThemedNavigationLinkModel& model() const { return m_model; }
    void setModel(ThemedNavigationLinkModel model) { assign(m_model, std::move(model)); }
    // Set and read by callers; the row neither reads nor changes it.
    bool isActive() const { return m_isActive; }
    void activate() { assign(m_isActive, true); }
    void deactivate() { assign(m_isActive, false); }

private:
    ThemedNavigationLinkModel m_model;
    bool m_isActive = false;
};

// Builds the destination page, once, when the link is made.
using ThemedLinkDestination = std::function<QWidget*()>;

class ThemedNavigationLink final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    ThemedNavigationLink(ThemedNavigationLinkViewModel* viewModel, ThemedNavigationLinkTheme linkTheme,
                         const ThemedLinkDestination& destination, QWidget* parent = nullptr);
    ThemedNavigationLink(QString title, ThemedNavigationLinkTheme linkTheme, const ThemedLinkDestination& destination,
                         QWidget* parent = nullptr);
    ThemedNavigationLink(QString icon, QString title, ThemedNavigationLinkTheme linkTheme,
                         const ThemedLinkDestination& destination, QWidget* parent = nullptr);
    ~ThemedNavigationLink() override;

    ThemedNavigationLinkViewModel* viewModel() const { return m_viewModel; }
    const ThemedNavigationLinkTheme& linkTheme() const { return m_linkTheme; }
    QWidget* destination() const { return m_destination; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void open();

    QPointer<ThemedNavigationLinkViewModel> m_viewModel;
    ThemedNavigationLinkTheme m_linkTheme;
    QPointer<QWidget> m_destination;
};

} // namespace PeloxComponents::Kit
