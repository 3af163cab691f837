/*
 * Checks how text messages addressed by object name and method name reach the handlers that
 * behaviours register with OnMessage: which object is picked, in what order handlers run, on which
 * frame, and what is logged when nobody takes the message. A test builds objects in the fixture's
 * runtime, posts through the queue service, steps frames and compares the strings its handlers
 * recorded. Nothing is expected to arrive until a frame runs after the post. A second,
 * parameterised fixture runs one scenario under different service creation orders, mixing messages
 * with asset loads, a scene opening, an injected key and a simulated plug-in reply.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/MessageQueue.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputInjector.h"
#include "support/EngineFixture.h"

namespace {

using engine::Behaviour;
using engine::LogLevel;
using engine::MessageQueue;
using engine::Object;
using engine::TextAsset;

// Records "who:method:text" into a shared list for every method it is told to listen to.
class Listener : public Behaviour {
 public:
  // The handler keeps the raw pointer out, so the list must live as long as messages can still be
  // delivered; who and method are copied into the closure.
  void Listen(std::vector<std::string>* out, std::string who, const std::string& method) {
    OnMessage(method, [out, who, method](const std::string& text) {
      out->push_back(who + ":" + method + ":" + text);
    });
  }
};

// Listeners made by AddListener write to one shared list, so the order of its entries is the
// delivery order across objects, components and messages.
class MessageQueueTest : public testing_support::EngineTest {
 protected:
  MessageQueue& queue() { return runtime().Service<MessageQueue>(); }

  // Adds a new component on each call, so calling it twice for one object gives two receivers in
  // call order. To change or add a method on an existing listener, use the returned pointer
  // instead.
  Listener* AddListener(Object* object, std::string who, const std::string& method = "OnAnswer") {
    auto* listener = object->AddComponent<Listener>();
    listener->Listen(&received_, std::move(who), method);
    return listener;
  }

  // Searches entries whatever their level, which is what proving the absence of a text needs;
  // log().Contains is asked about one level at a time.
  bool LoggedAnywhere(const std::string& piece) {
    for (const auto& entry : log().Entries())
      if (entry.text.find(piece) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> received_;
};

// Several objects share the name "R", so the listeners are labelled by position and the recorded
// label tells which object was chosen. "RR" begins with "R" and would expose a prefix match.
TEST_F(MessageQueueTest, GoesToTheFirstActiveObjectOfThatExactNameInSearchOrder) {
  // Scene: roots A (child "R" inactive, child "R"), B "R"; survivors: "RR" only. Depth first through A
  // reaches A's active child before root B; a survivor of the name would win over both.
  Object* a = runtime().CreateObject("A");
  // Made before its active twin under A, so it would be found first if inactive objects were not
  // skipped.
  Object* hidden = runtime().CreateObject("R", a);
  hidden->SetActive(false);
  AddListener(hidden, "hidden");
  AddListener(runtime().CreateObject("R", a), "a/R");
  AddListener(runtime().CreateObject("R"), "B");
  Object* survivor = runtime().CreateObject("RR");
  AddListener(survivor, "survivor");
  runtime().KeepAcrossScenes(survivor);

  queue().PostMessage("R", "OnAnswer", "1");
  queue().PostMessage("RR", "OnAnswer", "2");
  queue().PostMessage("A/R", "OnAnswer", "3");  // a name, never a path
  Frames(1);
  // Three posts give two entries, because no object is literally named "A/R".
  EXPECT_EQ(received_, (std::vector<std::string>{"a/R:OnAnswer:1", "survivor:OnAnswer:2"}));

  // This object is created last but is kept across scenes, so it must now win over a/R, which took
  // the same name a frame earlier.
  Object* survivorR = runtime().CreateObject("R");
  AddListener(survivorR, "survivorR");
  runtime().KeepAcrossScenes(survivorR);
  received_.clear();
  queue().PostMessage("R", "OnAnswer", "4");
  Frames(1);
  EXPECT_EQ(received_, (std::vector<std::string>{"survivorR:OnAnswer:4"}));
}

// Delivery goes message by message and, within one message, component by component. The three
// posts give five entries: two listeners for the first OnAnswer, one for OnOther, and two again
// for the empty OnAnswer.
TEST_F(MessageQueueTest, ReachesEveryRegisteredBehaviourInComponentOrderAndMessagesInPostOrder) {
  Object* target = runtime().CreateObject("KRV_PurchaseManager");
  AddListener(target, "first");
  target->AddComponent<Listener>();  // registers nothing
  Listener* disabled = AddListener(target, "second");
  // Disabling a behaviour does not stop its handlers, whereas an inactive object is passed over in
  // the search; "second" is therefore still expected below.
  disabled->SetEnabled(false);
  AddListener(target, "other", "OnOther");

  queue().PostMessage("KRV_PurchaseManager", "OnAnswer", "0|ok");
  queue().PostMessage("KRV_PurchaseManager", "OnOther", "x");
  // An empty text is delivered like any other and is recorded with nothing after the last colon.
  queue().PostMessage("KRV_PurchaseManager", "OnAnswer", "");
  EXPECT_TRUE(received_.empty()) << "nothing before the next frame";
  Frames(1);
  EXPECT_EQ(received_, (std::vector<std::string>{"first:OnAnswer:0|ok", "second:OnAnswer:0|ok",
                                                 "other:OnOther:x", "first:OnAnswer:", "second:OnAnswer:"}));
  // The component without handlers causes no warning as long as another component of the object
  // takes the method.
  EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

TEST_F(MessageQueueTest, RegisteringAgainReplacesAndAnEmptyHandlerRemoves) {
  Object* target = runtime().CreateObject("T");
  Listener* listener = AddListener(target, "old");
  // Same component and same method as the registration above, so one post must give a single "new"
  // entry rather than an "old" and a "new" one.
  listener->Listen(&received_, "new", "OnAnswer");
  queue().PostMessage("T", "OnAnswer", "a");
  Frames(1);
  EXPECT_EQ(received_, (std::vector<std::string>{"new:OnAnswer:a"}));

  // Removing the handler leaves the object and its component in place, so the warning below speaks
  // of a missing handler, not of a missing receiver.
  listener->OnMessage("OnAnswer", nullptr);
  queue().PostMessage("T", "OnAnswer", "b");
  Frames(1);
  // The list was not cleared, so the one entry is still the "new" one from message "a".
  EXPECT_EQ(received_.size(), 1u);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "No handler for method 'OnAnswer' of object 'T'"));
}

// "No receiver" means that no live object has the name; "No handler" means that the object was
// found but nothing on it listens to the method. The posts cover an absent object, an unknown
// method and an object destroyed in between, and end with a valid one that shows the failures do
// not hold up the rest of the queue.
TEST_F(MessageQueueTest, MissingReceiverOrHandlerWarnsWithNamesButNeverTheText) {
  const std::string secret = "0|token-abc123";
  Object* target = runtime().CreateObject("KRV_GoogleSignInManager");
  AddListener(target, "t", "OnSignInFinished");
  Object* gone = runtime().CreateObject("Gone");
  AddListener(gone, "gone");
  Object* later = runtime().CreateObject("Later");
  AddListener(later, "later");

  queue().PostMessage("Nobody", "OnSignInFinished", secret);
  queue().PostMessage("KRV_GoogleSignInManager", "OnLoginFinished", secret);
  queue().PostMessage("Gone", "OnAnswer", secret);
  queue().PostMessage("Later", "OnAnswer", secret);
  runtime().Destroy(gone);  // flushed at the end of this frame, before the next one delivers
  Frames(1);
  EXPECT_TRUE(
      log().Contains(LogLevel::Warning, "No receiver for method 'OnSignInFinished' of object 'Nobody'"));
  EXPECT_TRUE(log().Contains(LogLevel::Warning,
                             "No handler for method 'OnLoginFinished' of object 'KRV_GoogleSignInManager'"));
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "No receiver for method 'OnAnswer' of object 'Gone'"));
  EXPECT_EQ(received_, (std::vector<std::string>{"later:OnAnswer:" + secret}));
  // The text did reach the "later" listener, yet no log entry of any level may contain it, since
  // message texts can carry sign-in tokens.
  EXPECT_FALSE(LoggedAnywhere("token-abc123"));

  // Control characters in a name cannot start a forged log line.
  queue().PostMessage("Evil\n[error] forged", "M", "");
  // The newline in the name is byte 0x0a and is logged as the four characters \x0a, so the entry
  // stays on one line.
  Frames(1);
  EXPECT_TRUE(
      log().Contains(LogLevel::Warning, "No receiver for method 'M' of object 'Evil\\x0a[error] forged'"));
}

// Both messages are due in the same frame. The first handler asks for the destruction, so the
// object is still in memory when the second message looks for its receiver, and the lookup has to
// treat it as absent already.
TEST_F(MessageQueueTest, APendingDestroyCountsAsGone) {
  Object* target = runtime().CreateObject("T");
  auto* killer = target->AddComponent<Listener>();
  // Destroy only marks the object here; DestroyNow would remove it on the spot and would not
  // exercise the pending state.
  killer->OnMessage("Kill", [this, target](const std::string&) { runtime().Destroy(target); });
  AddListener(target, "t");
  queue().PostMessage("T", "Kill", "");
  queue().PostMessage("T", "OnAnswer", "late");
  Frames(1);
  EXPECT_TRUE(received_.empty());
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "No receiver for method 'OnAnswer' of object 'T'"));
}

// The first handler removes the component that is next in line and then its own while the queue is
// still going through the object's components. The queue must neither call the removed listener
// nor touch the removed memory, so "self" is the only entry.
TEST_F(MessageQueueTest, AHandlerMayDestroyItselfAndLaterBehavioursOfTheObject) {
  Object* target = runtime().CreateObject("T");
  auto* self = target->AddComponent<Listener>();
  Listener* next = AddListener(target, "next");
  self->OnMessage("OnAnswer", [this, self, next](const std::string&) {
    received_.push_back("self");
    runtime().DestroyNow(next);
    // The running closure was registered on this behaviour, so nothing captured is read after this
    // statement.
    runtime().DestroyNow(self);
  });
  queue().PostMessage("T", "OnAnswer", "x");
  Frames(1);
  EXPECT_EQ(received_, (std::vector<std::string>{"self"}));

  // The handlers went with their behaviours.
  queue().PostMessage("T", "OnAnswer", "y");
  // T itself is still alive but has lost both listeners, which is why the warning names a missing
  // handler.
  Frames(1);
  EXPECT_TRUE(log().Contains(LogLevel::Warning, "No handler for method 'OnAnswer' of object 'T'"));
}

// The throwing listener is added first, so the exception happens before "after" has had its turn.
// It must be caught per handler: one caught around the whole delivery would lose the remaining
// listeners.
TEST_F(MessageQueueTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  Object* target = runtime().CreateObject("T");
  auto* thrower = target->AddComponent<Listener>();
  thrower->OnMessage("OnAnswer", [](const std::string&) { throw std::runtime_error("bad field"); });
  AddListener(target, "after");
  queue().PostMessage("T", "OnAnswer", "x");
  Frames(1);
  EXPECT_EQ(received_, (std::vector<std::string>{"after:OnAnswer:x"}));
  // The exception's own what() text is logged along with the names, unlike the message text.
  EXPECT_TRUE(log().Contains(LogLevel::Error,
                             "Exception in the handler of method 'OnAnswer' of object 'T': bad field"));
}

// The first and third posts are due in frame 1. Handling "again" there posts "done", which has to
// wait for frame 2 although the queue is still delivering. "late" was asked for in three frames
// and arrives in frame 3, which gives 1, 1, 2, 3.
TEST_F(MessageQueueTest, PostsDuringDeliveryAndDelayedPostsWaitForTheirFrame) {
  Object* target = runtime().CreateObject("T");
  auto* echo = target->AddComponent<Listener>();
  std::vector<int64_t> frames;
  echo->OnMessage("Ping", [&](const std::string& text) {
    frames.push_back(runtime().FrameCount());
    if (text == "again") queue().PostMessage("T", "Ping", "done");
  });
  queue().PostMessage("T", "Ping", "again");
  queue().PostMessage("T", "Ping", "late", 3);
  queue().PostMessage("T", "Ping", "zero", 0);  // as soon as possible: the next frame
  // One frame more than the last message needs, so a repeated or overdue delivery would show up as
  // an extra entry.
  Frames(4);
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 1, 2, 3}));
}

// Four threads post 200 texts each while no frame is running, and all 800 must come out in one
// frame. Texts of different threads may interleave freely; those of one thread may not change
// order.
TEST_F(MessageQueueTest, PostsFromOtherThreadsArriveWholeAndInEachThreadsOrder) {
  Object* target = runtime().CreateObject("T");
  auto* sink = target->AddComponent<Listener>();
  std::vector<std::string> texts;
  sink->OnMessage("OnAnswer", [&](const std::string& text) { texts.push_back(text); });
  // The service is looked up here, before the threads start, so that the workers call nothing but
  // PostMessage.
  MessageQueue& shared = queue();
  constexpr int kThreads = 4;
  constexpr int kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&shared, t] {
      for (int i = 0; i < kEach; ++i)
        shared.PostMessage("T", "OnAnswer", std::to_string(t) + "|" + std::to_string(i));
    });
  // Joining before the frame guarantees that the posts are all in the queue when it delivers.
  for (auto& thread : threads) thread.join();
  Frames(1);
  ASSERT_EQ(texts.size(), static_cast<size_t>(kThreads * kEach));
  // next[t] is the number expected next from thread t. After "2|0" to "2|4" it holds 5 for thread
  // 2, so "2|5" passes, while a lost, doubled or swapped text fails.
  std::vector<int> next(kThreads, 0);
  for (const std::string& text : texts) {
    const int t = std::stoi(text.substr(0, text.find('|')));
    EXPECT_EQ(std::stoi(text.substr(text.find('|') + 1)), next[t]++);
  }
}

// Posts a note from its Awake, as a behaviour of a new scene root may.
class AwakeNote : public Behaviour {
 protected:
  // The scene in the test below opens in frame 1 and Awake runs there, so this note is due in
  // frame 2.
  void Awake() override { GetRuntime().Service<MessageQueue>().PostMessage("T", "Note", "from awake"); }
};

// Whatever order the services were made in, anything posted, started or scheduled during frame N
// reaches its receiver in frame N+1's input phase (N+k when asked for k frames), never in N.
enum class MadeFirst { MessageQueue, OtherServices };

// The constructor makes the services in the order the parameter asks for, writes two texts and a
// scene to a scratch folder, and registers the behaviour that the scene names.
class MessageQueueNextFrameTest : public testing_support::EngineTest,
                                  public testing::WithParamInterface<MadeFirst> {
 protected:
  MessageQueueNextFrameTest() {
    if (GetParam() == MadeFirst::MessageQueue) runtime().Service<MessageQueue>();
    runtime().Service<engine::SceneLoader>();  // after the asset store it makes
    runtime().Service<engine::InputInjector>();
    // With OtherServices this call makes the queue, after all the others; with MessageQueue it
    // just finds the one made above.
    runtime().Service<MessageQueue>();
    std::filesystem::create_directories(assets_.Path() / "Texts");
    std::filesystem::create_directories(assets_.Path() / "Scenes");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(assets_.Path() / "Texts" / "a.txt") << "a";
    std::ofstream(assets_.Path() / "Texts" / "b.txt") << "b";
    std::ofstream(assets_.Path() / "Scenes" / "Probe.json")
        << R"({"kind": "scene", "roots": [{"name": "Probe", "components": [{"type": "AwakeNote"}]}]})";
    store().SetRoot(assets_.Path());
    // The scene file refers to the component by this string, so the registration has to come
    // before the scene is opened.
    engine::TypeRegistry::Global().Register<AwakeNote, Behaviour, engine::Component>("AwakeNote");
  }

  MessageQueue& queue() { return runtime().Service<MessageQueue>(); }
  engine::AssetStore& store() { return runtime().Service<engine::AssetStore>(); }
  // Puts the frame number in front, so that a plain text sort groups the entries by frame. That
  // holds for one-digit frames; "10" would sort before "2".
  void Record(const std::string& what) {
    seen_.push_back(std::to_string(runtime().FrameCount()) + " " + what);
  }

  platform_test::ScratchFolder assets_;
  std::vector<std::string> seen_;
};

// Started before frame 1: the load of a, the message Begin and the scene. Frame 1 completes these,
// and their handlers start the load of b, the key press, two notes and the plug-in request, so the
// first four belong to frame 2. The plug-in reply asks for two frames from frame 1 and so belongs
// to frame 3.
TEST_P(MessageQueueNextFrameTest, WhatFrameNStartsArrivesInFrameNPlusOne) {
  auto& simulation = runtime().Service<engine::PluginSimulation>();
  // This "Probe" is a plug-in class name and has nothing to do with the scene of the same name.
  // The handler returns an empty value at once and sends its real answer later as a message.
  simulation.SetHandler("Probe", "Ask",
                        [](const std::vector<engine::BridgeValue>&, engine::SimulatedReply& reply) {
                          reply.SendAfterFrames(2, "T", "Note", "reply");
                          return engine::BridgeValue();
                        });
  Object* target = runtime().CreateObject("T");
  // Opening the scene comes before the notes of frames 2 and 3, so their receiver has to survive
  // the change.
  runtime().KeepAcrossScenes(target);
  auto* receiver = target->AddComponent<Behaviour>();
  receiver->OnMessage("Note", [this](const std::string& text) { Record("note " + text); });
  // Declared outside the handler so that the handle is still held when the load completes, a frame
  // after the handler has returned.
  engine::AssetHandle<TextAsset> second;
  receiver->OnMessage("Begin", [&](const std::string&) {
    Record("begin");
    second = store().LoadAsync<TextAsset>("Texts/b.txt");
    second.OnCompleted([this](const engine::AssetHandle<TextAsset>&) { Record("loaded b"); });
    runtime().Service<engine::InputInjector>().BackKey();
  });

  // Everything below is started before frame 1.
  engine::AssetHandle<TextAsset> first = store().LoadAsync<TextAsset>("Texts/a.txt");
  first.OnCompleted([&](const engine::AssetHandle<TextAsset>&) {
    Record("loaded a");
    queue().PostMessage("T", "Note", "from load");
    simulation.CallStatic("Probe", "Ask", {}, engine::CallThread::Calling);
  });
  queue().PostMessage("T", "Begin", "");
  ASSERT_TRUE(runtime().Service<engine::SceneLoader>().OpenScene("Probe"));
  for (int frame = 0; frame < 4; ++frame) {
    Frames(1);
    // Read after each step. The key is injected in frame 1 and is expected once, in frame 2, so
    // the pressed state must also be gone again by frame 3.
    if (runtime().Service<engine::Input>().BackKeyPressed()) Record("back key");
  }

  // Within one frame the services' order is theirs to choose; across frames it is not.
  std::sort(seen_.begin(), seen_.end());
  EXPECT_EQ(seen_, (std::vector<std::string>{"1 begin", "1 loaded a", "2 back key", "2 loaded b",
                                             "2 note from awake", "2 note from load", "3 note reply"}));
  EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(CreationOrders, MessageQueueNextFrameTest,
                         testing::Values(MadeFirst::MessageQueue, MadeFirst::OtherServices),
                         [](const testing::TestParamInfo<MadeFirst>& info) {
                           // Becomes part of the test's name, where gtest accepts only letters,
                           // digits and underscores.
                           return info.param == MadeFirst::MessageQueue ? "QueueFirst" : "QueueLast";
                         });

}  // namespace
