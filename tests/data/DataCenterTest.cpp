/*
 * Checks a data center on its own: its starting values, and how SetSystemVersion turns a version
 * text into a main version number. Each test creates the object itself, so nothing has set a
 * version beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataCenter.h"
#include "tests/data/DataParts.h"

namespace {

class DataCenterTest : public testing_support::WorldTest {
 protected:
  data_test::DataClasses& classes = data_test::AddDataClasses(world);
};

TEST_F(DataCenterTest, StartsWithVersionZeroAndTheCnProfile) {
  auto* center = world.Make<tv::DataCenter>("DataCenter");
  EXPECT_EQ(tv::DataCenter::instance, center);
  EXPECT_EQ(center->m_intMainVersion, 0);
  EXPECT_EQ(center->m_sSystemVersion, "");
  EXPECT_EQ(center->m_sResVersion, "v0.0.0");
  EXPECT_EQ(center->m_dataCenterUser->language, tv::ELanguageType::CN);
}

TEST_F(DataCenterTest, MainVersionIsTheDigitsBeforeTheLastDot) {
  const struct {
    const char* version;
    int32_t main;
    bool parseError;
  } cases[] = {
      {"V1.2.3.4", 123, false}, {"V2.10.0", 210, false}, {"V1.10.0", 110, false}, {"V2.0.0", 20, false},
      {"1.5", 1, false},        {"V3", 0, true},         {"", 0, true},           {"v1.2.3", 0, true},
  };
  auto* center = world.Make<tv::DataCenter>("DataCenter");
  for (const auto& c : cases) {
    log().Clear();
    center->SetSystemVersion(c.version);
    EXPECT_EQ(center->m_sSystemVersion, c.version);
    EXPECT_EQ(center->m_intMainVersion, c.main) << c.version;
    EXPECT_EQ(log().Count(engine::LogLevel::Error), c.parseError ? 1u : 0u) << c.version;
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "m_sSystemVersion:" + std::string(c.version) +
                                                           " m_intMainVersion:" + std::to_string(c.main)));
  }
}

}  // namespace
