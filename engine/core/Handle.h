#pragma once
// Weak handles: a slot index and a generation. Destroying a thing bumps its slot's generation,
// so every handle to it, wherever it is kept, tests as absent from then on.
#include <cstdint>
#include <vector>

namespace eng {

struct SlotId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live thing
  constexpr bool operator==(const SlotId&) const = default;
  constexpr bool valid() const { return generation != 0; }
};

template <class T>
class SlotTable {
 public:
  SlotId add(T* item) {
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<std::uint32_t>(entries_.size());
      entries_.push_back({nullptr, 0});
    }
    Entry& e = entries_[index];
    e.item = item;
    e.generation = e.generation + 1 == 0 ? 1 : e.generation + 1;
    return {index, e.generation};
  }
  void remove(SlotId id) {
    if (get(id) == nullptr) return;
    Entry& e = entries_[id.index];
    e.item = nullptr;
    ++e.generation;
    free_.push_back(id.index);
  }
  T* get(SlotId id) const {
    if (id.index >= entries_.size()) return nullptr;
    const Entry& e = entries_[id.index];
    return e.generation == id.generation ? e.item : nullptr;
  }

 private:
  struct Entry {
    T* item;
    std::uint32_t generation;
  };
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> free_;
};

class GameObject;
class Component;

namespace detail {
SlotTable<GameObject>& objectSlots();
SlotTable<Component>& componentSlots();
}  // namespace detail

/// A weak reference to a scene object.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(GameObject* object);  // NOLINT: a handle is made wherever an object is kept
  GameObject* get() const { return detail::objectSlots().get(id_); }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return id_ == o.id_ || (!*this && !o); }
  SlotId id() const { return id_; }

 private:
  SlotId id_;
};

/// A weak reference to a component of type T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* component);  // NOLINT
  T* get() const { return static_cast<T*>(detail::componentSlots().get(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return id_ == o.id_ || (!*this && !o); }
  SlotId id() const { return id_; }

 private:
  SlotId id_;
};

}  // namespace eng
