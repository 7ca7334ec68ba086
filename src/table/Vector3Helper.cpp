#include "table/Vector3Helper.h"

#include <cmath>

namespace klondike {

engine::Vec3 Vector3Helper::GetAbs(engine::Vec3 v)
{
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

} // namespace klondike
