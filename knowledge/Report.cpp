#include "Report.h"

namespace modAstroTarot {

std::vector<ReportRun> ComposeReport(const ReportSource&)
{
    return {};
}

} // namespace modAstroTarot
