/*
 * Gives physics tests a scene whose contacts can be read back as text. Ball, Box and Rim all build
 * on Object, which attaches the recorder, and the recorders of one test append to the same journal
 * in the order the callbacks run. Tests adjust the returned objects further, usually before the
 * scene starts.
 */
#pragma once
// A small physics scene for tests: factories for balls, boxes, triggers and rims, and a component
// that writes every contact entry into a journal as "object:Trigger:other" or
// "object:Collision:other".
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RingCollider.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/scene/SceneFixture.h"

namespace swish::testing {

class ContactRecorder : public Component {
 public:
  // Keeps a reference, so the journal must exist for as long as callbacks can arrive.
  explicit ContactRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  void OnTriggerEnter(GameObject& other) override { Note("Trigger", other); }
  void OnCollisionEnter(GameObject& other) override { Note("Collision", other); }

 private:
  void Note(const char* kind, GameObject& other) {
    // The names are copied into the line, so it stays readable after either object is destroyed.
    journal_.push_back(gameObject().name() + ":" + kind + ":" + other.name());
  }
  std::vector<std::string>& journal_;
};

class PhysicsFixture : public SceneFixture {
 public:
  static constexpr float kBallRadius = 0.12f;

  PhysicsWorld& world() { return PhysicsWorld::Of(scene); }

  // The ball is a moving body and falls unless the test switches gravity off.
  GameObject& Ball(const std::string& name, const Vec3& position, const Vec3& velocity = Vec3(0)) {
    GameObject& ball = Object(name, position);
    ball.AddComponent<SphereCollider>().setup.radius = kBallRadius;
    ball.AddComponent<Rigidbody>().SetVelocity(velocity);
    return ball;
  }

  // Has no Rigidbody, so it stands still unless its transform moves. The size is the full edge
  // length around the position: height 0.2 at y = 0 puts the top at 0.1.
  GameObject& Box(const std::string& name, const Vec3& position, const Vec3& size,
                  bool isTrigger = false) {
    GameObject& box = Object(name, position);
    auto& collider = box.AddComponent<BoxCollider>();
    collider.setup.size = size;
    collider.setup.isTrigger = isTrigger;
    return box;
  }

  GameObject& Rim(const std::string& name, const Vec3& position) {
    GameObject& rim = Object(name, position);
    rim.AddComponent<RingCollider>();
    return rim;
  }

  // Every object gets a recorder, so each entry shows up on both sides.
  GameObject& Object(const std::string& name, const Vec3& position) {
    GameObject& object = scene.CreateGameObject(name);
    object.transform().SetPosition(position);
    // Attached before the other components a factory or test adds to the object.
    object.AddComponent<ContactRecorder>(journal);
    return object;
  }

  // Matches whole lines, so "ball:Trigger:coin" does not count "ball:Trigger:coin2".
  int Count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : journal) n += l == line ? 1 : 0;
    return n;
  }

  std::vector<std::string> journal;
};

}  // namespace swish::testing
