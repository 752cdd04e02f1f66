#include "Corvak/Demo/DemoBanner.h"

#include "Corvak/Demo/DemoMode.h"

#include <QHBoxLayout>

namespace Corvak {

DemoBanner::DemoBanner(QWidget* parent) : ThemedSurface(PeloxComponents::ColorRole::warning, parent) {
    setObjectName(QStringLiteral("demoBanner"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    m_text = new PeloxComponents::ThemedText(DemoMode::bannerText(), PeloxComponents::FontRole::bodyEmphasized,
                                             PeloxComponents::ColorRole::onBrandPrimary, this);
    m_text->setObjectName(QStringLiteral("demoBannerText"));
    layout->addWidget(m_text);
}

QString DemoBanner::text() const {
    return m_text->text();
}

} // namespace Corvak

#include "moc_DemoBanner.cpp"
