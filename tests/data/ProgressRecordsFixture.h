#pragma once
// The world of the progress-record and antique-collection tests: the player-data world (data centre for
// user 1234, event bus, analytics recorder, server clock at 2026-03-10 12:00 UTC) plus a Config object
// whose world parameters come from inline rows, and the port, main-stage and trial modules registered.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "ConfigTablesFixture.h"
#include "PlayerDataFixture.h"
#include "adventure/RegisterAdventureTypes.h"
#include "data/Config.h"
#include "port/RegisterPortTypes.h"
#include "progression/RegisterProgressionTypes.h"

namespace data_test {

class ProgressRecordsTest : public PlayerDataTest {
 protected:
  ProgressRecordsTest() {
    tv::port::RegisterPortTypes();
    tv::progression::RegisterProgressionTypes();
    tv::adventure::RegisterAdventureTypes();
    // Made last, so it is also the current tables from here on.
    config_ = runtime().CreateObject("Config")->AddComponent<tv::Config>();
  }

  // Replaces the world parameters with "name\tvalue" rows.
  void WorldParams(std::initializer_list<std::string_view> rows) {
    std::string text = "Key\tValue\n";
    for (const std::string_view row : rows) {
      text += row;
      text += '\n';
    }
    config_->wordParamDic.LoadContent(text, runtime());
  }
  template <class Container>
  void Fill(Container& container, const std::string& text) {
    container.LoadContent(text, runtime());
    container.LinkInfo();
  }

  // The server clock reads that second from now on (either way).
  void At(int64_t second) { SetServerTime(second); }
  // Stores a raw text as the record's save.
  void Store(tv::EGameSaveType key, std::string_view text) { saves()->SaveLocalData(key, text); }
  int64_t Version(tv::EGameSaveType key) { return saves()->GetGameSaveDataVersion(key); }
  size_t Errors() { return log().Count(engine::LogLevel::Error); }

  tv::Config* config_ = nullptr;
};

}  // namespace data_test
