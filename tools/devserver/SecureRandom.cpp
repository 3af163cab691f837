/*
 * Draws bytes from OpenSSL and writes each as two digits, high half first, so 0x3f becomes "3f".
 */
#include "devserver/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>
#include <vector>

namespace tv::devserver {

std::string SecureRandom::Hex(size_t bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // RAND_bytes takes its count as an int, so a larger size must be refused before the cast below.
  if (bytes > INT_MAX) throw std::runtime_error("random: too many bytes asked for");
  std::vector<unsigned char> raw(bytes);
  if (bytes > 0 && RAND_bytes(raw.data(), static_cast<int>(bytes)) != 1)
    throw std::runtime_error("random: the generator failed");
  std::string text;
  text.reserve(bytes * 2);
  for (const unsigned char byte : raw) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0f]);
  }
  return text;
}

}  // namespace tv::devserver
