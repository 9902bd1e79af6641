#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// A mistake in play, such as using an empty Ref. It ends the running callback with one logged error.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A class's name without its namespace, for messages.
std::string className(const std::type_info& type);

[[noreturn]] void failOnEmptyRef();

/// The base of whatever a Ref can point at.
class Mortal {
public:
    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;

protected:
    ~Mortal() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Points at an object or a component without owning it, and goes empty when that dies.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target) alive_ = static_cast<const Mortal*>(target)->alive_;
    }

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

    /// Throws a Fault when empty.
    T& operator*() const {
        T* target = get();
        if (!target) failOnEmptyRef();
        return *target;
    }
    T* operator->() const { return &**this; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
