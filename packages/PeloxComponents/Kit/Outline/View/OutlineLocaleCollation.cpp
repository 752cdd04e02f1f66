/*
 * Builds a comparison that turns UTF-8 views into QStrings and orders them with one QCollator,
 * which lives with its mutex as long as a copy of the returned callable does.
 */
#include "PeloxComponents/Kit/Outline/View/OutlineLocaleCollation.h"

#include <QCollator>
#include <QString>

#include <memory>
#include <mutex>

namespace PeloxComponents::Outline {

namespace {

struct LockedCollator {
    std::mutex mutex;
    QCollator collator;
};

} // namespace

OutlineTextCollation outlineLocaleCollation(const QLocale& locale) {
    auto shared = std::make_shared<LockedCollator>();
    shared->collator = QCollator(locale);
    shared->collator.setCaseSensitivity(Qt::CaseInsensitive);
    shared->collator.setNumericMode(false);
    shared->collator.setIgnorePunctuation(false);
    // The conversions stay outside the lock, so threads wait for each other only during the
    // comparison itself.
    return [shared](std::string_view a, std::string_view b) {
        const QString left = QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
        const QString right = QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
        int result = 0;
        {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            result = shared->collator.compare(left, right);
        }
        // Only the sign of QCollator's result has meaning, so it becomes -1, 0 or 1.
        return result < 0 ? -1 : (result > 0 ? 1 : 0);
    };
}

} // namespace PeloxComponents::Outline
