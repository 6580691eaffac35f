// The kill test's judge: after a kill, a save file may hold only the last acknowledged text or
// one whose write was under way, and it must be whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/SaveJournal.h"
#include "core/Records.h"
#include "tests/support/Harness.h"

namespace {

// Writes a journal and a save file by hand, then asks SaveJournal::Check whether that file may
// stand after that journal. Line builds one journal line as word, file name and the text's
// fingerprint in 16 hex digits, so the journal identifies a text without holding it. Check answers
// with a string of problems, and an empty string is a pass.
std::string Line(const char* what, const std::string& text) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s KeysData0.json %016llx\n", what,
                static_cast<unsigned long long>(SaveJournal::Fingerprint(text)));
  return buf;
}

TEST(SaveJournal, OnlyTheAcknowledgedOrTheInterruptedTextMayStand) {
  LibraryRecord one, two;
  two.drawData.push_back(KeyRecord{"a", {}, "k"});
  const std::string first = one.ToPrettyJson(), second = two.ToPrettyJson();
  struct Case {
    const char* what;
    std::string journal;
    std::optional<std::string> file;  // none: no file
    bool fine;
  };
  // The first text is begun and acknowledged, the second only begun, so either may stand.
  // Appending an "ok" for the second rules the first out.
  const std::string both = Line("begin", first) + Line("ok", first) + Line("begin", second);
  const Case cases[] = {
      {"the acknowledged text", both, first, true},
      {"the interrupted text, landed", both, second, true},
      {"an older text", both + Line("ok", second), first, false},
      {"gone after an acknowledged save", both, std::nullopt, false},
      {"never written", "", std::nullopt, true},
      {"an empty file", both, "", false},
      {"half a file", both, second.substr(0, second.size() / 2), false},
      {"a line cut by the kill", both + "ok KeysData0.js", second, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    const std::string journal =
        h.dataDir() + "/../" + "journal-" + std::filesystem::path(h.dataDir()).filename().string();
    // The unnamed stream closes at the end of this statement, so the journal is on disk before
    // Check reads it.
    std::ofstream(journal) << c.journal;
    if (c.file) h.WriteDataFile("KeysData0.json", *c.file);
    const std::string problems = SaveJournal::Check(h.dataDir(), journal);
    EXPECT_EQ(problems.empty(), c.fine) << problems;
    std::filesystem::remove(journal);
  }
}

}  // namespace
