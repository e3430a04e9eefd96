/*
 * Builds a Python Euler class by binding the free function templates for construction, methods and
 * text to a Boost.Python class, then nests three enumerations in it. Registration only records
 * overloads; later calls from Python pick one by argument count and type and run the bound
 * template. The two classes meet in Boost.Python's converter registry: enumeration-typed
 * parameters of Eulerd are declared with the float class's types, so they convert only once
 * Eulerf's enumerations are registered as well.
 */
#ifndef VEXEL_EULERREGISTERROWS_H
#define VEXEL_EULERREGISTERROWS_H

// The Python classes Eulerf and Eulerd: register_Euler<E>, instantiated once
// per row of the Euler class table, which comes after the V3f and V3d rows
// (the Python base classes). No member declares keyword names.
// Boost.Python tries the overloads of one name from the last defined to the
// first, so the int order forms answer every enumeration value as well, and
// the enumeration-typed constructors stay behind them.

#include <boost/python/class.hpp>
#include <boost/python/enum.hpp>
#include <boost/python/init.hpp>
#include <boost/python/make_constructor.hpp>
#include <boost/python/scope.hpp>

#include <vec/CopyMethods.h>
#include <vec/VecClassName.h>

#include "EulerClassTable.h"
#include "EulerConstruction.h"
#include "EulerMethods.h"
#include "EnumValueGuard.h"
#include "EulerOrders.h"
#include "EulerText.h"

namespace Vexel {

// Creates Order, Axis and InputLayout as attributes of the class and exports their values beside
// them, so that both Eulerf.Order.XYZ and Eulerf.XYZ work. Each instantiation makes Python types
// of its own: an Eulerd.Order value is not an instance of Eulerf.Order.
template <class T>
void registerEulerEnumerations(VectorPythonClass<Veriv::Euler<T>>& cls)
{
    namespace bp = boost::python;
    using E = Veriv::Euler<T>;

    // While this scope object lives, enum_ and export_values place their names in the class;
    // without it they would go to the scope current in the caller.
    bp::scope inside(cls);
    bp::enum_<typename E::Order> order("Order");
    // The table holds the float class's numbers; the cast gives the same numbers to the double
    // class, so a name has one encoding in both.
    for (const EulerOrderRow& row : eulerOrders)
        order.value(row.name, static_cast<typename E::Order>(row.value));
    // Copies the names present at this moment, so it has to follow the loop.
    order.export_values();
    // Default is not a row of the table and is set by hand. The conversion to Python needs the
    // enum_ above to exist, and after the loop it finds the named object with the same number
    // instead of making a nameless one.
    cls.attr("Default") = bp::object(static_cast<typename E::Order>(E::Default));
    // Besides limiting this class to the C int range, the first guard call to run also stops
    // allocation of the library's shared enumeration base; later calls find that done and change
    // only their own class.
    guardEnumValues(order);

    bp::enum_<typename E::Axis> axis("Axis");
    axis.value("X", E::X).value("Y", E::Y).value("Z", E::Z).export_values();
    guardEnumValues(axis);
    // None of the constructors bound below takes a layout; the enumeration only offers its values.
    bp::enum_<typename E::InputLayout> layout("InputLayout");
    layout.value("XYZLayout", E::XYZLayout).value("IJKLayout", E::IJKLayout).export_values();
    guardEnumValues(layout);
}

// Binds everything to one class and returns it, so the caller can add to it. The order of the
// __init__ definitions is part of the behaviour, because a later one is tried before an earlier
// one.
template <class E>
VectorPythonClass<E> register_Euler()
{
    namespace bp = boost::python;
    using T = typename E::BaseType;
    using M33 = Veriv::Matrix33<T>;
    using M44 = Veriv::Matrix44<T>;
    using Q = Veriv::Quat<T>;
    using S = std::conditional_t<std::is_same_v<T, float>, double, float>;

    const char* name = pythonClassName<E>();
    VectorPythonClass<E> cls(name, name, bp::init<const E&>("copy construction"));

    cls.def("__init__", bp::make_constructor(&eulerFromNothing<T>), "veriv Euler default construction");
    // Vectors, angles, matrices and quaternions each get three forms: enumeration order, no order,
    // int order. The int form decodes the bits without consulting the table, whereas the
    // enumeration form would turn an unknown number into XYZ. It is also the form that accepts
    // Eulerd.Order values, which are Python ints but not Eulerf.Order objects.
    cls.def("__init__", bp::make_constructor(&eulerFromVec<T>));
    cls.def("__init__", bp::make_constructor(&eulerFromVecDefault<T>));
    cls.def("__init__", bp::make_constructor(&eulerFromVecBits<T>));
    cls.def("__init__", bp::make_constructor(&eulerFromAngles<T>));
    cls.def("__init__", bp::make_constructor(&eulerFromAnglesDefault<T>));
    cls.def("__init__", bp::make_constructor(&eulerFromAnglesBits<T>));
    cls.def("__init__", bp::make_constructor(&eulerFromRotation<T, M33>),
            "Euler-from-matrix construction assumes, but does\n"
            "not verify, that the matrix includes no shear or\n"
            "non-uniform scaling.  If necessary, you can fix\n"
            "the matrix by calling the removeScalingAndShear()\n"
            "function.\n");
    cls.def("__init__", bp::make_constructor(&eulerFromRotationDefault<T, M33>));
    cls.def("__init__", bp::make_constructor(&eulerFromRotationBits<T, M33>));
    cls.def("__init__", bp::make_constructor(&eulerFromRotation<T, M44>));
    cls.def("__init__", bp::make_constructor(&eulerFromRotationDefault<T, M44>));
    cls.def("__init__", bp::make_constructor(&eulerFromRotationBits<T, M44>));
    cls.def("__init__", bp::make_constructor(&eulerFromOrder<T>));
    cls.def("__init__", bp::make_constructor(&eulerFromNothing<T>));
    // A lone int is an order, not an angle: Eulerf(n) decodes n as order bits.
    cls.def("__init__", bp::make_constructor(&eulerFromBits<T>));
    cls.def("__init__", bp::make_constructor(&eulerFromAnglesDefault<T>));
    cls.def("__init__", bp::make_constructor(&eulerFromRotation<T, Q>));
    cls.def("__init__", bp::make_constructor(&eulerFromRotationDefault<T, Q>));
    cls.def("__init__", bp::make_constructor(&eulerFromRotationBits<T, Q>));
    // An Euler object also converts to its vector base, so this must stay after the vector forms:
    // tried first, it copies the order too, while eulerFromVecDefault would take the angles alone.
    cls.def("__init__", bp::make_constructor(&eulerFromEuler<T>));
    cls.def("__init__", bp::make_constructor(&eulerFromOtherEuler<T, S>));

    // Changes nothing in e: the three indices come back as a new integer vector, whose own Python
    // class must be registered by the time of the call.
    cls.def("angleOrder", &eulerAngleOrder<T>, "angleOrder() set the angle order");
    cls.def("frameStatic", &eulerFrameStatic<T>,
            "e.frameStatic() -- returns true if the angles of e\n"
            "are measured relative to a set of fixed axes,\n"
            "or false if the angles of e are measured relative to\n"
            "each other\n");
    cls.def("initialAxis", &eulerInitialAxis<T>,
            "e.initialAxis() -- returns the initial rotation\n"
            "axis of e (EULER_X_AXIS, EULER_Y_AXIS, EULER_Z_AXIS)");
    cls.def("initialRepeated", &eulerInitialRepeated<T>,
            "e.initialRepeated() -- returns 1 if the initial\n"
            "rotation axis of e is repeated (for example,\n"
            "e.order() == EULER_XYX); returns 0 if the initial\n"
            "rotation axis is not repeated.\n");
    cls.def("makeNear", &eulerMakeNear<T>,
            "e.makeNear(t) -- adjusts Euler e so that it\n"
            "represents the same rotation as before, but the\n"
            "individual angles of e differ from the angles of\n"
            "t by as little as possible.\n"
            "This method might not make sense if e.order()\n"
            "and t.order() are different\n");
    cls.def("order", &eulerOrder<T>,
            "e.order() -- returns the rotation order in e\n"
            "(EULER_XYZ, EULER_XZY, ...)");
    cls.def("parityEven", &eulerParityEven<T>,
            "e.parityEven() -- returns the parity of the\n"
            "axis permutation of e\n");
    // The axis must be an Eulerf.Axis value, on Eulerd too; a plain int does not match. The flags
    // are ints tested against zero, so 2 acts like 1.
    cls.def("set", &eulerSet<T>,
            "e.set(i,r,p,f) -- sets the rotation order in e\n"
            "according to the following flags:\n"
            "\n"
            "   i   initial axis (EULER_X_AXIS,\n"
            "       EULER_Y_AXIS or EULER_Z_AXIS)\n"
            "\n"
            "   r   rotation angles are measured relative\n"
            "       to each other (r == 1), or relative to a\n"
            "       set of fixed axes (r == 0)\n"
            "\n"
            "   p   parity of axis permutation is even (r == 1)\n"
            "       or odd (r == 0)\n"
            "\n"
            "   f   first rotation axis is repeated (f == 1)\n"
            "\tor not repeated (f == 0)\n");
    // Unlike the constructors, this has no int form: only an Eulerf.Order value matches, on both
    // classes, and one whose number is not in the table sets XYZ.
    cls.def("setOrder", &eulerSetOrder<T>,
            "e.setOrder(o) -- sets the rotation order in e\n"
            "to o (EULER_XYZ, EULER_XZY, ...)");
    cls.def("setXYZVector", &eulerSetXYZVector<T>,
            "e.setXYZVector(v) -- sets the three rotation\n"
            "angles in e to v[0], v[1], v[2]");
    // Tried before the vector form and matches only Python tuples. Once it has matched, an error
    // it raises ends the call; the vector form is not tried.
    cls.def("setXYZVector", &eulerSetXYZTuple<T>);
    cls.def("extract", &eulerExtract<T, M33>,
            "e.extract(m) -- extracts the rotation component\n"
            "from 3x3 matrix m and stores the result in e.\n"
            "Assumes that m does not contain shear or non-\n"
            "uniform scaling.  If necessary, you can fix m\n"
            "by calling m.removeScalingAndShear().");
    cls.def("extract", &eulerExtract<T, M44>,
            "e.extract(m) -- extracts the rotation component\n"
            "from 4x4 matrix m and stores the result in e.\n"
            "Assumes that m does not contain shear or non-\n"
            "uniform scaling.  If necessary, you can fix m\n"
            "by calling m.removeScalingAndShear().");
    cls.def("extract", &eulerExtract<T, Q>,
            "e.extract(q) -- extracts the rotation component\n"
            "from quaternion q and stores the result in e");
    cls.def("toMatrix33", &eulerToMatrix33<T>, "e.toMatrix33() -- converts e into a 3x3 matrix\n");
    cls.def("toMatrix44", &eulerToMatrix44<T>, "e.toMatrix44() -- converts e into a 4x4 matrix\n");
    cls.def("toQuat", &eulerToQuat<T>, "e.toQuat() -- converts e into a quaternion\n");
    cls.def("toXYZVector", &eulerToXYZVector<T>,
            "e.toXYZVector() -- converts e into an XYZ\n"
            "rotation vector");
    cls.def("__str__", &eulerStr<T>);
    cls.def("__repr__", &eulerRepr<T>);
    // Defined on the class itself, so these hide any comparison inherited from the vector base,
    // and the order counts: equal angles in XYZ and ZYX are unequal. A NaN angle makes an object
    // unequal even to itself.
    cls.def("__eq__", &eulerEqual<T>);
    cls.def("__ne__", &eulerNotEqual<T>);

    // May follow the methods that return Order and Axis, since Boost.Python uses their converters
    // when a method is called, not when it is defined.
    registerEulerEnumerations<T>(cls);
    bindCopyMethods<E>(cls);
    return cls;
}

} // namespace Vexel

#endif
