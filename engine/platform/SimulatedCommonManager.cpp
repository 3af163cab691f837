/*
 * Answers the common manager's plug-in calls from state kept in one shared object. Install fills
 * that object on the main loop, then registers handlers that hold it by shared pointer, so it
 * lives as long as they do. The notification handlers change its reminder table and flag, while
 * the device handler reads its copy of the details. Image and cutout answers come from the reply's
 * outcomes and touch no shared state. One mutex guards all the fields, and the getters return
 * copies, so a caller never holds a reference into data another thread may change.
 */
#include "engine/platform/SimulatedCommonManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedAnswer.h"

namespace engine {
namespace {

// "96,40" → [96, 40]; a text that is no such list gives [0, 0] with a warning.
std::vector<int32_t> ReadCutout(std::string_view text) {
  // For "96,40" the first pass ends at index 2 and reads 96, and the second starts at 3, finds no
  // comma, ends at the text's size 5 and reads 40.
  std::vector<int32_t> cutout;
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(text.find(',', start), text.size());
    int32_t value = 0;
    const auto [last, error] = std::from_chars(text.data() + start, text.data() + end, value);
    // Requiring the whole piece to be consumed refuses "12x" and "9 6"; an empty piece, as in ""
    // or "96,", and a number beyond 32 bits fail in from_chars itself.
    if (error != std::errc() || last != text.data() + end) {
      Log::Warning(std::string("Simulated plug-in: ") + SimulatedCommonManager::kCutoutOutcome +
                   " is no list of integers; [0, 0] is answered");
      return {0, 0};
    }
    cutout.push_back(value);
    if (end == text.size()) return cutout;
    start = end + 1;
  }
}

const BridgeValue& Argument(const std::vector<BridgeValue>& args, size_t index) {
  // The returned reference points into args, so it is valid only as long as that vector.
  if (index >= args.size())
    throw BridgeError("Simulated common manager: argument " + std::to_string(index) + " is missing");
  return args[index];
}

}  // namespace

std::shared_ptr<SimulatedCommonManager> SimulatedCommonManager::Install(Runtime& runtime) {
  auto common = std::make_shared<SimulatedCommonManager>();
  // The copy is taken before any handler is registered, so the first AN_GetDeviceInfo already
  // finds it filled.
  common->SetDeviceDetails(runtime.Service<Device>().Details());
  PluginSimulation& simulation = runtime.Service<PluginSimulation>();
  simulation.SetHandler(kClassName, "AN_GetDeviceInfo", [common](const auto&, SimulatedReply& reply) {
    const DeviceDetails d = common->GetDeviceDetails();
    reply.Send(kReceiver, "OnGetDeviceFinished", d.systemVersion, d.model, d.brand, d.deviceId,
               d.networkOperator, d.networkType, d.countryCode, d.languageCode, d.advertisingId,
               d.versionName, d.versionCode);
    return BridgeValue();
  });
  simulation.SetHandler(kClassName, "AN_ChooseImage", [](const auto&, SimulatedReply& reply) {
    // Every answer other than Success takes the second branch, with an empty path.
    if (ReadSimulatedAnswer(reply, kChooseImageOutcome) == SimulatedAnswer::Success)
      reply.Send(kImageReceiver, "OnImagePickedCallback", "-1", reply.Outcome(kImagePathOutcome));
    else
      reply.Send(kImageReceiver, "OnImagePickedCallback", "0", "");
    return BridgeValue();
  });
  simulation.SetHandler(kClassName, "AN_GetCutout", [](const auto&, SimulatedReply& reply) {
    return BridgeValue(ReadCutout(reply.Outcome(kCutoutOutcome, "0,0")));
  });
  simulation.SetHandler(kClassName, "NotificationInit", [common](const auto& args, SimulatedReply&) {
    common->Init(Argument(args, 0).AsFlag());
    return BridgeValue();
  });
  simulation.SetHandler(kClassName, "NotificationRegister", [common](const auto& args, SimulatedReply&) {
    // Braces evaluate left to right and before the call, so a missing argument throws while the
    // table is still unchanged.
    common->Register({Argument(args, 0).AsInt32(), Argument(args, 1).AsText(), Argument(args, 2).AsText(),
                      Argument(args, 3).AsText(), Argument(args, 4).AsInt32(), Argument(args, 5).AsFlag()});
    return BridgeValue();
  });
  simulation.SetHandler(kClassName, "NotificationUnregister", [common](const auto& args, SimulatedReply&) {
    common->Unregister(Argument(args, 0).AsInt32());
    return BridgeValue();
  });
  return common;
}

void SimulatedCommonManager::SetDeviceDetails(DeviceDetails details) {
  std::lock_guard lock(mutex_);
  details_ = std::move(details);
}

DeviceDetails SimulatedCommonManager::GetDeviceDetails() const {
  std::lock_guard lock(mutex_);
  return details_;
}

std::vector<SimulatedCommonManager::Reminder> SimulatedCommonManager::Reminders() const {
  std::lock_guard lock(mutex_);
  return reminders_;
}

std::optional<bool> SimulatedCommonManager::NotificationInitFlag() const {
  std::lock_guard lock(mutex_);
  return initFlag_;
}

void SimulatedCommonManager::Register(Reminder reminder) {
  std::lock_guard lock(mutex_);
  // Erasing and appending under one lock means no reader sees the id twice or not at all.
  std::erase_if(reminders_, [&reminder](const Reminder& held) { return held.id == reminder.id; });
  reminders_.push_back(std::move(reminder));
}

void SimulatedCommonManager::Unregister(int32_t id) {
  std::lock_guard lock(mutex_);
  // An id that is not registered leaves the table as it is.
  std::erase_if(reminders_, [id](const Reminder& held) { return held.id == id; });
}

void SimulatedCommonManager::Init(bool enableOnReceive) {
  std::lock_guard lock(mutex_);
  initFlag_ = enableOnReceive;
}

}  // namespace engine
