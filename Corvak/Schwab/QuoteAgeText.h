// How screens say that a quote no longer streams: "as of 10:42:13 AM ET", the
// time its held tick last took an item in (SchwabStreamingService::
// lastUpdate), in New York time with seconds, in the user's locale, the
// way every screen writes market times (PeloxDesignSystem::DisplayFormat).
#pragma once

#include "platform/Clock/Instant.h"

#include <QLocale>
#include <QString>

namespace Corvak {

QString quoteAsOfText(Clock::Instant updatedAt, const QLocale& locale = QLocale());

} // namespace Corvak
