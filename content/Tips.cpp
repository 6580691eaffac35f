/*
 * Both texts are function-local statics, built on the first call, so the returned references last
 * until exit.
 */
#include "content/Tips.h"

const std::vector<std::string>& BuiltInDrawTips() {
  static const std::vector<std::string> tips = {
      "这是你亲手画的呀，连像素都认得你",
      "这是你自己的画哦，发给朋友试试吧",
      "自己的作品就不用导入啦",
      "这把密匙出自你手，去画廊里找找它",
      "认出来了！这是你的画",
  };
  return tips;
}

const std::string& BuiltInJigsawTip() {
  static const std::string tip = "这幅画已经在拼图库里了";
  return tip;
}
