#ifndef VEXEL_QUIETBOOSTEXTRACT_H
#define VEXEL_QUIETBOOSTEXTRACT_H

// The binding library's extract<T>, included once ahead of every source
// file (CMakeLists.txt passes this header with -include).
//
// extract<T>::operator() returns the value that the second conversion stage
// built in its storage through a void pointer; the optimizer cannot see that
// write and, inlined into a caller, reports the storage as maybe used
// uninitialized. The suppression covers the library's own lines only: a
// warning located in our code is reported as before.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/python/extract.hpp>
#pragma GCC diagnostic pop

#endif
