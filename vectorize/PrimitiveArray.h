#ifndef VEXEL_PRIMITIVEARRAY_H
#define VEXEL_PRIMITIVEARRAY_H

namespace Vexel {

// Creates the Python array class of the primitive element type T in the
// current module, with the operator sets of its kind of element and a
// constructor from an array of each of Sources, in that order. Defined in
// PrimitiveArrayClass.h and compiled once per element type, in the file
// named for its class (IntArray.cpp for int).
template <class T, class... Sources>
void registerPrimitiveArray(const char* doc);

} // namespace Vexel

#endif
