#include "SettingsKit/Pages/DeveloperSurfaces.h"

#include "SettingsKit/Parts/SettingsPartsGallery.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QScrollArea>

#include <algorithm>

namespace SettingsKit {

using namespace Symbols::Literals;

namespace {

std::vector<DeveloperSurface>& surfaces() {
    static std::vector<DeveloperSurface> list;
    return list;
}

QWidget* scrolled(std::unique_ptr<QWidget> content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content.release());
    return scroll;
}

} // namespace

void addDeveloperSurface(DeveloperSurface surface) {
    auto& list = surfaces();
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.id == surface.id; });
    if (found != list.end()) {
        *found = std::move(surface);
        return;
    }
    list.push_back(std::move(surface));
}

void removeDeveloperSurface(const QString& id) {
    std::erase_if(surfaces(), [&](const DeveloperSurface& item) { return item.id == id; });
}

const std::vector<DeveloperSurface>& developerSurfaces() {
    return surfaces();
}

void addSettingsGalleries() {
    addDeveloperSurface({QStringLiteral("settings.parts"), QObject::tr("Settings Parts"),
                         QObject::tr("Rows, labels, sections, API key rows, profile header, gradient builder"),
                         QString::fromLatin1("square.grid.2x2"_symbol), [](QWidget* parent) {
                             auto* gallery = scrolled(makeSettingsPartsGallery(Clock::SystemClock::shared()), parent);
                             gallery->setMinimumSize(1240, 780);
                             return gallery;
                         }});
    addDeveloperSurface({QStringLiteral("settings.sheets"), QObject::tr("Settings Sheets"),
                         QObject::tr("The colour picker and export sheets"),
                         QString::fromLatin1("square.stack"_symbol), [](QWidget* parent) {
                             auto* gallery = scrolled(makeSettingsSheetsGallery(), parent);
                             gallery->setMinimumSize(1040, 520);
                             return gallery;
                         }});
}

} // namespace SettingsKit
