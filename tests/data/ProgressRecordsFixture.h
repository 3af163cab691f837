#pragma once
// The former progress-record fixture over its part, for the folders that still derive from it
// (PersistenceFixture.h says which and why).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "tests/data/PlayerDataFixture.h"

namespace data_test {

class ProgressNames {
 protected:
  explicit ProgressNames(TestWorld& world)
      : progress_(AddProgressRecords(world)), config_(progress_.config) {}

  void WorldParams(std::initializer_list<std::string_view> rows) { progress_.WorldParams(rows); }

  ProgressRecords& progress_;
  tv::Config*& config_;
};

class ProgressRecordsTest : public LegacyWorldTest,
                            protected SavesNames,
                            protected PlayerDataNames,
                            protected ProgressNames {
 protected:
  ProgressRecordsTest() : SavesNames(world), PlayerDataNames(world), ProgressNames(world) {}
};

}  // namespace data_test
