#pragma once
// GlMeshPass: the lit, patterned meshes of a frame. Opaque ones first, front to back order as
// gathered; then the see-through ones (material alpha below 255), far to near.
#include <memory>

#include "platform/render/RenderFrame.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlProgram.h"

namespace swish {

class GlMeshPass {
 public:
  GlMeshPass();
  void Draw(const RenderFrame& frame);
  GlMeshCache& cache() { return cache_; }

 private:
  static void SetFrameUniforms(GlProgram& program, const FrameEnvironment& env);
  void DrawOne(const RenderFrame& frame, const MeshDraw& draw);

  GlProgram rigid_;
  GlProgram skinned_;
  GlProgram* current_ = nullptr;
  GlMeshCache cache_;
  std::vector<const MeshDraw*> seeThrough_;
};

}  // namespace swish
