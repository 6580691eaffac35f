// A picture's name as the screens show it: on one line. A name may hold line breaks (a key
// made elsewhere, or typed on a keyboard that sends them); each shows as a space, so a name
// never spills over what is drawn below it. The name itself, in the key and the record, keeps
// them.
#pragma once

#include <string>
#include <string_view>

// Each line break (CR LF, CR, LF, vertical tab, form feed, U+0085, U+2028, U+2029) as one
// space, in place.
void PutNameOnOneLine(std::string& text);
std::string NameOnOneLine(std::string_view name);
