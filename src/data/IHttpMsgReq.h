#pragma once
// The server link's upload of save records (message 69, body field "updateSave"), as the save module sees
// it. The message layer implements it and installs itself as the runtime's service
// (runtime.SetService<IHttpMsgReq>); it answers through GameSaveManager::OnSendGameSaveSuccess, with the
// records the answered upload carried, and OnSendGameSaveFailed (also for transport failures). Without one
// nothing is uploaded.
#include <string>

#include "framework/OrderedMap.h"

namespace tv {

class IHttpMsgReq {
 public:
  virtual ~IHttpMsgReq() = default;

  // Record name -> gzip + Base64 envelope, in the order the records were first queued. The map is only
  // read during the call. False when the upload was refused before it left (one is still waiting for its
  // answer, or there is no server link): no answer follows.
  virtual bool SendGameSave(const OrderedMap<std::string, std::string>& updateSave) = 0;
};

}  // namespace tv
