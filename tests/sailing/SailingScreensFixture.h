#pragma once
// The fixture of the sailing screen tests: the sailing screens' world (SailingParts.h).
#include <gtest/gtest.h>

#include "progression/RegisterGiftTypes.h"
#include "progression/RegisterProgressionTypes.h"
#include "tests/sailing/SailingParts.h"

namespace sailing_test {

class SailingScreensTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  Sailing& sail = AddSailing(world);
  SailingScreens& screens = AddSailingScreens(world);

  // The month-card window the quick opening leads to is made from its template.
  SailingScreensTest() {
    tv::progression::RegisterProgressionTypes();
    tv::progression::RegisterGiftTypes();
  }
};

}  // namespace sailing_test
