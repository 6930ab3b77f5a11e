// Stack: a bounded list of up to 100 elements, used for the filled cells of
// a board. items[0..top] are in use; the rest stay default elements.
#pragma once

#include "model/Element.h"

class Stack {
public:
    static constexpr int kCapacity = 100;

    Stack() = default;
    Stack(const Stack&) = default;
    Stack& operator=(const Stack&) = default;
    virtual ~Stack() = default;

    int top = -1;
    Element items[kCapacity];
};
