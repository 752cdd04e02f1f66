// Every dashboard and workspace section carries the widget theme: each widget
// of its content sees the compact design theme with the user's stored
// widget-surface depth and border and the card wash as backdrop, and a change
// of a preference reaches them. The other sections keep the default design
// theme.
#include "Corvak/Navigation/AppSection.h"
#include "Corvak/Shell/SectionRootView.h"

#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/WidgetSurface.h"
#include "PeloxWidgetTheme/WidgetAppearancePreference.h"
#include "SharedInterfaces/Environment.h"
#include "testing/TemporarySettings.h"

#include <gtest/gtest.h>

#include <set>

using namespace Corvak;

namespace {

using PeloxDesignSystem::DesignDensity;
using PeloxDesignSystem::WidgetBorder;
using PeloxDesignSystem::WidgetDepth;
using PeloxWidgetTheme::WidgetAppearancePreference;

TEST(DashboardTheme, EverySectionWalkedCarriesTheWidgetThemeExactlyWhenItIsADashboard) {
    Testing::TemporarySettings settings;
    WidgetAppearancePreference::store(WidgetDepth::floating);
    WidgetAppearancePreference::store(WidgetBorder::accent);
    const std::set<AppSection> dashboards = {AppSection::liveSimulation, AppSection::priceAction,
                                             AppSection::straddleStrangle, AppSection::optionsPicker,
                                             AppSection::account,          AppSection::tradeForensics,
                                             AppSection::algorithmStudio,  AppSection::autoResearch};
    for (const AppSection section : AppSections::allCases) {
        SCOPED_TRACE(AppSections::rawValue(section).toStdString());
        const bool dashboard = dashboards.contains(section);
        EXPECT_EQ(SectionRootView::usesWidgetTheme(section), dashboard);
        SectionRootView root(section, AdminAccess::granted);
        const auto widgets = root.findChildren<QWidget*>();
        ASSERT_FALSE(widgets.isEmpty());
        int themed = 0;
        for (const QWidget* widget : widgets) {
            const auto theme = PeloxDesignSystem::designTheme(widget);
            const bool backdrop =
                SharedInterfaces::environment<PeloxDesignSystem::WidgetBackdropKey>(widget).has_value();
            if (dashboard) {
                EXPECT_EQ(theme.density, DesignDensity::compact) << widget->metaObject()->className();
                EXPECT_EQ(theme.widgetDepth, WidgetDepth::floating);
                EXPECT_EQ(theme.widgetBorder, WidgetBorder::accent);
                EXPECT_TRUE(backdrop);
            }
            themed += theme.density == DesignDensity::compact && backdrop ? 1 : 0;
        }
        if (!dashboard) {
            EXPECT_EQ(themed, 0);
        }
    }
}

TEST(DashboardTheme, AStoredPreferenceReachesAShownDashboardAtOnce) {
    Testing::TemporarySettings settings;
    SectionRootView root(AppSection::priceAction, AdminAccess::granted);
    const QWidget* leaf = root.findChildren<QWidget*>().last();
    EXPECT_EQ(PeloxDesignSystem::designTheme(leaf).widgetDepth, WidgetAppearancePreference::defaultDepth);
    EXPECT_EQ(PeloxDesignSystem::designTheme(leaf).widgetBorder, WidgetAppearancePreference::defaultBorder);
    WidgetAppearancePreference::store(WidgetDepth::flat);
    EXPECT_EQ(PeloxDesignSystem::designTheme(leaf).widgetDepth, WidgetDepth::flat);
}

} // namespace
