// Whether leaving the editor now would lose something: the picture on the board, its name and
// its palette are compared with what the bank holds for the picture being edited.
#pragma once

#include <string_view>

#include "engine/Math.h"

struct LibraryRecord;

// True when the board holds something the bank does not: for a picture never saved (dataIndex
// past the bank's last entry), any painted cell or a typed name; for a saved one, a picture, name
// or palette that differs from its stored key. A stored key that no longer reads counts as
// changed, so the player is asked rather than left with nothing.
bool HasUnsavedChanges(const LibraryRecord& data, int dataIndex, int palette, std::string_view name,
                       const Grid2<int>& picture);
