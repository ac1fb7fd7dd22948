#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

class Node;

namespace detail {
[[noreturn]] void throwDeadRef();
void retain(const Node& node);
void release(const Node& node);
} // namespace detail

/// A checked handle that does not keep its node alive: false once the node is gone, and using it then throws.
/// A removed node lives until the frame ends, so ask `isRunning` to learn whether a screen is still open.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Also works on `this` inside a constructor.
    Ref(T* node) : m_node(node) {
        if (node) m_life = node->lifeline();
    }
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    explicit operator bool() const { return !m_life.expired(); }
    /// Null when there is no node.
    T* get() const { return *this ? m_node : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) detail::throwDeadRef();
        return m_node;
    }

    /// Empty when the node is not a `U`.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    /// Alive and part of the running scene.
    bool isRunning() const { return *this && m_node->isRunning(); }

    /// Takes the node, if there is one, off its parent and empties this handle.
    void remove() {
        if (T* node = std::exchange(*this, {}).get()) node->removeFromParent();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }

private:
    T* m_node = nullptr;
    std::weak_ptr<const void> m_life;
};

/// A handle that keeps a detached node or a template alive, for as long as the engine lives.
template <class T>
class Strong {
public:
    Strong() = default;
    Strong(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<Ref<U>, Ref<T>> Strong(const Ref<U>& ref) : m_ref(ref), m_base(m_ref.get()) {
        if (m_ref) detail::retain(*m_base);
    }
    Strong(const Strong& other) : Strong(other.m_ref) {}
    Strong(Strong&& other) noexcept : m_ref(std::exchange(other.m_ref, {})), m_base(other.m_base) {}
    ~Strong() {
        if (m_ref) detail::release(*m_base);
    }

    Strong& operator=(Strong other) noexcept {
        std::swap(m_ref, other.m_ref);
        std::swap(m_base, other.m_base);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(m_ref); }
    T* get() const { return m_ref.get(); }
    T& operator*() const { return *m_ref; }
    T* operator->() const { return m_ref.operator->(); }

    const Ref<T>& ref() const { return m_ref; }
    template <class U>
    requires std::convertible_to<Ref<T>, Ref<U>>
    operator Ref<U>() const { return m_ref; }

private:
    Ref<T> m_ref;
    const Node* m_base = nullptr; // lets a holder be destroyed where T is only declared
};

} // namespace engine
