#ifndef VEXEL_STRINGARRAYCLASSTABLE_H
#define VEXEL_STRINGARRAYCLASSTABLE_H

// The string array classes, in the row format of core/ClassTableRow.h, made
// by register_StringArray (StringArrayRegisterRows.h).

#include <boost/python/class_fwd.hpp>

#include <string>

#include "ClassTableRow.h"
#include "StringArray.h"

#define VEXEL_STRINGARRAY_CLASSES(CLASS, FUNCTIONS)                   \
    CLASS(stringArray, "StringArray", std::string, core, StringArray) \
    CLASS(stringArray, "WstringArray", std::wstring, core, StringArray)

namespace Vexel {

template <class T>
boost::python::class_<StringArrayT<T>> register_StringArray();

VEXEL_STRINGARRAY_CLASSES(VEXEL_DECLARE_CLASS_NAME, VEXEL_NO_ROW)

} // namespace Vexel

#endif
