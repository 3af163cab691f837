/*
 * Checks the volume for combinations of a stored or missing switch and a stored or missing value.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/PlayerPrefsUtil.h"
#include "data/Setting.h"
#include "tests/data/DataParts.h"

namespace {

using tv::PlayerPrefsUtil;

class SettingTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);

  SettingTest() { saves.MakeDataCenter(1234); }
};

TEST_F(SettingTest, VolumeIsTheStoredValueWhileSwitchedOnAndZeroOtherwise) {
  const struct {
    // An empty optional means the entry is not stored. A missing switch counts as on and a missing
    // value as 1, so {nullopt, 0.25} gives 0.25 and {nullopt, nullopt} gives 1.
    std::optional<bool> open;
    std::optional<float> value;
    float expected;
  } cases[] = {{std::nullopt, std::nullopt, 1},
               {true, 0.4f, 0.4f},
               {std::nullopt, 0.25f, 0.25f},
               {false, 0.7f, 0},
               {false, std::nullopt, 0}};
  for (const auto& c : cases) {
    // Without this, a case that leaves an entry out would read the one stored by the case before
    // it.
    saves.store().DeleteAll();
    if (c.open) PlayerPrefsUtil::SetBool(PlayerPrefsUtil::VolumeOpen, *c.open);
    if (c.value) PlayerPrefsUtil::SetFloat(PlayerPrefsUtil::VolumeValue, *c.value);
    EXPECT_EQ(tv::Setting::GetVolumeCount(), c.expected)
        << c.open.value_or(true) << " " << c.value.value_or(-1);
  }
  // The entries are the user's own: another user's switch does not silence this one.
  saves.store().DeleteAll();
  PlayerPrefsUtil::SetBool("VolumeOpen", false, false);
  PlayerPrefsUtil::SetBool("VolumeOpen99", false, false);
  EXPECT_EQ(tv::Setting::GetVolumeCount(), 1);
}

}  // namespace
