#include "PeloxAuthDesktop/MacSplitAuthView.h"

#include <QVBoxLayout>

namespace PeloxAuthDesktop {

MacSplitAuthView::MacSplitAuthView(PeloxAuth::SupabaseAuthManager& auth, PeloxAuth::ProfileService* profile,
                                   SplitAuthOptions options, QWidget* parent)
    : QWidget(parent),
      m_view(new SplitAuthView(auth, profile, PanelOrder::formRight, QString::fromLatin1(backgroundImageName),
                               std::move(options), this)) {
    setObjectName(QStringLiteral("macSplitAuthView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

} // namespace PeloxAuthDesktop

#include "moc_MacSplitAuthView.cpp"
