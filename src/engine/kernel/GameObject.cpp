/*
 * Keeps the object tree consistent while names, parents, active flags and components change, and
 * tells the engine about changes to registered objects. Activity flows from parent to child
 * through UpdateActiveInHierarchy, which also runs the component callbacks. World matrices are
 * computed on demand and kept until Moved forgets them. Callbacks may re-enter these methods, so
 * flags are set before a callback runs and state is checked again after it.
 */
#include "engine/kernel/GameObject.h"

#include <algorithm>

#include "engine/kernel/Component.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"

namespace bamboo {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

// Multiplies local matrices from here up to the root, with each parent on the left.
Affine Transform::worldMatrix() const {
  if (worldKept_) return world_;
  Affine m = localMatrix();
  for (GameObject* p = owner_->parent(); p; p = p->parent()) {
    m = p->transform().localMatrix() * m;
    // Whenever a matrix is kept, all its ancestors carry this mark. Without it, Moved on an
    // ancestor would stop early and leave a stale matrix below.
    p->transform().keptBelow_ = true;
  }
  world_ = m;
  worldKept_ = true;
  return m;
}

void Transform::Moved() {
  // Nothing kept here or below: an animated part written every frame costs no walk at all.
  if (!worldKept_ && !keptBelow_) return;
  worldKept_ = false;
  keptBelow_ = false;
  for (GameObject* child : owner_->children()) child->transform().Moved();
}

// Only the local position is stored, so the world point goes through the parent's inverse matrix.
// Under an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0).
void Transform::setPosition(Vec3 world) {
  if (GameObject* p = owner_->parent())
    setLocalPosition(p->transform().worldMatrix().Inverse().Apply(world));
  else
    setLocalPosition(world);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (GameObject* p = owner_->parent(); p; p = p->parent()) s = s.Scaled(p->transform().localScale());
  return s;
}

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  // Reindex runs when name_ already holds the new name, so the old one has to be passed along.
  std::string old = std::move(name_);
  name_ = std::move(name);
  if (registered_) engine_->Reindex(this, old);
}

std::string GameObject::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

// Only the root's keep_ counts; the flag on a child has no effect while it has a parent.
bool GameObject::keptAcrossLoads() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->keep_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Before registration just the flag is recorded, and no callback runs.
  if (!registered_) return;
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, true);
}

// Awake runs at most once per component, guarded by awoken_, while enabledCalled_ pairs each
// OnEnable with one OnDisable. Children are visited even when this object's own state did not
// change.
void GameObject::UpdateActiveInHierarchy(bool parentActive, bool allowCallbacks) {
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // The callbacks below already find this object's components by type as they are now.
    if (registered_)
      for (size_t i = 0; i < components_.size(); ++i) engine_->RefreshLive(components_[i].get());
    if (allowCallbacks && !destroyed_) {
      // Index loops: a callback may add components.
      for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now) {
          if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
          }
          // Awake, or an earlier component's callback, may have switched the object off again, so
          // activeInHierarchy_ is read afresh instead of relying on now.
          if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
            c->enabledCalled_ = true;
            c->OnEnable();
          }
        } else {
          if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
          }
          // Outside the check above, so routines also stop on a component whose OnEnable never
          // ran.
          c->StopAllRoutines();
        }
      }
    }
    if (registered_)
      for (size_t i = 0; i < components_.size(); ++i) engine_->Refresh(components_[i].get());
  }
  // A callback above may have changed this object's own state again; children follow it.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_, allowCallbacks);
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  // A cycle would make every walk along parent_ endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error(Log::Cat("cannot parent '", name_, "' under its own descendant '", parent->name_, "'"));
    return;
  }
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  } else if (registered_) {
    // The engine's root list holds registered objects only, so an unregistered root has nothing to
    // remove.
    engine_->RemoveRoot(this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else if (registered_) {
    engine_->roots_.push_back(this);
  }
  // The local values stay the same, but the world matrices of the whole subtree now depend on
  // other ancestors.
  transform_.Moved();
  if (registered_) UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, true);
}

// Takes the first live child with a matching name at each level and never goes back: if two
// children are called "A" and only the second has "B", "A/B" finds nothing.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* ch : cur->children_)
      if (ch->name_ == part && !ch->destroyed_) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // An empty path never leaves this object, which counts as not found.
  return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

// Takes ownership; the returned pointer survives growth of components_, since only the unique_ptrs
// move. On an unregistered or inactive object the callbacks wait until UpdateActiveInHierarchy
// turns it active.
Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  if (registered_) {
    engine_->RegisterComponent(raw);
    if (activeInHierarchy_) {
      raw->awoken_ = true;
      raw->Awake();
      // Awake may have disabled or destroyed the component or deactivated the object.
      if (raw->enabled_ && activeInHierarchy_ && !raw->destroyed_) {
        raw->enabledCalled_ = true;
        raw->OnEnable();
      }
    }
  }
  return raw;
}

Component* GameObject::GetComponentByType(std::string_view typeName) const {
  for (const auto& c : components_)
    if (c->TypeName() == typeName && !c->destroyed_) return c.get();
  return nullptr;
}

// Only ever raises anyReceiver, so a broadcast can gather one answer over many objects. The loop
// goes by index because a called method may add components.
bool GameObject::Deliver(std::string_view method, const MessageArg& arg, bool& anyReceiver) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    const MethodTableBase* table = c->Methods();
    if (!table) continue;
    CallResult r = table->Call(c, method, arg);
    if (r == CallResult::Called) {
      anyReceiver = true;
    } else if (r == CallResult::WrongArgument) {
      // The method exists, so this counts as received and the caller doesn't also log a missing
      // receiver.
      anyReceiver = true;
      Log::Error(Log::Cat("Failed to call function ", method, " of class ", c->TypeName(), ": wrong argument (",
                          DescribeArg(arg), ")"));
    }
  }
  return anyReceiver;
}

void GameObject::SendMessage(std::string_view method, MessageArg arg, SendMessageOptions options) {
  bool any = false;
  if (activeInHierarchy_ && !destroyed_) Deliver(method, arg, any);
  if (!any && options == SendMessageOptions::RequireReceiver)
    Log::Error(Log::Cat("SendMessage ", method, " has no receiver! (object '", name_, "')"));
}

void GameObject::BroadcastMessage(std::string_view method, MessageArg arg, SendMessageOptions options) {
  bool any = false;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Skipping here leaves out the whole subtree, as its children are never pushed.
    if (!o->activeInHierarchy_ || o->destroyed_) continue;
    o->Deliver(method, arg, any);
    // Pushed in reverse so that the first child is popped first, giving parent-before-child order.
    // Reading children_ after Deliver includes those the method just added.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  if (!any && options == SendMessageOptions::RequireReceiver)
    Log::Error(Log::Cat("BroadcastMessage ", method, " has no receiver! (object '", name_, "')"));
}

}  // namespace bamboo
