// What the save button checks before it makes a key, and the texts it shows in the tip label.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace savetext {
inline constexpr const char* kNoName = "先给这幅画起个名字";
inline constexpr const char* kNotEdited = "画板还是空的，先画点什么";
inline constexpr const char* kForbiddenBefore = "名字里不能有“";
inline constexpr const char* kForbiddenAfter = "”";
inline constexpr const char* kMaking = "正在生成密匙....";
inline constexpr const char* kSaved = "保存成功  密匙已复制到剪贴板";
inline constexpr const char* kSavedLink = "保存成功  链接已复制到剪贴板";
// A save that did not reach the disk: nothing was stored and the picture is still open. It stays
// longer than the other messages, since the player has to act on it.
inline constexpr const char* kSaveFailed = "没能保存：存档写不进去，画还在板上";
inline constexpr float kSaveFailedSeconds = 3.0f;
}  // namespace savetext

// The first failed check as its tip text, or the empty text when the picture may be saved: a
// missing name, then a name character that would turn into the key's separator, then a picture
// without a painted cell.
std::string CheckBeforeSave(std::string_view name, const Grid2<int>& picture);
