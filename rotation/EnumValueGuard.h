#ifndef VEXEL_ENUMVALUEGUARD_H
#define VEXEL_ENUMVALUEGUARD_H

// The binding library's enumeration objects are ints with one more field
// placed where the digits of a large int would go: an enumeration object
// made from a large number (Order(2**63)) overwrites that field and breaks
// the process on its first use. guardEnumValues makes the enumeration class
// (and the binding library's enumeration base class) accept only numbers of
// the C int range, the range of the enumerations' values, and raise
// OverflowError for any other; copies of enumeration values still work.

#include <boost/python/object_fwd.hpp>

namespace Vexel {

void guardEnumValues(const boost::python::object& enumClass);

} // namespace Vexel

#endif
