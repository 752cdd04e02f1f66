// The auto-research source over the hosted back end's client: table reads
// through its PostgREST interface (the client percent-encodes every value) and
// channels over its realtime connection. The client must outlive the source.
// Main thread.
#pragma once

#include "Corvak/AutoResearch/AutoResearchSource.h"

#include <QPointer>

namespace Backend {
class BackendClient;
}

namespace Corvak {

class BackendAutoResearchSource final : public AutoResearchSource {
public:
    explicit BackendAutoResearchSource(Backend::BackendClient& client);

    QCoro::Task<tl::expected<QByteArray, QString>> read(AutoResearchKit::TableRead read) override;
    AutoResearchChannel* openChannel(const QString& name, const std::vector<AutoResearchChannelBinding>& bindings) override;
    QCoro::Task<> removeChannel(AutoResearchChannel* channel) override;

private:
    QPointer<Backend::BackendClient> m_client;
};

} // namespace Corvak
