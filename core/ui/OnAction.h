#pragma once
// Callbacks of the screens: OnAction<> takes nothing, OnAction<T> one argument;
// OnValueChange<T> receives a changed value. An empty callback is "none".
#include <functional>

template <class... Args>
using OnAction = std::function<void(Args...)>;

template <class T>
using OnValueChange = std::function<void(T)>;
