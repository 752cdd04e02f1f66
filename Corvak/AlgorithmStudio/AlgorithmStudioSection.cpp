/*
 * Builds the studio the first time its section is shown, not when it is constructed. By then the
 * widget has its window's ancestors, through which the feature state and the main store are looked
 * up. A coordinator already kept in the feature state is used again; otherwise one is made over
 * the store and kept there for the next visit.
 */
#include "Corvak/AlgorithmStudio/AlgorithmStudioSection.h"

#include "Corvak/Account/AccountDashboardRootView.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioView.h"
#include "Corvak/AlgorithmStudio/StudioParts.h"
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QPointer>
#include <QVBoxLayout>

namespace Corvak {

namespace {

using namespace Symbols::Literals;

// Starts at the widget itself and climbs, looking at the direct children of each ancestor. The
// nearest store therefore wins, and no unrelated subtree is searched.
FeatureStateStore* windowFeatureState(QWidget* widget) {
    for (QObject* ancestor = widget; ancestor; ancestor = ancestor->parent())
        if (auto* store = ancestor->findChild<FeatureStateStore*>(QString(), Qt::FindDirectChildrenOnly)) return store;
    return nullptr;
}

// Resolves the coordinator once the section is in its window, where the
// feature state and the main store can be found.
class AlgorithmStudioHost : public QWidget {
public:
    explicit AlgorithmStudioHost(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("algorithmStudioHost"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // A show event arrives on every return to the section, so the flag keeps a second studio
        // from being added. It is set before the lookup, so the unavailable notice also stays for
        // the life of this widget.
        if (m_built) return;
        m_built = true;
        auto* features = windowFeatureState(this);
        auto coordinator = features ? features->algorithmStudio() : nullptr;
        if (!coordinator) {
            const auto* provider = mainStoreProvider(this);
            // Three things can be missing, tested in this order: the provider pointer, the
            // function in it, and the container it returns.
            const auto container = provider && *provider ? (*provider)() : std::nullopt;
            if (container) {
                coordinator = makeAlgorithmRunCoordinator(*container);
                if (features) features->setAlgorithmStudio(coordinator);
            }
        }
        if (!coordinator) {
            layout()->addWidget(studioEmptyState(QStringLiteral("Algorithm Studio Unavailable"),
                                                 "exclamationmark.triangle"_symbol,
                                                 QStringLiteral("The app's data store is not open."), this));
            return;
        }
        layout()->addWidget(new AlgorithmStudioView(std::move(coordinator), {}, this));
    }

private:
    bool m_built = false;
};

} // namespace

QWidget* algorithmStudioSection(QWidget* parent) {
    return new AlgorithmStudioHost(parent);
}

} // namespace Corvak
