// The dashboard cards: each card of the card library at every size it
// allows, with its sample, in its catalogue cell; the developer catalogue of
// all cards; and the two data-host examples once their account has loaded.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "CardGridKit/Cards/CardCatalogueView.h"
#include "CardGridKit/Overview/Views/CatalogueSamples.h"
#include "CardGridKit/Cards/CardDataHostExample.h"
#include "CardGridKit/Cards/CardSamples.h"
#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Views/CardDataHost.h"
#include "CardGridKit/Views/CardSampleViews.h"
#include "platform/Clock/ManualClock.h"
#include "testing/WaitUntil.h"

#include <QHBoxLayout>

#include <chrono>
#include <memory>

namespace Screens {

namespace {

QString cardScreenName(const std::string& id, CardGridKit::CardSize size) {
    QString name = QString::fromStdString(id);
    name.replace(QStringLiteral("cardgridkit."), QString());
    name.replace(QLatin1Char('.'), QLatin1Char('-'));
    const auto raw = CardGridKit::displayName(size);
    return QStringLiteral("card-%1-%2")
        .arg(name, QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())).toLower().remove(QLatin1Char(' ')));
}

template <typename Example>
std::unique_ptr<QWidget> loadedExample(ScreenFixture& f) {
    // The clock lives as long as the screen's window.
    auto clock = std::make_shared<Clock::ManualClock>();
    auto window = f.panel([clock](QWidget* parent) { return new Example(*clock, parent); });
    auto* example = window->template findChild<Example*>();
    example->show();
    window->show();
    Testing::waitUntil([&] { return example->host()->phase() == CardGridViews::CardLoadPhase::loading; });
    clock->advance(std::chrono::seconds(1));
    Testing::waitUntil([&] { return example->host()->phase() == CardGridViews::CardLoadPhase::loaded; });
    QObject::connect(window.get(), &QObject::destroyed, [clock] {});
    return window;
}

} // namespace

void registerDashboardCardScreens(ScreenRegistry& screens) {
    CardGridCards::installCardSamples();
    for (const auto& id : CardGridCards::sampleCardIds()) {
        const auto definition = CardGridKit::CardGridKitLibrary::card(id);
        for (const auto size : definition->allowedSizes) {
            const QSize cell = CardGridCards::catalogueCellSize(*definition, size, nullptr);
            screens.add(cardScreenName(id, size), {cell.width() + 48, std::max(cell.height(), 360) + 48},
                        [definition = *definition, id, size](ScreenFixture& f) {
                            return f.panel([&](QWidget* parent) {
                                auto* holder = new QWidget(parent);
                                auto* line = new QHBoxLayout(holder);
                                line->setContentsMargins(0, 0, 0, 0);
                                QWidget* card = CardGridViews::sampleView(id, size);
                                card->setFixedSize(CardGridCards::catalogueCellSize(definition, size, card));
                                line->addWidget(card, 0, Qt::AlignLeft | Qt::AlignTop);
                                line->addStretch(1);
                                return holder;
                            });
                        });
        }
    }
    screens.add(QStringLiteral("card-catalogue"), {1240, 780}, [](ScreenFixture& f) {
        return f.panel([](QWidget* parent) {
            auto* catalogue = CardGridOverview::makeCardCatalogue(parent);
            catalogue->setMinimumHeight(700);
            return catalogue;
        });
    });
    screens.add(QStringLiteral("card-data-host-summary"), {420, 320},
                [](ScreenFixture& f) { return loadedExample<CardGridCards::AccountCardDataHostExample>(f); });
    screens.add(QStringLiteral("card-data-host-whole"), {420, 320},
                [](ScreenFixture& f) { return loadedExample<CardGridCards::WholeCardDataHostExample>(f); });
}

} // namespace Screens
