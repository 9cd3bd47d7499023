#pragma once
// The agent and voxel settings the level's navigation mesh is baked with. The agent is an enemy
// soldier: it fits through a 0.8 m gap, stands 1.8 m tall, steps up 0.45 m and walks slopes up to 45°.
namespace s30 {

struct NavMeshSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.45f;
    float agentMaxSlopeDegrees = 45.0f;
    float cellSize = 0.2f;
    float cellHeight = 0.05f;
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 1.3f;
    int minRegionCells = 8 * 8;
    int mergeRegionCells = 20 * 20;
    float detailSampleDistance = 1.2f;
    float detailSampleMaxError = 0.05f;
};

} // namespace s30
