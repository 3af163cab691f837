#pragma once
// Textbook RSA over arbitrary-precision integers (OpenSSL BN), with keys written as
// Base64 ([length of the first number] [first number] [second number]), numbers unsigned and big-endian.
// A public key text carries (exponent, modulus), a private one (private exponent, modulus). There is no
// padding: this is the original's toolbox cipher, which nothing in the game calls.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"

namespace tv {

// The key texts the one-argument operations use. Both ship empty: the deployment settings fill this
// runtime service (runtime.Service<RsaKeySettings> ()) when a deployment pairs with a server that needs it.
// Keys are never written to the log.
struct RsaKeySettings {
  std::string RSA_PUB_KEY;
  std::string RSA_PRI_KEY;
};

class RSAHelper {
 public:
  struct RSAKey {
    std::string PublicKey;
    std::string PrivateKey;
  };

  struct KeyParts {
    std::vector<uint8_t> first;
    std::vector<uint8_t> second;
  };

  // The output text, or why there is none. A failure never hands back the input.
  struct [[nodiscard]] Result {
    bool ok = false;
    std::string text;
    std::string error;
    explicit operator bool() const { return ok; }
  };

  // A new 1024-bit pair from OpenSSL's generator; raises FrameworkException when it fails.
  static RSAKey GetRASKey();
  // A first number longer than 255 bytes cannot be written and raises FrameworkException.
  static std::string ComponentKey(std::span<const uint8_t> first, std::span<const uint8_t> second);
  // Nothing for text that is not Base64 or whose length byte points past its end.
  [[nodiscard]] static std::optional<KeyParts> ResolveKey(std::string_view keyText);
  // At most 117 UTF-8 bytes.
  static bool CheckSourceValidate(std::string_view text);

  // m^e mod n in upper-case hexadecimal. Fails with "source string too long" beyond 117 UTF-8 bytes or
  // when the text's number is not below the modulus, and when the key cannot be read.
  static Result EncryptString(std::string_view text, std::string_view keyText);
  static Result EncryptString(std::string_view text, engine::Runtime& runtime = engine::Runtime::Current());
  // Each "@"-separated hexadecimal piece c becomes the bytes of c^d mod n, which must be UTF-8.
  static Result DecryptString(std::string_view text, std::string_view keyText);
  static Result DecryptString(std::string_view text, engine::Runtime& runtime = engine::Runtime::Current());
};

}  // namespace tv
