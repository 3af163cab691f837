#pragma once
// The event bus's mechanism: handlers per event id, a queue of fired events, the delivery rules and
// the mode flags. The game has one pool (inside EventManager); game code reaches it only through
// EventComponent.
//
// Delivery walks the id's handler range in place (no copy of the list). Each delivery in progress
// remembers the node whose handler runs next; Unsubscribe moves every remembered node that holds the
// handler being removed on to its successor, in every delivery in progress (a nested FireNow has its
// own). Hence: handlers run in subscription order; one that unsubscribes itself does not stop the
// delivery; one unsubscribed before its turn is skipped; one subscribed during the delivery runs at its
// end, unless the handler running then was the last one (nothing was remembered).
//
// Threads: the queue is guarded by one re-entrant lock, held by Fire while appending and by Update for
// the whole drain, handler calls included. A Fire from another thread during a drain waits and goes out
// at the next drain. Everything else (handlers, FireNow, the default handler) belongs to the main loop.
//
// A member binding whose behaviour (window, widget, any scene object or component) has been destroyed is
// not called; the delivery that meets it unsubscribes it as if it had unsubscribed itself. A dead default
// handler stays set and does nothing.
//
// Handler errors are not caught: the drain stops, the lock is released, the failing event is not
// retried and the events still queued go out at the next drain. A drain has no limit: events fired by
// its handlers go out in the same drain, after those queued before them.
#include <algorithm>
#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkLinkedList.h"
#include "framework/FrameworkMultiDictionary.h"

namespace tv {

enum class EventPoolMode : uint8_t {
  Default = 0,
  AllowNoHandler = 1,
  AllowMultiHandler = 2,
  AllowDuplicateHandler = 4,
};

constexpr EventPoolMode operator|(EventPoolMode a, EventPoolMode b) {
  return static_cast<EventPoolMode>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(EventPoolMode mode, EventPoolMode flag) {
  return (static_cast<uint8_t>(mode) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

// Called with the sender (any value, or none; receivers do not read it) and the payload. Bind members
// with engine::Bind<&C::OnFoo>(this), so that a freshly built binding finds the registered one; give a
// lambda an explicit token (Delegate::FromFunction) to remove it later.
template <class T>
using EventHandler = engine::Delegate<void(const std::any& sender, const std::shared_ptr<T>& e)>;

template <class T>
class EventPool {
 public:
  using Handler = EventHandler<T>;

  // A queued firing. One is made per Fire and dropped after its delivery; none is reused.
  class Event {
   public:
    static Event Create(std::any sender, std::shared_ptr<T> e) {
      Event event;
      event.m_Sender = std::move(sender);
      event.m_EventArgs = std::move(e);
      return event;
    }
    const std::any& Sender() const { return m_Sender; }
    const std::shared_ptr<T>& EventArgs() const { return m_EventArgs; }
    void Clear() {
      m_Sender.reset();
      m_EventArgs.reset();
    }

   private:
    std::any m_Sender;
    std::shared_ptr<T> m_EventArgs;
  };

  explicit EventPool(EventPoolMode mode) : m_EventPoolMode(mode) {}
  EventPool(const EventPool&) = delete;
  EventPool& operator=(const EventPool&) = delete;

  // Number of ids that have handlers.
  int32_t EventHandlerCount() const { return static_cast<int32_t>(m_EventHandlers.Count()); }
  // Number of queued events (read under the lock).
  int32_t EventCount() const {
    const std::lock_guard lock(m_Lock);
    return static_cast<int32_t>(m_Events.size());
  }
  // Number of handlers subscribed for the id.
  int32_t Count(int32_t id) const { return static_cast<int32_t>(m_EventHandlers[id].Count()); }

  bool Check(int32_t id, const Handler& handler) const {
    RequireHandler(handler);
    return m_EventHandlers.Contains(id, handler);
  }

  void Subscribe(int32_t id, Handler handler) {
    RequireHandler(handler);
    if (!m_EventHandlers.Contains(id)) {
      m_EventHandlers.Add(id, std::move(handler));
      return;
    }
    if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowMultiHandler))
      throw FrameworkException("Event '" + std::to_string(id) + "' not allow multi handler.");
    if (HasFlag(m_EventPoolMode, EventPoolMode::AllowDuplicateHandler) || !Check(id, handler)) {
      m_EventHandlers.Add(id, std::move(handler));
      return;
    }
    throw FrameworkException("Event '" + std::to_string(id) + "' not allow duplicate handler.");
  }

  void Unsubscribe(int32_t id, const Handler& handler) {
    RequireHandler(handler);
    if (!RemoveHandler(id, handler))
      throw FrameworkException("Event '" + std::to_string(id) + "' not exists specified handler.");
  }

  // Called for an event whose id has no handler; an empty handler clears it.
  void SetDefaultHandler(Handler handler) { m_DefaultHandler = std::move(handler); }

  // Queues the event for the next drain; never delivers. Raises "Event is invalid." without a payload.
  void Fire(std::any sender, std::shared_ptr<T> e) {
    if (!e) throw FrameworkException("Event is invalid.");
    Event event = Event::Create(std::move(sender), std::move(e));
    const std::lock_guard lock(m_Lock);
    m_Events.push_back(std::move(event));
  }

  // Delivers at once, ahead of everything queued, without the lock.
  void FireNow(std::any sender, std::shared_ptr<T> e) {
    if (!e) throw FrameworkException("Event is invalid.");
    HandleEvent(sender, e);
  }

  // The drain: delivers queued events oldest first until the queue is empty. Both times are ignored.
  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    const std::lock_guard lock(m_Lock);
    while (!m_Events.empty()) {
      // Taken off the queue first: a failing event is not retried.
      const Event event = std::move(m_Events.front());
      m_Events.pop_front();
      HandleEvent(event.Sender(), event.EventArgs());
    }
  }

  // Drops the queued events undelivered, every handler and the default handler. A delivery in progress
  // ends once its running handler returns.
  void Shutdown() {
    Clear();
    for (Cursor* cursor : m_CachedNodes) cursor->next = nullptr;
    m_CachedNodes.clear();
    m_EventHandlers.Clear();
    m_DefaultHandler = Handler();
  }

  // Empties the queue.
  void Clear() {
    const std::lock_guard lock(m_Lock);
    m_Events.clear();
  }

 private:
  using Node = FrameworkLinkedListNode<Handler>;

  // The node whose handler one delivery calls next; null when the running handler is the range's last.
  struct Cursor {
    Node* next = nullptr;
  };

  // Keeps a cursor listed while its delivery runs, and forgets it on every way out (a handler may
  // raise), so no later Unsubscribe follows a node of a delivery that has ended.
  class CursorScope {
   public:
    CursorScope(std::vector<Cursor*>& cursors, Cursor& cursor) : cursors_(cursors), cursor_(cursor) {
      cursors_.push_back(&cursor_);
    }
    ~CursorScope() {
      const auto found = std::find(cursors_.begin(), cursors_.end(), &cursor_);
      if (found != cursors_.end()) cursors_.erase(found);
    }
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;

   private:
    std::vector<Cursor*>& cursors_;
    Cursor& cursor_;
  };

  static void RequireHandler(const Handler& handler) {
    if (!handler) throw FrameworkException("Event handler is invalid.");
  }

  bool RemoveHandler(int32_t id, const Handler& handler) {
    // Before the removal, so that no delivery is left remembering the node about to be recycled.
    for (Cursor* cursor : m_CachedNodes)
      if (cursor->next && cursor->next->Value() == handler) cursor->next = cursor->next->Next();
    return m_EventHandlers.Remove(id, handler);
  }

  void HandleEvent(const std::any& sender, const std::shared_ptr<T>& e) {
    const int32_t id = e->Id();
    typename FrameworkMultiDictionary<int32_t, Handler>::Range range;
    if (m_EventHandlers.TryGetValue(id, range)) {
      // The terminal as it stands now: nodes added behind it later belong to no part of this delivery.
      const Node* const terminal = range.Terminal();
      Cursor cursor;
      const CursorScope scope(m_CachedNodes, cursor);
      Node* current = range.First();
      while (current && current != terminal) {
        Node* const next = current->Next();
        cursor.next = next == terminal ? nullptr : next;
        // A copy: the handler may unsubscribe itself, which resets the node's value while it runs.
        const Handler handler = current->Value();
        if (!handler.TryCall(sender, e)) RemoveHandler(id, handler);
        current = cursor.next;
      }
      return;
    }
    if (m_DefaultHandler) {
      const Handler handler = m_DefaultHandler;
      handler(sender, e);
      return;
    }
    if (!HasFlag(m_EventPoolMode, EventPoolMode::AllowNoHandler))
      throw FrameworkException("Event '" + std::to_string(id) + "' not allow no handler.");
  }

  FrameworkMultiDictionary<int32_t, Handler> m_EventHandlers;
  std::deque<Event> m_Events;
  mutable std::recursive_mutex m_Lock;
  // Every delivery in progress, innermost last.
  std::vector<Cursor*> m_CachedNodes;
  const EventPoolMode m_EventPoolMode;
  Handler m_DefaultHandler;
};

}  // namespace tv
