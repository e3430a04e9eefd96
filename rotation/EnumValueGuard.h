#ifndef VEXEL_ENUMVALUEGUARD_H
#define VEXEL_ENUMVALUEGUARD_H

// The binding library's enumeration objects are ints with one more field
// placed where the digits of a large int would go: an enumeration object
// made from a large number (Order(2**63)) overwrites that field and breaks
// the process on its first use. guardEnumValues makes the enumeration class
// accept only numbers of the C int range, the range of the enumerations'
// values, and raise OverflowError for any other; copies of enumeration
// values still work, and so do classes derived from it in Python.
//
// Only the module's own enumeration classes are guarded. The binding
// library's enumeration base is every module's: the interpreter's
// `int.__new__(E, ...)` compares E's `tp_new` with int's, and E inherits
// the base's when it is made, so a check put on the base would change
// other modules' enumerations. Python reaches the module's classes past
// their own `__new__` only through `int.__new__` (or the base's, which is
// the same), which refuses them as unsafe: their `tp_new` is not int's.
//
// The base itself, a static type that no module makes objects of, makes
// none (TypeError): its objects have no name, so that their text ends the
// process, and large numbers overwrite the name's place. Its allocation is
// only its own: every class derived from it is a heap type with its own.
// A class that Python derives from the base itself is not one of the
// module's and is not guarded: values beyond the C int range break it as
// they do without this module.

#include <boost/python/object_fwd.hpp>

namespace Vexel {

void guardEnumValues(const boost::python::object& enumClass);

} // namespace Vexel

#endif
