/*
 * Walks one cache with room for two entries through a miss, an eviction and a clear, each step
 * relying on the state the last one left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecentPictures.h"

using Pictures = core::RecentPictures<int, std::unique_ptr<std::string>, 2>;

TEST(RecentPictures, KeepsTheMostRecentlyUsedAndDropsTheOldest) {
  Pictures pictures;
  EXPECT_EQ(pictures.Find(1), nullptr);
  pictures.Insert(1, std::make_unique<std::string>("one"));
  pictures.Insert(2, std::make_unique<std::string>("two"));
  // The lookups of 1 move it ahead of 2, so inserting 3 drops 2.
  ASSERT_NE(pictures.Find(1), nullptr) << "found, and now the most recent";
  EXPECT_EQ(**pictures.Find(1), "one");
  pictures.Insert(3, std::make_unique<std::string>("three"));
  EXPECT_EQ(pictures.Size(), 2u);
  EXPECT_EQ(pictures.Find(2), nullptr) << "the least recently used went";
  ASSERT_NE(pictures.Find(1), nullptr);
  ASSERT_NE(pictures.Find(3), nullptr);
  pictures.Clear();
  EXPECT_EQ(pictures.Size(), 0u);
  EXPECT_EQ(pictures.Find(3), nullptr);
}
