/*
 * Checks how lists of names are split at a separator, packed into chunks of twenty and screened
 * before they are saved. Splitting and packing must undo each other: a chunk ends each name with
 * ";", and the split that drops empty pieces ignores the one left after the last separator. That
 * only works for names without ";" in them, which is why the screening refuses such names and the
 * empty one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "NameList.h"

using Names = std::vector<std::wstring>;

TEST(NameList, SplitDropsEmptyPieces) {
  const struct {
    const wchar_t* text;
    Names pieces;
  } cases[] = {
      {L"", {}},
      {L";", {}},
      {L";;;", {}},
      {L"A", {L"A"}},
      {L"A;;B;", {L"A", L"B"}},
      {L";A;B", {L"A", L"B"}},
      {L"a b; c", {L"a b", L" c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(core::SplitNonEmpty(c.text, L';'), c.pieces) << "text '" << c.text << "'";
}

// Here n separators always give n + 1 pieces, so even the empty text gives one empty piece and a
// piece's position keeps its meaning.
TEST(NameList, SplitKeepingEmptyPairsByPosition) {
  const struct {
    const wchar_t* text;
    Names pieces;
  } cases[] = {
      {L"", {L""}},
      {L";", {L"", L""}},
      {L"a;;b", {L"a", L"", L"b"}},
      {L"a;b;", {L"a", L"b", L""}},
  };
  for (const auto& c : cases) EXPECT_EQ(core::SplitKeepingEmpty(c.text, L';'), c.pieces) << "text '" << c.text << "'";
}

TEST(NameList, ChunkCountsAreRunsOfTwenty) {
  const struct {
    std::size_t names, chunks;
  } cases[] = {{0, 0}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {5000, 250}, {5001, 251}};
  for (const auto& c : cases) EXPECT_EQ(core::NameChunkCount(c.names), c.chunks) << c.names << " names";
}

TEST(NameList, ChunksHoldTwentyNamesEachFollowedBySeparator) {
  Names names;
  // 41 names make 20 + 20 + 1, so the last chunk holds n40 alone.
  for (int i = 0; i < 41; ++i) names.push_back(L"n" + std::to_wstring(i));
  const Names chunks = core::BuildNameChunks(names);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(core::SplitNonEmpty(chunks[0], L';').size(), 20u);
  EXPECT_EQ(core::SplitNonEmpty(chunks[1], L';').size(), 20u);
  EXPECT_EQ(chunks[2], L"n40;");
  EXPECT_EQ(chunks[0].substr(0, 6), L"n0;n1;");
  // Joined chunks split back into the same names.
  EXPECT_EQ(core::SplitNonEmpty(chunks[0] + chunks[1] + chunks[2], L';'), names);
}

TEST(NameList, PersistableNames) {
  // A list name is refused only in its full form: the index names need digits after them and the
  // count names nothing. 16383 characters is the longest name a registry value can have.
  const struct {
    std::wstring name;
    bool persistable;
  } cases[] = {
      {L"Volume", true},
      {L"with space", true},
      {L"", false},
      {L"a;b", false},
      {L";", false},
      // The list values themselves: saving a parameter of that name would
      // overwrite a list (registry value names ignore case).
      {L"ItemIntCount", false},
      {L"itemstrcount", false},
      {L"ItemIntIndex0", false},
      {L"ITEMSTRINDEX12", false},
      {L"ItemIntIndex", true},
      {L"ItemIntIndexA", true},
      {L"ItemIntCount2", true},
      {std::wstring(16383, L'n'), true},
      {std::wstring(16384, L'n'), false},
  };
  // The message shows at most 20 characters, so the names of 16383 and more don't flood it.
  for (const auto& c : cases) {
    EXPECT_EQ(core::IsPersistableName(c.name), c.persistable)
        << std::string(c.name.begin(), c.name.begin() + std::min<std::size_t>(c.name.size(), 20));
  }
}
