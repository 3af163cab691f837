#pragma once
// Shared fixture of the table tests: the data fixture's runtime with its asset root on
// tests/fixtures/config-tables, one set of table containers, and tables written inline as lines whose
// cells are separated by TAB.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "data/ConfigTables.h"
#include "engine/core/Log.h"
#include "tests/data/DataTestFixture.h"

namespace data_test {

// The lines joined by LF, with a final LF as the shipped files have.
inline std::string Table(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

class TablesTest : public DataTest {
 protected:
  TablesTest() {
    runtime().Service<engine::AssetStore>().SetRoot(SourceDir() / "tests" / "fixtures" / "config-tables");
  }

  // Replaces the container's rows with those of the text (and rebuilds its maps), then links them.
  template <class Container>
  void Fill(Container& container, const std::string& text) {
    container.LoadContent(text, runtime());
    container.LinkInfo();
  }

  bool Logged(engine::LogLevel level, std::string_view text) const {
    for (const engine::LogEntry& entry : log_.Entries())
      if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
    return false;
  }
  size_t CountLogged(engine::LogLevel level, std::string_view text) const {
    size_t count = 0;
    for (const engine::LogEntry& entry : log_.Entries())
      if (entry.level == level && entry.text.find(text) != std::string::npos) ++count;
    return count;
  }

  tv::ConfigTables tables;
};

}  // namespace data_test
