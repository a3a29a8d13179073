#pragma once
// Scene objects: a name, an active flag, a place in the hierarchy, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Math.h"
#include "engine/kernel/Message.h"

namespace bamboo {

class Component;
class Engine;
class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  Vec3 localEulerAngles() const { return localEuler_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p) {
    if (!(p == localPosition_)) localPosition_ = p, Moved();
  }
  void setLocalEulerAngles(Vec3 e) {
    if (!(e == localEuler_)) localEuler_ = e, Moved();
  }
  void setLocalScale(Vec3 s) {
    if (!(s == localScale_)) localScale_ = s, Moved();
  }

  Affine localMatrix() const { return Affine::TRS(localPosition_, localEuler_, localScale_); }
  // Kept until this transform or one above it changes.
  Affine worldMatrix() const;
  // Forgets the kept world matrices of this object and everything below it.
  void Moved();
  Vec3 position() const { return worldMatrix().Apply({}); }
  void setPosition(Vec3 world);
  // Product of the scales up the hierarchy (ignores rotation shear).
  Vec3 lossyScale() const;

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;

 private:
  GameObject* owner_;
  mutable Affine world_;
  mutable bool worldKept_ = false;
  mutable bool keptBelow_ = false;  // some object below may keep its world matrix
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_ = Vec3::One();
};

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return *engine_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name);
  // "Root/Child/Grandchild".
  std::string Path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Keeps the local transform; a null parent makes it a root.
  void SetParent(GameObject* parent);
  // A descendant by relative path ("A/B"), active or not; null when there is none.
  GameObject* Find(std::string_view path) const;
  bool IsChildOf(const GameObject* ancestor) const;

  // Adding to an active object runs Awake and OnEnable at once.
  Component* AddComponent(std::unique_ptr<Component> c);
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  Component* GetComponentByType(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the method on every component of this object that has it. Inactive objects receive
  // nothing. A message nobody receives is logged unless DontRequireReceiver.
  void SendMessage(std::string_view method, MessageArg arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // The same for this object and every active descendant.
  void BroadcastMessage(std::string_view method, MessageArg arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

  bool destroyed() const { return destroyed_; }
  // Expires when the object is freed; see Weak.h.
  std::weak_ptr<void> LifeToken() const {
    if (!lifeToken_) lifeToken_ = std::make_shared<char>(0);
    return lifeToken_;
  }
  bool keptAcrossLoads() const;

 private:
  friend class Engine;
  friend class Component;

  void UpdateActiveInHierarchy(bool parentActive, bool allowCallbacks);
  bool Deliver(std::string_view method, const MessageArg& arg, bool& anyReceiver);

  Engine* engine_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the engine adopts the object
  bool registered_ = false;
  bool destroyed_ = false;
  bool keep_ = false;
  int layer_ = 0;
  std::string tag_ = "Untagged";
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::shared_ptr<void> lifeToken_;
};

}  // namespace bamboo
