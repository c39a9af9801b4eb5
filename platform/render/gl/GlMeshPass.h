#pragma once
// GlMeshPass: the lit, patterned meshes of a frame. Opaque ones first, front to back order as
// gathered; then the see-through ones (material alpha below 255), far to near. Meshes wholly
// outside the view are skipped (a skinned one by where its bones have carried its parts), and
// far away ones are drawn with their coarser stand-ins (Mesh::coarser) while the difference
// stays under a pixel, or what fog leaves of one.
#include <memory>

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"

namespace swish {

class GlMeshPass {
 public:
  GlMeshPass();
  // `height`: the picture's height in pixels, which sets how big things are on screen.
  void Draw(const RenderFrame& frame, int height);
  GlMeshCache& cache() { return cache_; }

  // What the last Draw did with its meshes.
  struct Counts {
    int drawn = 0;                // draw calls made
    int culled = 0;               // skipped: outside the view
    int coarser = 0;              // drawn with a stand-in
    long long triangles = 0;      // in the draw calls made
    std::size_t bufferBytes = 0;  // the cache's buffers after the draw
  };
  const Counts& counts() const { return counts_; }

 private:
  static void SetFrameUniforms(GlProgram& program, const FrameEnvironment& env);
  void SetView(const FrameEnvironment& env, int height);
  // A sphere around what a draw puts in the world, and the most it stretches a mesh unit.
  struct Bounds {
    Vec3 center;
    float radius;
    float scale;
  };
  Bounds WorldBounds(const RenderFrame& frame, const MeshDraw& draw, const GpuMesh& gpu);
  // What to draw: null when outside the view, else the mesh or a stand-in.
  const GpuMesh* Pick(const RenderFrame& frame, const MeshDraw& draw);
  void DrawOne(const RenderFrame& frame, const MeshDraw& draw);

  GlProgram program_;
  // The locations of what each draw sets.
  GLint skinned_, bones_, model_, normalMatrix_, color_, patternColor_, pattern_, patternScale_,
      unlit_;
  int skinnedNow_ = -1;  // what uSkinned holds; -1 unknown
  GlMeshCache cache_;
  std::vector<const MeshDraw*> seeThrough_;
  std::vector<Vec4> boneBounds_;  // WorldBounds's, kept for its storage
  Vec4 planes_[6];                // the view's, pointing in
  Mat4 view_{1.0f};
  float pixelsAtUnitDepth_ = 0.0f;
  Counts counts_;
};

}  // namespace swish
