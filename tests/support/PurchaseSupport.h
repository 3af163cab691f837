#pragma once
// A purchase a window started, ended as the pay flow ends it once the store has answered.
#include <gtest/gtest.h>

#include <utility>

#include "platform/PayManager.h"

namespace testing_support {

// Clears the flow's state for the next purchase, then hands the result to the callback the flow kept.
// True once a callback ran; false (a failure noted) when no purchase was running.
inline bool EndRunningPurchase(tv::EPayResult result) {
  if (!tv::PayManager::s_bPaying) {
    ADD_FAILURE() << "no purchase was started";
    return false;
  }
  tv::PayManager::PayCallBack callBack = std::move(tv::PayManager::s_payCallBack);
  tv::PayManager::s_payCallBack = {};
  tv::PayManager::s_bPaying = false;
  tv::PayManager::s_curItemId = 0;
  if (!callBack) return false;
  callBack(result);
  return true;
}

}  // namespace testing_support
