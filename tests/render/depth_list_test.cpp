#include <gtest/gtest.h>

#include <forward_list>
#include <random>

#include "render/depth_list.h"

namespace morvanta::render {
namespace {

// The order a singly linked list gets when each node is inserted before the
// first node that is not deeper than it.
std::vector<DepthNode> LinkedListOrder(const std::vector<DepthNode>& inserted) {
  std::forward_list<DepthNode> list;
  for (const DepthNode& node : inserted) {
    auto before = list.before_begin();
    for (auto it = list.begin(); it != list.end() && it->depth > node.depth; ++it) ++before;
    list.insert_after(before, node);
  }
  return {list.begin(), list.end()};
}

void ExpectSameOrder(const std::vector<DepthNode>& inserted) {
  DepthList list;
  for (const DepthNode& node : inserted) list.InsertDepthNode(node.row, node.column, node.depth);
  list.Order();
  const std::vector<DepthNode> expected = LinkedListOrder(inserted);
  ASSERT_EQ(list.Nodes().size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(list.Nodes()[k].row, expected[k].row) << k;
    EXPECT_EQ(list.Nodes()[k].column, expected[k].column) << k;
    EXPECT_EQ(list.Nodes()[k].depth, expected[k].depth) << k;
  }
}

std::vector<DepthNode> Grid(int size, std::mt19937& random, int distinctDepths) {
  std::vector<DepthNode> nodes;
  for (int i = 1; i <= size; ++i)
    for (int j = 1; j <= size; ++j)
      nodes.push_back({distinctDepths ? static_cast<double>(random() % distinctDepths) - distinctDepths / 2
                                      : std::uniform_real_distribution<double>(-40, 40)(random),
                       i, j});
  return nodes;
}

TEST(DepthList, MatchesLinkedListInsertion) {
  std::mt19937 random(7);
  ExpectSameOrder(Grid(59, random, 0));  // random depths
  ExpectSameOrder(Grid(40, random, 3));  // many ties
  ExpectSameOrder(Grid(30, random, 1));  // all equal: reverse insertion order
  ExpectSameOrder({});
}

TEST(BuildDepthList, ListsInteriorPointsInFrontOfTheEye) {
  SurfaceMesh mesh;
  mesh.Resize(4, 3);  // interior points (1,1) and (2,1)
  for (MeshPoint& p : mesh.Points()) p.y = 5;
  mesh.At(1, 1).y = -50;  // on the eye plane: left out
  mesh.At(2, 1).y = -49;
  DepthList list;
  BuildDepthList(mesh, list);
  ASSERT_EQ(list.Nodes().size(), 1u);
  EXPECT_EQ(list.Nodes()[0].row, 2);

  mesh.Resize(2, 5);  // a count of 1 leaves no interior point
  BuildDepthList(mesh, list);
  EXPECT_TRUE(list.Nodes().empty());
}

TEST(BuildDepthList, EqualDepthsPutTheLaterRowAndColumnFirst) {
  SurfaceMesh mesh;
  mesh.Resize(4, 4);
  for (MeshPoint& p : mesh.Points()) p.y = 1;
  DepthList list;
  BuildDepthList(mesh, list);
  const std::pair<int, int> kOrder[] = {{2, 2}, {2, 1}, {1, 2}, {1, 1}};
  ASSERT_EQ(list.Nodes().size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(list.Nodes()[k].row, kOrder[k].first);
    EXPECT_EQ(list.Nodes()[k].column, kOrder[k].second);
  }
}

}  // namespace
}  // namespace morvanta::render
