// The view-model base of the component kit: a QObject that owns a
// component's transient state and tells its views with `changed()`, only
// when an assignment really changes a value (compared with the value's own
// `==`). Main thread only.
#pragma once

#include <QObject>

#include <utility>

namespace PeloxComponents::Kit {

class KitViewModel : public QObject {
    Q_OBJECT

public:
    explicit KitViewModel(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void changed();

protected:
    // Stores `value` and signals when it differs from the field; returns
    // whether it did.
    template <typename Value>
    bool assign(Value& field, Value value) {
        if (field == value) {
            return false;
        }
        field = std::move(value);
        emit changed();
        return true;
    }
};

} // namespace PeloxComponents::Kit
