// The one compiled copy of the row decoding of the five tables.
#include "AutoResearchKit/AutoResearchDecoder.h"

namespace AutoResearchKit {

AUTO_RESEARCH_ROW_DECODING(, AutoResearchProgram);
AUTO_RESEARCH_ROW_DECODING(, AutoResearchNight);
AUTO_RESEARCH_ROW_DECODING(, AutoResearchAttempt);
AUTO_RESEARCH_ROW_DECODING(, AutoResearchCandidate);
AUTO_RESEARCH_ROW_DECODING(, AutoResearchTrade);

} // namespace AutoResearchKit
