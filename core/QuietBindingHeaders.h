#ifndef VEXEL_QUIETBINDINGHEADERS_H
#define VEXEL_QUIETBINDINGHEADERS_H

// The binding library's headers whose own lines draw false warnings from
// the optimizer, included once ahead of every source file (CMakeLists.txt
// puts this header first), each with the warning silenced in its lines
// only: a warning located in our code is reported as before.
//
// - extract<T>::operator() returns the value that the second conversion
//   stage built in its storage through a void pointer; the optimizer cannot
//   see that write and, inlined into a caller, reports the storage as maybe
//   used uninitialized.
// - def_helper, which every def with a docstring makes, holds a tuple of
//   references to empty placeholder objects; GCC 14 with the sanitizers
//   reports the empty objects as maybe used uninitialized.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/python/detail/def_helper.hpp>
#include <boost/python/extract.hpp>
#pragma GCC diagnostic pop

#endif
