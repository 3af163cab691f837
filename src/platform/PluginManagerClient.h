#pragma once
// How each plug-in manager makes its client on first use: a root object named like the manager (the
// receiver name of that plug-in class's callback texts), kept across scene changes, carrying the client
// component. Later uses return the same client while its object lives. Main loop only.
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"

namespace tv {

// onCreate runs once on the new client (the manager subscribes its forwarding handlers there).
template <class Client, class OnCreate>
Client& FindOrCreatePluginClient(engine::Runtime& runtime, engine::Ref<Client>& client,
                                 const std::string& objectName, OnCreate&& onCreate) {
  if (Client* existing = client.Get()) return *existing;
  engine::Object* object = runtime.CreateObject(objectName);
  runtime.KeepAcrossScenes(object);
  Client* made = object->AddComponent<Client>();
  client = made;
  std::forward<OnCreate>(onCreate)(*made);
  return *made;
}

// The state of a manager with one event that re-raises every result of its client's event (ClientEvent,
// the client's accessor of it). A per-runtime service of the manager.
template <class Client, class Result, auto ClientEvent>
struct ForwardingPluginManager {
  engine::Signal<const Result&> event;
  engine::Ref<Client> client;

  Client& GetClient(engine::Runtime& runtime, const std::string& objectName) {
    return FindOrCreatePluginClient(runtime, client, objectName, [this](Client& made) {
      (made.*ClientEvent)().Add([this](const Result& result) { event.Invoke(result); });
    });
  }
};

}  // namespace tv
