#pragma once
// The one string cipher of the preference store, the save records and the server messages: AES-128-CBC
// with PKCS #7 padding under the deployment's key and IV (DataGameParam::PRIVATE_KEY and IV, 16 UTF-8
// bytes each), carried as padded standard Base64 without line breaks.
//
// The key and IV are the same on every device and on the game server, so the cipher hides nothing from a
// determined reader: it keeps casual edits out of the stored saves. The server treats uploads as untrusted.
// Neither is ever written to a log. Main loop only (reads the runtime's deployment settings).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace tv {

class UtilAesEncrypt {
 public:
  UtilAesEncrypt() = delete;

  // Whether a failed decipher may quote its input in the log. Credential entries must not: their
  // cipher text opens with the public key.
  enum class LogInput { Quote, Withhold };

  // None for a missing or empty text. Any error logs "AESCrypt.Encrypt, exp: " + message and gives none.
  static std::optional<std::string> AesEncrypt(std::optional<std::string_view> text,
                                               engine::Runtime& runtime = engine::Runtime::Current());

  // None for a missing or empty text; otherwise the text trimmed of white space at both ends, read as
  // Base64, deciphered and read as UTF-8 (invalid sequences become U+FFFD). Bad Base64 or bad padding logs
  // "AESCrypt.Decrypt, exp: " + message + " | " + input (the input left out under LogInput::Withhold)
  // and gives none.
  static std::optional<std::string> AesDecrypt(std::optional<std::string_view> text,
                                               LogInput logInput = LogInput::Quote,
                                               engine::Runtime& runtime = engine::Runtime::Current());
};

}  // namespace tv
