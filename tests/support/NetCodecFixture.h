#pragma once
// The wire fixtures under tests/fixtures/net-codec (a login request packed by the standard tools with
// the test key "0123456789abcdef" and IV "fedcba9876543210") and the client's one form escape.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

inline std::string ReadNetCodecFixture(const std::string& name) {
  const char* source = std::getenv("TV_SOURCE_DIR");
  const auto path =
      std::filesystem::path(source && *source ? source : ".") / "tests" / "fixtures" / "net-codec" / name;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every "+" written "%2b", as the request data travels.
inline std::string EscapePlus(std::string text) {
  for (size_t at; (at = text.find('+')) != std::string::npos;) text.replace(at, 1, "%2b");
  return text;
}

}  // namespace testing_support
