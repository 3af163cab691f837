#pragma once
// The result of an Android activity the plug-in started for the game, and its image-picking form
// ("OnImagePickedCallback": code|path).
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

enum class AndroidActivityResultCodes : int32_t {
  RESULT_OK = -1,
  RESULT_CANCELED = 0,
  RESULT_FIRST_USER = 1
};

class AndroidActivityResult {
 public:
  AndroidActivityResult(int32_t requestId, AndroidActivityResultCodes code)
      : code(code), requestId(requestId) {}
  // From the two decimal texts as the plug-in sends them; a text that is no number gives a failed result
  // (RESULT_CANCELED, request id 0), with a warning.
  AndroidActivityResult(std::string_view requestIdText, std::string_view codeText);

  bool IsSucceeded() const { return code == AndroidActivityResultCodes::RESULT_OK; }
  bool IsFailed() const { return !IsSucceeded(); }

  AndroidActivityResultCodes code;
  int32_t requestId;
};

class AndroidImagePickResult : public AndroidActivityResult {
 public:
  AndroidImagePickResult(std::string_view requestIdText, std::string_view codeText, std::string imagePath)
      : AndroidActivityResult(requestIdText, codeText), ImagePath(std::move(imagePath)) {}

  // Request id 0, the code and the path. A text without its two fields gives a failed result with an empty
  // path, with a warning.
  static AndroidImagePickResult FromCallbackText(std::string_view text);

  // Only stored: a text from the plug-in never becomes a path the game opens.
  std::string ImagePath;
};

}  // namespace tv
