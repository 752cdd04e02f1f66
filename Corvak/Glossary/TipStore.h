// Our small tip framework's store: whether tips may show, and which tips were
// shown or dismissed, kept in the application's settings (the default
// QSettings location) under "Tips/". A view that presents a tip asks
// shouldDisplay(), records markShown() when it shows it and invalidate() when
// the user closes it.
//
// configure() must come once, before tips display; a second call fails, like
// a store that is already set up. resetDatastore() forgets every tip's state
// and the configuration. Both report a settings file that cannot be written.
// Any thread may call it; QSettings serialises access to the file.
#pragma once

#include <QMutex>
#include <QString>

#include <tl/expected.hpp>

namespace Corvak {

class TipStore {
public:
    // How often tips may appear: immediately means as soon as a view asks.
    enum class DisplayFrequency { immediate };
    // Where the store keeps its state: the application's default settings.
    enum class DatastoreLocation { applicationDefault };
    struct Configuration {
        DisplayFrequency displayFrequency = DisplayFrequency::immediate;
        DatastoreLocation datastoreLocation = DatastoreLocation::applicationDefault;
    };

    // The store the application's tips share.
    static TipStore& shared();

    tl::expected<void, QString> configure(const Configuration& configuration);
    tl::expected<void, QString> resetDatastore();
    bool isConfigured() const;

    // True once configured, for a tip not yet dismissed.
    bool shouldDisplay(const QString& tipId) const;
    bool wasShown(const QString& tipId) const;
    void markShown(const QString& tipId);
    void invalidate(const QString& tipId);

private:
    mutable QMutex m_mutex;
    bool m_configured = false;
};

} // namespace Corvak
