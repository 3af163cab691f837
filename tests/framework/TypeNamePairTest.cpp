/*
 * Checks how a registered class and an optional name form one key: when two such keys are equal,
 * how they hash, how they read as text, and that a null class is refused. The fixture registers
 * two classes in a registry of its own, and the tests build their pairs from the TypeInfo
 * addresses it hands back.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <unordered_set>

#include "engine/core/TypeRegistry.h"
#include "framework/FrameworkException.h"
#include "framework/TypeNamePair.h"

namespace {

struct PairTarget : engine::Reflected {};
struct OtherTarget : engine::Reflected {};

class TypeNamePairTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The address is taken before the second Register call, so the tests rely on an entry staying
    // in place when another class is added.
    target = &registry.Register<PairTarget>("PairTarget");
    other = &registry.Register<OtherTarget>("OtherTarget");
  }
  engine::TypeRegistry registry;
  const engine::TypeInfo* target = nullptr;
  const engine::TypeInfo* other = nullptr;
};

TEST_F(TypeNamePairTest, EqualityIsClassAndOrdinalName) {
  const tv::TypeNamePair plain(target);
  EXPECT_EQ(plain, tv::TypeNamePair(target, ""));
  EXPECT_EQ(plain, tv::TypeNamePair(target, static_cast<const char*>(nullptr)));
  EXPECT_EQ(plain.Name(), "");
  EXPECT_EQ(plain.Type(), target);

  EXPECT_EQ(tv::TypeNamePair(target, "a"), tv::TypeNamePair(target, std::string("a")));
  EXPECT_NE(tv::TypeNamePair(target, "a"), tv::TypeNamePair(target, "A"));
  EXPECT_NE(tv::TypeNamePair(target, "a"), tv::TypeNamePair(other, "a"));
  EXPECT_NE(plain, tv::TypeNamePair(target, " "));

  // The lookups use newly built pairs, so a hit needs equal hashes as well as equality. The pair
  // (other, "a") misses although its class and its name each occur in a stored pair.
  std::unordered_set<tv::TypeNamePair> set{plain, tv::TypeNamePair(target, "a"), tv::TypeNamePair(other)};
  EXPECT_EQ(set.count(tv::TypeNamePair(target, "")), 1u);
  EXPECT_EQ(set.count(tv::TypeNamePair(other, "a")), 0u);
}

TEST_F(TypeNamePairTest, HashIsClassHashXorNameHash) {
  const tv::TypeNamePair pair(target, "fsm");
  EXPECT_EQ(pair.GetHashCode(), std::hash<std::type_index>{}(target->type) ^ std::hash<std::string>{}("fsm"));
  EXPECT_EQ(std::hash<tv::TypeNamePair>{}(pair), pair.GetHashCode());
}

TEST_F(TypeNamePairTest, TextIsTheFullNameAndTheNameAfterADot) {
  EXPECT_EQ(tv::TypeNamePair(target).ToString(), "PairTarget");
  EXPECT_EQ(tv::TypeNamePair(target, "Main").ToString(), "PairTarget.Main");
}

TEST_F(TypeNamePairTest, NoClassIsRefused) {
  try {
    tv::TypeNamePair missing(nullptr, "x");
    // Without this line the test would pass when the constructor throws nothing.
    ADD_FAILURE() << "no exception";
  } catch (const tv::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Type is invalid.");
  }
}

}  // namespace
