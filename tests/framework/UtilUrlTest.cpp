/*
 * Splits URL texts into host, port and path and checks each part. A table covers forms with and
 * without scheme, port and path, and a second test reads the captured warnings to see how a port
 * that cannot be used is reported.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/UtilUrl.h"

namespace {

using tv::UtilUrl;

TEST(UtilUrlTest, SchemesPortsAndPaths) {
  struct Case {
    std::string_view url;
    std::string host;
    int32_t port;
    std::string path;
  };
  const Case cases[] = {
      {"https://game.example.com:8443/data/handleMsg.do?", "game.example.com", 8443, "/data/handleMsg.do?"},
      {"https://game.example.com/data/handleMsg.do?a=1", "game.example.com", 443, "/data/handleMsg.do?a=1"},
      {"http://10.0.0.2/p", "10.0.0.2", 80, "/p"},
      {"10.0.0.2:81/p/q", "10.0.0.2", 81, "/p/q"},
      {"https://host", "host", 443, ""},  // no "/" after the host
      {"https://host:9000", "host", 9000, ""},
  };
  for (const Case& c : cases) {
    const UtilUrl::Parts parts = UtilUrl::ParseUrl(c.url);
    EXPECT_EQ(parts.host, c.host) << c.url;
    EXPECT_EQ(parts.port, c.port) << c.url;
    EXPECT_EQ(parts.path, c.path) << c.url;
  }
}

TEST(UtilUrlTest, ABadPortLogsOnlyThePortAndKeepsTheSchemes) {
  engine::LogCapture log;
  // "x1" is no number, so the https default 443 is used; 70000 is one but lies above 65535, the
  // largest port, so http gives 80.
  EXPECT_EQ(UtilUrl::ParseUrl("https://host:x1/login?token=secret").port, 443);
  EXPECT_EQ(UtilUrl::ParseUrl("http://host:70000/").port, 80);
  const auto warnings = log.Texts(engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("'x1'"), std::string::npos);
  EXPECT_EQ(warnings[0].find("secret"), std::string::npos);
}

}  // namespace
