// Tip texts shown when an import is refused. Text 0 of the drawing tips is the rare one, shown
// about once in a hundred refusals.
#pragma once

#include <string>
#include <vector>

const std::vector<std::string>& BuiltInDrawTips();
const std::string& BuiltInJigsawTip();
