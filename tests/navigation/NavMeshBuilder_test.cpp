#include <gtest/gtest.h>

#include <string>

#include "HouseFixture.h"
#include "platform/navigation/internal/NavMeshBuilder.h"
#include "platform/navigation/internal/NavMeshData.h"

using platform::NavMeshBuilder;
using platform::NavMeshBuildSettings;
using platform::NavMeshData;
using platform::NavMeshPathStatus;
using platform::Vector3;

namespace {

const Vector3 kSnap{1.0f, 2.0f, 1.0f};

float Length(const std::vector<Vector3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

class HouseMesh : public ::testing::Test {
protected:
    void SetUp() override {
        BoxSoup soup = house::Soup();
        std::string error;
        mesh = NavMeshBuilder::Build(soup.vertices, soup.indices, NavMeshBuildSettings{}, error);
        ASSERT_TRUE(mesh) << error;
    }
    float PathLength(Vector3 from, Vector3 to, NavMeshPathStatus expected) {
        std::vector<Vector3> corners;
        EXPECT_EQ(mesh->CalculatePath(from, to, kSnap, corners), expected);
        return Length(corners);
    }
    std::unique_ptr<NavMeshData> mesh;
};

TEST_F(HouseMesh, PathsThroughDoorwaysUpStairsAndToTheIslandEndAsExpected) {
    struct Case {
        const char* name;
        Vector3 from, to;
        NavMeshPathStatus status;
        float minLength, maxLength;
    };
    const Case cases[] = {
        // The near 0.8 m doorway stays open: barely longer than the straight line.
        {"room A to room B", house::kRoomA, house::kRoomB, NavMeshPathStatus::PathComplete, 5.9f, 6.6f},
        // Up the stairs: along the hall to x 12, up 4.5 m of steps, on to the upper floor.
        {"room B to upper floor", house::kRoomB, house::kUpper, NavMeshPathStatus::PathComplete, 10.0f, 14.0f},
        // Right under the upper floor, yet the way up is round by the stairs.
        {"hall to upper floor", house::kHallUnderUpper, house::kUpper, NavMeshPathStatus::PathComplete, 12.0f, 18.0f},
        {"room A to island", house::kRoomA, house::kIsland, NavMeshPathStatus::PathPartial, 8.0f, 14.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float length = PathLength(c.from, c.to, c.status);
        EXPECT_GE(length, c.minLength);
        EXPECT_LE(length, c.maxLength);
    }
}

TEST_F(HouseMesh, PartialPathEndsAtTheReachablePointNearestTheIsland) {
    std::vector<Vector3> corners;
    ASSERT_EQ(mesh->CalculatePath(house::kRoomA, house::kIsland, kSnap, corners), NavMeshPathStatus::PathPartial);
    // The hall's far edge (z 4 less the radius) or room B's edge (x 12 less it), 3.3 m off.
    const Vector3 end = corners.back();
    EXPECT_LT(Vector3::Distance(end, house::kIsland), 3.6f);
    EXPECT_NEAR(end.y, 0.0f, 0.2f);
}

TEST_F(HouseMesh, SamplePositionFindsTheNearestWalkablePointWithinTheRadiusOnly) {
    Vector3 result;
    ASSERT_TRUE(mesh->SamplePosition(Vector3(3, 0.5f, 4), 1.0f, result));
    EXPECT_NEAR(result.x, 3, 0.01f);
    EXPECT_NEAR(result.y, 0, 0.15f);
    EXPECT_NEAR(result.z, 4, 0.01f);

    // Outside the ground's edge at x 0 the mesh begins at x 0.3 (the radius).
    ASSERT_TRUE(mesh->SamplePosition(Vector3(-0.5f, 0, 4), 1.0f, result));
    EXPECT_NEAR(result.x, 0.3f, 0.11f);
    EXPECT_FALSE(mesh->SamplePosition(Vector3(-1.5f, 0, 4), 1.0f, result));
    // The box search would reach the mesh, but not the sphere of the radius.
    EXPECT_FALSE(mesh->SamplePosition(Vector3(-0.6f, 0.9f, 4), 1.0f, result));
    // Above the upper floor it is the upper floor, not the hall beneath.
    ASSERT_TRUE(mesh->SamplePosition(house::kUpper + Vector3(0, 0.5f, 0), 1.0f, result));
    EXPECT_NEAR(result.y, house::kUpperFloor, 0.15f);
}

TEST_F(HouseMesh, CarvedObstacleSendsThePathThroughTheFarDoorwayUntilRemoved) {
    const float open = PathLength(house::kRoomA, house::kRoomB, NavMeshPathStatus::PathComplete);
    const auto obstacle = mesh->AddObstacle(house::kNearDoorCenter, house::kNearDoorSize * 0.5f, 0);
    ASSERT_NE(obstacle, 0u);
    mesh->UpdateTiles();
    const float blocked = PathLength(house::kRoomA, house::kRoomB, NavMeshPathStatus::PathComplete);
    EXPECT_GT(blocked, open + 5.0f);

    mesh->RemoveObstacle(obstacle);
    mesh->UpdateTiles();
    EXPECT_NEAR(PathLength(house::kRoomA, house::kRoomB, NavMeshPathStatus::PathComplete), open, 0.05f);
}

TEST_F(HouseMesh, TurnedObstacleCutsAlongItsOwnAxes) {
    // The near door leaf swung open by 90 degrees: 0.8 m along x in room B,
    // clear of the doorway, so the short way stays open.
    const float open = PathLength(house::kRoomA, house::kRoomB, NavMeshPathStatus::PathComplete);
    mesh->AddObstacle(Vector3(6.5f, 1.0f, 1.9f), house::kNearDoorSize * 0.5f, 90);
    mesh->UpdateTiles();
    EXPECT_LT(PathLength(house::kRoomA, house::kRoomB, NavMeshPathStatus::PathComplete), open + 2.0f);
    // The same leaf unturned stands across the room B side of the doorway.
    mesh->AddObstacle(Vector3(6.5f, 1.0f, 1.4f), Vector3(0.1f, 1.0f, 0.6f), 0);
    mesh->UpdateTiles();
    EXPECT_GT(PathLength(house::kRoomA, house::kRoomB, NavMeshPathStatus::PathComplete), open + 5.0f);
}

TEST(NavMeshBuilder, RejectsInputWithoutWalkableTriangles) {
    struct Case {
        const char* name;
        BoxSoup soup;
    };
    BoxSoup badIndex;
    badIndex.AddBox(Vector3(0, 0, 0), Vector3(4, 0.2f, 4));
    badIndex.indices.back() = 99;
    BoxSoup ragged;
    ragged.AddBox(Vector3(0, 0, 0), Vector3(4, 0.2f, 4));
    ragged.indices.pop_back();
    BoxSoup pillar;  // too narrow to stand on once eroded by the radius
    pillar.AddBox(Vector3(0, 0, 0), Vector3(0.4f, 3, 0.4f));
    const Case cases[] = {{"empty", BoxSoup{}}, {"index out of range", badIndex}, {"ragged", ragged},
                          {"pillar", pillar}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(NavMeshBuilder::Build(c.soup.vertices, c.soup.indices, NavMeshBuildSettings{}, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
