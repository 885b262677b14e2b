#pragma once

#include <string>

#include "core/check/Finding.h"

namespace cardtool {

// One finding as check prints it: "SCH01.DAT 定时 1 和定时 2: 错误 same-start: 两个定时的开始时间相同。"
std::string FindingLine(const core::Finding& finding);

}  // namespace cardtool
