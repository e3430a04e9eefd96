#ifndef VEXEL_OVERLOADDISPATCH_H
#define VEXEL_OVERLOADDISPATCH_H

// The choice of an overload, learnt per kind of call. The binding library
// tries a name's overloads in their order, and each overload that refuses
// a call's arguments costs a full attempt at converting them. A dispatch
// front, put before the overloads a call of some arity reaches first,
// keys a call on its arguments' exact types (CallKey.h); the first call
// with a key tries the overloads itself, in the library's order and with
// its arity rules, and remembers the one that took the call; later calls
// with that key go straight to it. Calls with keywords, with arguments no
// key holds, or that reach an overload completed from default values take
// the overloads in order as before, so every choice, error and text stays
// the library's. They are switched off with the other fronts
// (setOverloadFronts, OverloadFront.h). The fronts go in after every other callable of the
// overloads (their fronts, their thread-end guards), which they then call:
// a front holds the callables of its chain as they were when it was put
// in, so each overload of the chain is sealed (BoundFunctionInternals.h)
// and a callable put before one later throws std::logic_error.
//
// Calls run with the interpreter lock held; a learning call may release it
// or call back into Python, and no reference into a front's table is kept
// across a call of an overload.

#include <Python.h>

namespace Vexel {

// Puts dispatch fronts before the overloads of object, if it is a bound
// function of several overloads that has none yet.
void putDispatchFronts(PyObject* object);

} // namespace Vexel

#endif
