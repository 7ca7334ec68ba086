#include "platform/AnalyticsSdk.h"

namespace klondike {

std::string_view StatusName(AnalyticsDependencyStatus status)
{
    switch (status) {
    case AnalyticsDependencyStatus::Available:
        return "Available";
    case AnalyticsDependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case AnalyticsDependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "UnavailableOther";
}

} // namespace klondike
