#include "game/player/KnockDownSensor.h"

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
}  // namespace

void KnockDownSensor::Awake() {
  auto& trigger = gameObject().AddComponent<BoxCollider>();
  trigger.setup.isTrigger = true;
  trigger.setup.center = setup.bodyCenter;
  trigger.setup.size = setup.bodySize;
  trigger_ = RefTo(trigger);
}

void KnockDownSensor::OnTriggerEnter(GameObject& other) {
  if (GameManager::isPaused || !GameManager::gameStarted) return;
  Rigidbody* body = BodyOf(other);
  if (other.CompareTag("enemyball") && body) {
    if (glm::length(body->velocity()) >= setup.knockDownSpeed) KnockDown();
  } else if (body && body->setup.isKinematic) {
    touches_.push_back({RefTo(other), other.transform().LocalToWorld()});
  }
}

void KnockDownSensor::Update() {
  const float dt = scene().time().DeltaTime();
  if (dt <= 0.0f) return;
  // How fast the obstacle's material at the figure's centre moved since it touched.
  const Vec3 centre = transform().TransformPoint(setup.bodyCenter);
  for (const Touch& touch : touches_) {
    GameObject* obstacle = touch.obstacle.get();
    if (!obstacle) continue;
    const Vec4 local = glm::inverse(touch.before) * Vec4(centre, 1.0f);
    const Vec3 now = Vec3(obstacle->transform().LocalToWorld() * local);
    if (glm::length(now - centre) / dt >= setup.knockDownSpeed) {
      KnockDown();
      break;
    }
  }
  touches_.clear();
}

void KnockDownSensor::KnockDown() {
  if (GameManager* manager = setup.gameManager.get()) manager->PauseGame();
}

void KnockDownSensor::LateUpdate() {
  // The knock-down adds a plain box of 1 m at the figure's feet; the figure is thrown as a body
  // of its own shape.
  for (BoxCollider* box : gameObject().GetComponents<BoxCollider>()) {
    if (box == trigger_.get() || box->setup.isTrigger) continue;
    if (box->setup.size == Vec3(1.0f) && box->setup.center == Vec3(0.0f)) {
      box->setup.center = setup.bodyCenter;
      box->setup.size = setup.bodySize;
    }
  }
}

}  // namespace swish
