#include "game/player/KnockDownSensor.h"

#include <algorithm>

#include "game/flow/GameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace swish {

namespace {
// The rigid body that moves `object`: its own or its nearest parent's.
Rigidbody* BodyOf(GameObject& object) {
  for (Transform* at = &object.transform(); at; at = at->Parent())
    if (auto* body = at->gameObject().GetComponent<Rigidbody>()) return body;
  return nullptr;
}

// The sensor sits on a child of the figure, so that the figure's own collider is the one the
// knock-down adds.
GameObject* FigureOf(const Component& sensor) {
  Transform* parent = sensor.transform().Parent();
  return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

void KnockDownSensor::Awake() {
  auto& trigger = gameObject().AddComponent<BoxCollider>();
  trigger.setup.isTrigger = true;
  trigger.setup.center = setup.bodyCenter;
  trigger.setup.size = setup.bodySize;
}

void KnockDownSensor::OnTriggerEnter(GameObject& other) {
  if (GameManager::isPaused || !GameManager::gameStarted) return;
  Rigidbody* body = BodyOf(other);
  if (other.CompareTag("enemyball") && body) {
    if (glm::length(body->velocity()) >= setup.knockDownSpeed) KnockDown();
  } else if (body && body->setup.isKinematic) {
    touches_.push_back({RefTo(other), other.transform().LocalToWorld(), scene().time().GameTime()});
  }
}

void KnockDownSensor::Update() {
  // How fast the obstacle's material at the figure's centre has moved since it touched, once a
  // frame has gone by.
  const double now = scene().time().GameTime();
  const Vec3 centre = transform().TransformPoint(setup.bodyCenter);
  std::erase_if(touches_, [&](const Touch& touch) {
    GameObject* obstacle = touch.obstacle.get();
    if (!obstacle) return true;
    if (now <= touch.at) return false;
    const Vec4 local = glm::inverse(touch.before) * Vec4(centre, 1.0f);
    const Vec3 moved = Vec3(obstacle->transform().LocalToWorld() * local) - centre;
    if (glm::length(moved) / static_cast<float>(now - touch.at) >= setup.knockDownSpeed)
      KnockDown();
    return true;
  });
}

void KnockDownSensor::KnockDown() {
  if (GameManager* manager = setup.gameManager.get()) manager->PauseGame();
}

void KnockDownSensor::LateUpdate() {
  // The knock-down adds a plain box of 1 m at the figure's feet; the figure is thrown as a body
  // of its own shape.
  GameObject* figure = FigureOf(*this);
  if (!figure) return;
  for (BoxCollider* box : figure->GetComponents<BoxCollider>()) {
    if (box->setup.isTrigger) continue;
    if (box->setup.size == Vec3(1.0f) && box->setup.center == Vec3(0.0f)) {
      box->setup.center = setup.bodyCenter;
      box->setup.size = setup.bodySize;
    }
  }
}

}  // namespace swish
