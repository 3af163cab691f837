#pragma once
// One weighted touch reaction of a port character: the animation it plays, the chat line (a role_ai_chat
// row id) it says and the weight of its draw.
#include <cstdint>
#include <string>
#include <utility>

namespace tv {

class BeTouchActionParma {
 public:
  BeTouchActionParma(std::string animationName, int32_t chat, int32_t weight)
      : animationName(std::move(animationName)), chat(chat), weight(weight) {}

  std::string animationName;
  int32_t chat = 0;
  int32_t weight = 0;
};

}  // namespace tv
