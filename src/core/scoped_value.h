// A guard for flags and modes.
#pragma once

#include <type_traits>
#include <utility>

/// Gives a variable a value until the end of the scope, then its previous one.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable(variable), previous(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { variable = std::move(previous); }

private:
    T& variable;
    T previous;
};
