#include "data/GameSaveManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <span>
#include <vector>

#include "data/IHttpMsgReq.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Runtime.h"
#include "framework/Base64.h"
#include "framework/Gzip.h"
#include "framework/Utf16.h"
#include "framework/UtilString.h"

namespace tv {
namespace {

void LogUnreadableEnvelope(EGameSaveType key, std::string_view reason) {
  Log::Error("存档数据无法解析，key={0}，{1}", GameSaveName(key), reason);
}

}  // namespace

std::optional<DataGameSave> GameSaveManager::ReadLocal(EGameSaveType key) const {
  // A decipher failure is logged by the cipher and reads as none here.
  const std::optional<std::string> json = PlayerPrefsUtil::GetDecryptData(GameSaveName(key), true);
  if (!json || json->empty()) return std::nullopt;
  std::string error;
  std::optional<DataGameSave> save = DataGameSave::FromJson(*json, &error);
  if (!save) LogUnreadableEnvelope(key, error);
  return save;
}

void GameSaveManager::StoreEnvelope(EGameSaveType key, const DataGameSave& save) const {
  PlayerPrefsUtil::SaveData(GameSaveName(key), &save, true, true);
}

void GameSaveManager::SaveLocalData(EGameSaveType key, std::string_view text) {
  const std::optional<DataGameSave> stored = ReadLocal(key);
  DataGameSave save;
  const int64_t storedVersion = stored ? stored->dataVersion : 0;
  // At the largest version the copy stays the newest rather than wrapping to the oldest.
  save.dataVersion = storedVersion == std::numeric_limits<int64_t>::max() ? storedVersion : storedVersion + 1;
  save.dataValue = std::string(text);
  // A pending record keeps its place in the queue and takes the newest text.
  dicGameSave_Ready.insert_or_assign(key, save);
  StoreEnvelope(key, save);
}

std::string GameSaveManager::GetLocalData(EGameSaveType key) const {
  const std::optional<DataGameSave> stored = ReadLocal(key);
  return stored ? stored->dataValue : std::string();
}

std::string GameSaveManager::GetLocalGameSaveData(EGameSaveType key) const {
  const std::optional<DataGameSave> stored = ReadLocal(key);
  if (!stored) return {};
  return stored->ToJson().value_or(std::string());
}

int64_t GameSaveManager::GetGameSaveDataVersion(EGameSaveType key) const {
  const std::optional<DataGameSave> stored = ReadLocal(key);
  return stored ? stored->dataVersion : 0;
}

void GameSaveManager::Update(float /*elapseSeconds*/, float realElapseSeconds) {
  if (!isCanUpload) {
    waitedSeconds_ += realElapseSeconds;
    if (waitedSeconds_ >= kAnswerTimeoutSeconds) {
      Log::Warning("上报数据超时");
      OnSendGameSaveFailed();
    }
    return;
  }
  if (retryInSeconds_ > 0) {
    retryInSeconds_ -= realElapseSeconds;
    if (retryInSeconds_ > 0) return;
    retryInSeconds_ = 0;
  }
  SendGameSave();
}

void GameSaveManager::SendGameSave() {
  if (!isCanUpload || retryInSeconds_ > 0) return;
  const bool resend = resendDue_ && !dicGameSave_Req.empty();
  if (dicGameSave_Ready.empty() && !resend) return;
  IHttpMsgReq* http = engine::Runtime::Current().FindService<IHttpMsgReq>();
  if (!http) return;
  OrderedMap<EGameSaveType, DataGameSave> unpacked;
  for (const auto& [key, save] : dicGameSave_Ready) {
    std::string error;
    const std::optional<std::string> json = save.ToJson(&error);
    if (!json) {
      // Stored neither (SaveLocalData logged it): there is nothing the server could read either.
      Log::Error("存档数据无法写入，key={0}，{1}", GameSaveName(key), error);
      continue;
    }
    try {
      dicGameSave_Req.insert_or_assign(std::string(GameSaveName(key)), UtilString::GZipCompress(*json));
    } catch (const std::exception&) {
      // Logged by the compressor; the envelope waits for the next batch.
      unpacked.insert_or_assign(key, save);
    }
  }
  dicGameSave_Ready = std::move(unpacked);
  isCanUpload = false;
  waitedSeconds_ = 0;
  resendDue_ = false;
  inFlight_ = dicGameSave_Req;
  // The sender may answer before it returns; the state above is already that of an upload in flight.
  if (http->SendGameSave(inFlight_)) return;
  // Refused before it left (the message still waits for an earlier answer, or there is no link): the
  // records stay in the sent map for the next upload.
  OnSendGameSaveFailed();
}

void GameSaveManager::OnSendGameSaveSuccess(const OrderedMap<std::string, std::string>& acknowledged) {
  // Only the copies the answered upload carried are on the server; a record saved again since, or one
  // that joined a later upload, still has to go. Named first and erased after: `acknowledged` may be one of
  // this module's own maps.
  std::vector<std::string> delivered;
  for (const auto& [name, packed] : acknowledged)
    if (const auto sent = dicGameSave_Req.find(name); sent != dicGameSave_Req.end() && sent->second == packed)
      delivered.push_back(name);
  const bool answersInFlight = std::ranges::equal(acknowledged, inFlight_);
  for (const std::string& name : delivered) dicGameSave_Req.erase(name);
  // A late answer to an earlier upload leaves the wait to the answer of the one in flight.
  if (!isCanUpload && !answersInFlight) return;
  isCanUpload = true;
  inFlight_.clear();
  failures_ = 0;
  retryInSeconds_ = 0;
  resendDue_ = !dicGameSave_Req.empty();
}

void GameSaveManager::OnSendGameSaveFailed() {
  if (isCanUpload) return;
  isCanUpload = true;
  inFlight_.clear();
  failures_ = std::min(failures_ + 1, 16);
  float delay = kFirstRetrySeconds;
  for (int32_t i = 1; i < failures_ && delay < kLongestRetrySeconds; ++i) delay *= 2;
  retryInSeconds_ = std::min(delay, kLongestRetrySeconds);
  resendDue_ = true;
}

std::optional<DataGameSave> GameSaveManager::UnpackServerSave(std::string_view packed, std::string& why) {
  const std::optional<std::vector<uint8_t>> zipped = Base64::Decode(packed);
  if (!zipped) {
    why = "not Base64";
    return std::nullopt;
  }
  const std::optional<std::vector<uint8_t>> bytes = Gzip::Decompress(*zipped);
  if (!bytes) {
    why = "not a gzip stream";
    return std::nullopt;
  }
  const std::string json =
      Utf16::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  return DataGameSave::FromJson(json, &why);
}

GameSaveManager::MergeResult GameSaveManager::MergeServerSave(std::string_view name,
                                                              std::string_view packed) {
  const auto refuse = [&](std::string_view why) {
    Log::Error("云存档无法解析，name={0}，{1}", name, why);
    return MergeResult::Refused;
  };
  const std::optional<EGameSaveType> key = GameSaveTypeByName(name);
  if (!key) return refuse("not a save record name");
  std::string why;
  const std::optional<DataGameSave> server = UnpackServerSave(packed, why);
  if (!server) return refuse(why);

  const std::optional<DataGameSave> local = ReadLocal(*key);
  if (local && local->dataVersion >= server->dataVersion) return MergeResult::KeptLocal;
  dicGameSave_Ready.erase(*key);
  dicGameSave_Req.erase(std::string(name));
  StoreEnvelope(*key, *server);
  return MergeResult::Taken;
}

void GameSaveManager::ResetUploads() {
  dicGameSave_Ready.clear();
  dicGameSave_Req.clear();
  isCanUpload = true;
  inFlight_.clear();
  waitedSeconds_ = 0;
  failures_ = 0;
  retryInSeconds_ = 0;
  resendDue_ = false;
}

}  // namespace tv
